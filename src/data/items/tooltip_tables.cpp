// The item tooltip tables (TooltipItem, TooltipLevel, TooltipText) and the values their texts format.
#include "data/items/tooltip_tables.h"
#include "data/pet_info.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/constants/data_keys.h"
#include "core/packet_reader.h"
#include "core/screen_size.h"
#include "data/buffs/buff_time_control.h"
#include "data/class_rules.h"
#include "data/items/harmony_options.h"
#include "data/hero_attributes.h"
#include "data/items/item_add_options.h"
#include "data/items/item_durability.h"
#include "data/items/item_record.h"
#include "data/items/item_rules.h"
#include "data/items/item_table.h"
#include "data/upcalls.h"
#include "data/object_records.h"
#include "data/portal_positions.h"
#include "data/record_writer.h"
#include "data/items/set_item_options.h"
#include "data/skill_manager.h"
#include "data/skill_table.h"
#include "data/items/socket_items.h"
#include "data/table_file.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/world_number.h"
#include "net/packet_builder.h"

// Loads three tooltip tables, indexes them by key and composes an item's tooltip into the shared
// line buffer before its box is drawn. LoadItemTooltipTables fills the tables first and then
// builds the maps from them. ComposeItemTooltipLines finds the item's record, lets a level record
// replace its title and lines where one applies, and follows each line's text id to a text whose
// format code makes FormatTooltipValue insert values. Composition also sets m_iVariant on the
// global object, which FormatTooltipValue reads back. BuildItemTooltipText drives this and places
// the box.
ItemTooltipTables g_ItemTooltipTables;

const char* const g_MoveCheckWorldNames[6] = {"Dedizuve", "Ravor", "Zazerudu", "Dungeon", "Vedozi", "VidoVired"};

void DescrambleTooltipRecord(uint8_t* buffer, int length) { DescrambleRecord(buffer, length); }

// Each entry takes 4 bytes in the file, and WriteLines has to keep the same order.
static void ReadLines(PacketReader& r, TooltipLineEntry* lines, int count) {
    for (int i = 0; i < count; ++i) {
        lines[i].textId = r.Word();
        lines[i].colour = r.Byte();
        lines[i].bold = r.Byte();
    }
}

static void WriteLines(RecordWriter& w, const TooltipLineEntry* lines, int count) {
    for (int i = 0; i < count; ++i) {
        w.Word(lines[i].textId);
        w.Byte(lines[i].colour);
        w.Byte(lines[i].bold);
    }
}

// The fixed part takes 76 bytes, 2 + 2 + 64 + 1 + 1 + 2 + 2 + 2, and the line entries follow it.
void ReadTooltipItemRecord(const uint8_t* bytes, TooltipItemRecord* out) {
    PacketReader r(bytes, TOOLTIP_ITEM_RECORD_SIZE);
    out->group = r.Word();
    out->index = r.Word();
    r.Text(out->title, sizeof out->title, 64);
    out->titleColour = r.Byte();
    out->titleBold = r.Byte();
    out->noPrice = r.Short();
    out->showLevel = r.Short();
    out->levelBase = r.Short();
    ReadLines(r, out->lines, TOOLTIP_ITEM_LINES);
}

void WriteTooltipItemRecord(const TooltipItemRecord& in, uint8_t* bytes) {
    RecordWriter w(bytes, TOOLTIP_ITEM_RECORD_SIZE);
    w.Word(in.group);
    w.Word(in.index);
    w.Text(in.title, 64);
    w.Byte(in.titleColour);
    w.Byte(in.titleBold);
    // The casts keep the bit pattern of the signed fields: a levelBase of -1 is written as 0xFFFF
    // and read back as -1, the mark for an item without level records.
    w.Word(static_cast<uint16_t>(in.noPrice));
    w.Word(static_cast<uint16_t>(in.showLevel));
    w.Word(static_cast<uint16_t>(in.levelBase));
    WriteLines(w, in.lines, TOOLTIP_ITEM_LINES);
}

void ReadTooltipLevelRecord(const uint8_t* bytes, TooltipLevelRecord* out) {
    PacketReader r(bytes, TOOLTIP_LEVEL_RECORD_SIZE);
    out->levelKey = r.Short();
    r.Text(out->title, sizeof out->title, 64);
    out->titleColour = r.Byte();
    out->titleBold = r.Byte();
    // Has no use in the composition, but is kept so that a record that is read and written again
    // keeps its bytes.
    out->unused68 = r.Word();
    ReadLines(r, out->lines, TOOLTIP_LEVEL_LINES);
}

void WriteTooltipLevelRecord(const TooltipLevelRecord& in, uint8_t* bytes) {
    RecordWriter w(bytes, TOOLTIP_LEVEL_RECORD_SIZE);
    w.Word(static_cast<uint16_t>(in.levelKey));
    w.Text(in.title, 64);
    w.Byte(in.titleColour);
    w.Byte(in.titleBold);
    w.Word(in.unused68);
    WriteLines(w, in.lines, TOOLTIP_LEVEL_LINES);
}

void ReadTooltipTextRecord(const uint8_t* bytes, TooltipTextRecord* out) {
    PacketReader r(bytes, TOOLTIP_TEXT_RECORD_SIZE);
    out->textId = r.Short();
    r.Text(out->text, sizeof out->text, 256);
    // A code of -1 marks a plain text; any other value selects a case of FormatTooltipValue.
    out->formatCode = r.Short();
}

void WriteTooltipTextRecord(const TooltipTextRecord& in, uint8_t* bytes) {
    RecordWriter w(bytes, TOOLTIP_TEXT_RECORD_SIZE);
    w.Word(static_cast<uint16_t>(in.textId));
    w.Text(in.text, 256);
    w.Word(static_cast<uint16_t>(in.formatCode));
}

ItemTooltipTables::ItemTooltipTables() = default;
ItemTooltipTables::~ItemTooltipTables() { ClearMaps(); }

// Zeroes the table, then reads count records and the checksum of their block as stored; the records
// are descrambled and decoded only when the checksum holds.
template <class Record>
static bool LoadTooltipFile(const char* fileName, std::vector<Record>& table, int count, int size,
                            void (*read)(const uint8_t*, Record*)) {
    table.assign(static_cast<size_t>(count), Record());
    // Zeroed records have an empty title or text, which stops the map builders at once. After a
    // failed load the map is therefore empty and lookups return null.
    for (Record& r : table) std::memset(static_cast<void*>(&r), 0, sizeof r);
    std::vector<uint8_t> file;
    if (!ReadTableFile(fileName, file)) return false;
    const size_t blockSize = static_cast<size_t>(count) * static_cast<size_t>(size);
    std::vector<uint8_t> block(blockSize, 0);
    PacketReader reader(file.data(), file.size());
    reader.Bytes(block.data(), blockSize);
    const uint32_t stored = reader.Dword();
    // Overrun catches a file too short for the block and its checksum. The sum covers the bytes
    // while they are still scrambled, so it has to be taken before the loop below.
    if (reader.Overrun() ||
        ComputeFileChecksum(block.data(), static_cast<uint32_t>(blockSize), ITEM_FILE_CHECKSUM_KEY) != stored) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, fileName);
        return false;
    }
    std::vector<uint8_t> record(static_cast<size_t>(size));
    for (int i = 0; i < count; ++i) {
        // Each record is descrambled on its own in a scratch copy, because the descrambling works
        // in place on one record's length.
        std::memcpy(record.data(), block.data() + static_cast<size_t>(i) * size, static_cast<size_t>(size));
        DescrambleTooltipRecord(record.data(), size);
        read(record.data(), &table[static_cast<size_t>(i)]);
    }
    return true;
}

bool ItemTooltipTables::LoadItemTable(const char* fileName) {
    return LoadTooltipFile(fileName, m_ItemTable, TOOLTIP_ITEM_RECORDS, TOOLTIP_ITEM_RECORD_SIZE, ReadTooltipItemRecord);
}

bool ItemTooltipTables::LoadLevelTable(const char* fileName) {
    return LoadTooltipFile(fileName, m_LevelTable, TOOLTIP_LEVEL_RECORDS, TOOLTIP_LEVEL_RECORD_SIZE,
                           ReadTooltipLevelRecord);
}

bool ItemTooltipTables::LoadTextTable(const char* fileName) {
    return LoadTooltipFile(fileName, m_TextTable, TOOLTIP_TEXT_RECORDS, TOOLTIP_TEXT_RECORD_SIZE, ReadTooltipTextRecord);
}

// The maps hold copies of the records, so pointers handed out by the Find methods become invalid
// here.
void ItemTooltipTables::ClearMaps() {
    m_ItemMap.clear();
    m_LevelMap.clear();
    m_TextMap.clear();
}

// In file order: the first empty record ends the map, and so does the first key already present.
void ItemTooltipTables::BuildItemMap() {
    for (const TooltipItemRecord& r : m_ItemTable) {
        if (r.title[0] == 0) break;
        // The same number as an item type, so FindItem can be asked with item->type: group 12 and
        // index 100 give 6244.
        const int16_t key = static_cast<int16_t>(r.group * 512 + r.index);
        if (!m_ItemMap.emplace(key, r).second) break;
    }
}

void ItemTooltipTables::BuildLevelMap() {
    for (const TooltipLevelRecord& r : m_LevelTable) {
        if (r.title[0] == 0) break;
        // The keys are those that the composition forms from a record's levelBase plus the item
        // level.
        if (!m_LevelMap.emplace(r.levelKey, r).second) break;
    }
}

void ItemTooltipTables::BuildTextMap() {
    for (const TooltipTextRecord& r : m_TextTable) {
        if (r.text[0] == 0) break;
        if (!m_TextMap.emplace(r.textId, r).second) break;
    }
}

template <class Map>
static const typename Map::mapped_type* FindIn(const Map& map, int key) {
    // The keys are 16 bits wide. Without this check a larger number would wrap onto another
    // record: 65541 would find key 5.
    if (key < INT16_MIN || key > INT16_MAX) return nullptr;
    auto it = map.find(static_cast<int16_t>(key));
    return it == map.end() ? nullptr : &it->second;
}

const TooltipItemRecord* ItemTooltipTables::FindItem(int type) const { return FindIn(m_ItemMap, type); }
const TooltipLevelRecord* ItemTooltipTables::FindLevel(int levelKey) const { return FindIn(m_LevelMap, levelKey); }
const TooltipTextRecord* ItemTooltipTables::FindText(int textId) const { return FindIn(m_TextMap, textId); }

// Adds up two sources, the harmony option and the socket options, and writes zeros without an
// item. Either output pointer may be null.
void ItemTooltipTables::GetRequirementReductions(int* strengthReduction, int* agilityReduction, int level,
                                                 const ITEM* item) {
    int strength = 0, agility = 0;
    // The harmony option counts only once the item's level has reached the harmony level.
    if (item && g_pJewelHarmonyInfo && level >= item->harmonyLevel) {
        HarmonyOptionEffect effect;
        g_pJewelHarmonyInfo->GetItemOption(&effect, item, HARMONY_USE_REQUIREMENT);
        strength = effect.strengthReduction;
        agility = effect.agilityReduction;
    }
    if (item) {
        const int sockets = item->socketCount < 5 ? item->socketCount : 5;
        for (int i = 0; i < sockets; ++i) {
            // Options 38 and 39 lower strength and agility. They are read from the item here
            // because CalculateSocketTotals has no total for them, and several sockets with the
            // same option add up.
            if (item->socketOption[i] == 38) strength += g_SocketItemMgr.GetSocketOptionValue(item, i);
            if (item->socketOption[i] == 39) agility += g_SocketItemMgr.GetSocketOptionValue(item, i);
        }
    }
    if (strengthReduction) *strengthReduction = strength;
    if (agilityReduction) *agilityReduction = agility;
}

uint8_t ItemTooltipTables::GetSocketOptionIndex(int type, int level) {
    // k is the element counted from 1. Seeds 6204 to 6209 give it directly, seed spheres through
    // the remainder: 6257 is offset 13, so k is 2, and level 3 then gives 10 + 3 = 13.
    int k = type - 6203;
    // Truncating remainder: types below 6244 outside the first range give no option.
    if (k < 1 || k > 6) k = (type - 6244) % 6 + 1;
    // The element bases of the socket tables, shifted by one place because k starts at 1; entry 0
    // is never used.
    static const int kBase[7] = {0, 0, 10, 16, 21, 29, 34};
    if (k < 1 || k > 6) return 255;
    return static_cast<uint8_t>(level + kBase[k]);
}

// Types that skip the set-name prefix and the excellent wording, and whose title colour comes from
// a record whatever the item's level or options.
bool ItemTooltipTables::IsTitleGroupA(int type) {
    return type == 19 || type == 1037 || type == 2066 || type == 2570 || type == 2596;
}

// Types whose title ignores the excellent wording, turns to colour 3 from level 7, and which show
// no add-option lines.
bool ItemTooltipTables::IsTitleGroupB(int type) {
    return (type >= 6147 && type <= 6150) || (type >= 6180 && type <= 6184) || type == 6186 || type == 6187 ||
           type == 6193 || type == 6194 || (type >= 6356 && type <= 6362) || type == 6686;
}

void LoadItemTooltipTables() {
    ItemTooltipTables& t = g_ItemTooltipTables;
    // The results aren't checked, since a table that failed to load stays zeroed and gives an
    // empty map.
    t.LoadItemTable("Data\\Local\\TooltipItem.bmd");
    t.LoadLevelTable("Data\\Local\\TooltipLevel.bmd");
    t.LoadTextTable("Data\\Local\\TooltipText.bmd");
    // Needed before a rebuild: the builders stop at the first key already present, so over old
    // maps they would end at the first record and keep the old entries.
    t.ClearMaps();
    t.BuildItemMap();
    t.BuildLevelMap();
    t.BuildTextMap();
}

// ---- FormatTooltipValue

namespace {

// One value for FormatArgs; isText tells which of the other two members counts.
struct FormatArg {
    bool isText;
    int64_t number;
    std::string text;
};

FormatArg Num(int64_t v) { return {false, v, {}}; }
FormatArg Txt(const std::string& s) { return {true, 0, s}; }

// The data's printf format with the given values: integer specifiers take numbers, %s takes texts,
// through the data helpers' safe formatter; a specifier without a fitting value is written as it stands.
std::string FormatArgs(const char* format, const std::vector<FormatArg>& args) {
    std::string out;
    // Moves on only when a value is used. A number waiting while "%s" comes up leaves that "%s" in
    // the text and goes to the next integer specifier.
    size_t next = 0;
    for (const char* p = format; p && *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        while (*p && std::strchr("-+ #0123456789.hlLqjzt", *p)) ++p;
        const char conv = *p;
        // A format may end inside a specifier. The pointer then stays on the terminating zero, and
        // the conv tests below keep strchr from matching that zero as if it were a listed
        // character.
        if (conv) ++p;
        const std::string specifier(start, p);
        if (conv == 's' && next < args.size() && args[next].isText) {
            out += args[next++].text;
        } else if (conv && std::strchr("diuxX", conv) && next < args.size() && !args[next].isText) {
            out += FormatTextNumbers(specifier.c_str(), &args[next++].number, 1);
        } else {
            out += specifier;
        }
    }
    // Longer results are cut to 254 bytes, whatever the inserted texts add.
    if (out.size() > 254) out.resize(254);
    return out;
}

int HeroLevel() { return g_HeroAttributes ? g_HeroAttributes->level : 0; }

// Looks at the low six bits; the defense codes 2 and 15 use the mask 0x63 instead.
bool HasExcellent(const ITEM* item) { return (item->excellent & 0x3F) != 0; }

}  // namespace

// Fills a text with the values its code selects and returns an empty string where the line doesn't
// apply. Both colours are in and out values: they keep the caller's setting unless a case changes
// them, even when the result is empty. The previous one belongs to the line above.
std::string FormatTooltipValue(const char* text, int* colour, int* previousColour, int code, const ITEM* item,
                               const ItemInfo* description, int level) {
    // Stand in for colours the caller doesn't want, so the cases can write without testing for
    // null.
    int dummyColour = 0, dummyPrevious = 0;
    if (!colour) colour = &dummyColour;
    if (!previousColour) previousColour = &dummyPrevious;
    if (!text || !item) return std::string();
    // An unmet requirement turns two lines red: its own and the line above it.
    auto red = [&]() {
        *colour = 2;
        *previousColour = 2;
    };
    int strengthReduction = 0, agilityReduction = 0;
    ItemTooltipTables::GetRequirementReductions(&strengthReduction, &agilityReduction, level, item);
    const HeroAttributes* hero = g_HeroAttributes;
    std::vector<FormatArg> args;
    switch (code) {
    case 0: {
        int minimum = item->minDamage, maximum = item->maxDamage;
        bool bonus = false;
        if (g_pJewelHarmonyInfo && level >= item->harmonyLevel) {
            HarmonyOptionEffect effect;
            g_pJewelHarmonyInfo->GetItemOption(&effect, item, HARMONY_USE_ATTACK);
            minimum += effect.minAttackDamage;
            maximum += effect.maxAttackDamage;
            bonus = effect.minAttackDamage != 0 || effect.maxAttackDamage != 0;
        }
        // Keeps the range in order once the harmony bonus is in: a minimum of 30 with a maximum of
        // 25 shows 25 and 25.
        if (minimum >= maximum) minimum = maximum;
        args = {Num(minimum), Num(maximum)};
        // The harmony colour 3 wins over the excellent colour 1, and an item without base damage
        // keeps the colour it came with.
        if (item->minDamage > 0) {
            if (bonus)
                *colour = 3;
            else if (HasExcellent(item))
                *colour = 1;
        }
        break;
    }
    case 1: args = {Num(item->durability)}; break;
    case 2: {
        int defense = item->defense;
        bool bonus = false;
        if (g_pJewelHarmonyInfo && level >= item->harmonyLevel) {
            HarmonyOptionEffect effect;
            g_pJewelHarmonyInfo->GetItemOption(&effect, item, HARMONY_USE_DEFENSE);
            defense += effect.defense;
            bonus = effect.defense != 0;
        }
        args = {Num(defense)};
        // 3584 to 6143 are the groups 7 to 11; other types with these bits keep their colour.
        if (bonus)
            *colour = 3;
        else if (item->type >= 3584 && item->type <= 6143 && (item->excellent & 0x63))
            *colour = 1;
        break;
    }
    case 4: args = {Num(item->durability), Num(GetItemMaxDurability(item, description, level))}; break;
    case 5:
        args = {Num(item->requiredLevel)};
        if (HeroLevel() < item->requiredLevel) red();
        break;
    case 6: args = {Num(item->requiredStrength - strengthReduction)}; break;
    case 7: args = {Num(item->requiredAgility - agilityReduction)}; break;
    case 8: args = {Num(item->requiredVitality)}; break;
    case 9: args = {Num(item->requiredEnergy)}; break;
    case 10: args = {Num(item->requiredCommand)}; break;
    case 11: args = {Num(item->magicPower)}; break;
    case 12: {
        int first, second;
        // Types 240 to 255 show their own damage. The others take it from the skill they teach,
        // with half as much again, rounded down, as the upper end: 25 gives 25 and 37.
        if (item->type >= 240 && item->type <= 255) {
            first = item->minDamage;
            second = item->maxDamage;
        } else {
            const int skill = GetScrollSkillNumber(item->type);
            const int d = SkillInfoOf(skill).damage;
            first = d;
            second = d + static_cast<int>(d * 0.5);
        }
        args = {Num(first), Num(second)};
        if (first > 0 && HasExcellent(item)) *colour = 1;
        break;
    }
    case 13:
        // The variant was set by the composition in progress. A variant found there or a level
        // above 4 shows the text, which takes no values.
        if (g_ItemTooltipTables.m_iVariant == -1 && level <= 4) return std::string();
        break;
    case 14: args = {Num(level + 1)}; break;
    case 15:
        args = {Num(item->defenseRate)};
        if (item->excellent & 0x63) *colour = 1;
        break;
    case 16: args = {Num(item->durability * 10)}; break;
    case 101: args = {Num(description ? description->attackSpeed : 0)}; break;
    case 102: args = {Num(description ? description->walkSpeed : 0)}; break;
    case 201:
        // Shows only what is missing: a level 80 hero and an item for level 100 give 20, in red. A
        // met requirement gives no text.
        if (HeroLevel() >= item->requiredLevel) return std::string();
        args = {Num(item->requiredLevel - HeroLevel())};
        red();
        break;
    case 202:
    case 203: {
        // The reduction comes off before the comparison: 120 strength less 20 needs 100, so a hero
        // with 90 lacks 10.
        const int need = code == 202 ? item->requiredStrength - strengthReduction
                                     : item->requiredAgility - agilityReduction;
        const StatTotals totals = hero ? GetStatTotals(*hero) : StatTotals{};
        const int have = code == 202 ? totals.strength : totals.agility;
        if (have < need) {
            args = {Num(need - have)};
            red();
            break;
        }
        // When the requirement is met the text is empty, yet the colour still reports that a
        // reduction is at work.
        if ((code == 202 ? strengthReduction : agilityReduction) != 0) *colour = 3;
        return std::string();
    }
    case 204:
    case 205:
    case 206: {
        // Vitality, energy and command have no reduction, so the item's plain numbers are
        // compared.
        const int need = code == 204 ? item->requiredVitality : code == 205 ? item->requiredEnergy : item->requiredCommand;
        const StatTotals totals = hero ? GetStatTotals(*hero) : StatTotals{};
        const int have = code == 204 ? totals.vitality : code == 205 ? totals.energy : totals.command;
        if (have >= need) return std::string();
        args = {Num(need - have)};
        red();
        break;
    }
    // Codes 207 to 214 are straight lines over the item level; at level 3 code 208 gives 3 * 2 +
    // 39 = 45.
    case 207: args = {Num(level + 32)}; break;
    case 208: args = {Num(level * 2 + 39)}; break;
    case 209: args = {Num(level * 2 + 20)}; break;
    case 210: args = {Num(level * 2 + 12)}; break;
    case 211: args = {Num(level * 2 + 25)}; break;
    case 212: args = {Num(level * 2 + 24)}; break;
    case 213: args = {Num(level * 2 + 10)}; break;
    case 214: args = {Num(level + 10)}; break;
    case 215: {
        const int count = GetJewelBundleCount(item);
        // An empty bundle, or a type that isn't a packed jewel, shows nothing.
        if (count < 1 || GetPackedJewelIndex(item->type, 0) == -1) return std::string();
        const int single = GetSingleJewelType(item->type);
        args = {Num(count), Txt(g_ItemInfo && single >= 0 && single < MAX_ITEM_TYPES ? g_ItemInfo[single].name : "")};
        break;
    }
    case 216:
    case 217: {
        // Works for seeds and seed spheres alike. An index past the table leaves the text empty,
        // so "%s" is replaced by nothing.
        const uint8_t record = ItemTooltipTables::GetSocketOptionIndex(item->type, level);
        std::string text;
        if (code == 216)
            g_SocketItemMgr.GetOptionName(text, SOCKET_TABLE_OPTIONS, record);
        else
            g_SocketItemMgr.GetSeedSphereValueText(text, SOCKET_TABLE_OPTIONS, record, item);
        args = {Txt(text)};
        break;
    }
    case 218: args = {Num(HeroLevel())}; break;
    case 219:
    case 220:
    case 221: {
        if (!g_pItemAddOptioninfo) return std::string();
        const ItemAddOptionRecord& option = g_pItemAddOptioninfo->GetOption(item->type);
        if (code == 219) {
            args = {Num(option.primaryValue)};
        } else if (code == 220) {
            args = {Num(option.option1Value)};
        } else {
            std::string time;
            // Zero and negative times are shown as 0; cast directly, a negative one would become a
            // huge unsigned number.
            BuffTimeControl::FormatTime(option.time > 0 ? static_cast<uint32_t>(option.time) : 0u, time);
            args = {Txt(time)};
        }
        break;
    }
    case 222:
        // The durability serves as a flag here: the text appears only at 254 and takes no values.
        if (item->durability != 254) return std::string();
        break;
    case 223: args = {Num(5 - item->durability)}; break;
    case 224:
        if (!g_PortalMgr.IsRevivePositionSaved()) return std::string();
        // The order matters to FormatArgs: the text for the map name has to come before the two
        // coordinates in the format.
        args = {Txt(CMapManager::GetMapName(g_PortalMgr.GetReviveWorld())), Num(g_PortalMgr.GetReviveX()),
                Num(g_PortalMgr.GetReviveY())};
        break;
    case 225: args = {Num(HeroLevel() / 2), Num(HeroLevel() / 2)}; break;
    // Integer division drops the rest: level 100 gives 8 and 4.
    case 226: args = {Num(HeroLevel() / 12), Num(HeroLevel() / 25)}; break;
    case 227: args = {Num(level * 2 + 45)}; break;
    default:
        // Code 3 has no value of the item to show, and unknown codes show nothing.
        return std::string();
    }
    return FormatArgs(text, args);
}

// ---- composition

namespace {

// Unlike PutTooltipSpacer this leaves g_TooltipHalfLineCount alone; TooltipBlockHeight is
// unaffected, as it counts the spacers from the texts.
void PutSpacer(int* line) { PutTooltipLine(line, "\n", 0, 0); }

std::string Printf(const char* format, const std::string& a, const std::string& b = std::string()) {
    char out[256];
    std::snprintf(out, sizeof out, format, a.c_str(), b.c_str());
    return out;
}

int HeroClassByte() { return g_pHero ? g_pHero->Class : 0; }

}  // namespace

// Lists the classes that may use the item, after a spacer. The line number comes by value, so the
// caller has to advance its own by what is added to count.
void ItemTooltipTables::AddClassLines(const ItemInfo* description, int line, int* count) {
    if (!description) return;
    bool allBase = true;
    for (uint8_t grade : description->classGrade) allBase = allBase && grade == 1;
    // Grade 1 for all classes means no restriction, so neither the spacer nor a line is written.
    if (allBase) return;
    // Texts by class for grades 1, 2 and 3; 0 is a grade without a text.
    static const int kTexts[7][3] = {{20, 25, 1669},   {21, 26, 1668}, {22, 27, 1670}, {23, 0, 1671},
                                     {24, 0, 1672},    {1687, 1688, 1689}, {3150, 0, 3151}};
    int next = line;
    PutSpacer(&next);
    const int heroClass = HeroClassByte();
    for (int c = 0; c < 7; ++c) {
        const int grade = description->classGrade[c];
        // A grade outside 1 to 3 gives no line, so a class with grade 0 is simply missing from the
        // list.
        if (grade < 1 || grade > 3 || kTexts[c][grade - 1] == 0) continue;
        // The hero's class must match and its grade be at least the one required: grade 3
        // satisfies a line for grade 2. Other lines get colour 5.
        const bool usable = CCharacterManager::GetBaseClass(static_cast<uint8_t>(heroClass)) == c &&
                            CCharacterManager::GetClassGrade(static_cast<uint8_t>(heroClass)) >= grade;
        PutTooltipLine(&next, Text(kTexts[c][grade - 1]), usable ? 0 : 5, 0);
    }
    // Taken from the line positions, so the spacer is included and lines dropped at the end of the
    // buffer are not.
    if (count) *count += next - line;
}

namespace {

// Price colours of a personal-shop price.
int ShopPriceColour(int price) {
    // Tested from the highest limit down, so the first match decides: 2500000 gives 3.
    if (price >= 10000000) return 2;
    if (price >= 1000000) return 3;
    if (price >= 100000) return 4;
    return 0;
}

std::string DecimalText(double value) {
    char out[64] = {};
    FormatDecimalNumber(value, out, sizeof out, 0);
    return out;
}

// The special options of an item: the option's own line and the notes after some of them.
void AddSpecialOptionLines(const ITEM* item, int* line) {
    // At most eight options are read, whatever count the item carries.
    const int count = item->specialCount < 8 ? item->specialCount : 8;
    for (int i = 0; i < count; ++i) {
        const int option = item->specialId[i];
        const int value = item->specialValue[i];
        int manaCost = 0;
        // Only the mana cost is wanted; it stays 0 unless the call fills it in.
        CSkillManager::GetSkillInfo(option, nullptr, &manaCost, nullptr, nullptr);
        char text[TOOLTIP_LINE_LENGTH] = {};
        FormatSkillDescription(item->type, text, option, value, manaCost);
        PutTooltipLine(line, text, 1, 0);
        const int t = item->type;
        // The chain adds at most one note to an option. Option 80 gets its note only on the five
        // listed types.
        if (option == 85)
            PutTooltipLine(line, FormatTextNumber(g_TextTable.GetText(94), value), 1, 0);
        else if (option == 49)
            PutTooltipLine(line, Text(179), 5, 0);
        else if (option == 62 || option == 510 || option == 516 || option == 512)
            PutTooltipLine(line, Text(1201), 5, 0);
        else if (option == 80 && (t == 31 || t == 21 || t == 23 || t == 25 || t == 28))
            PutTooltipLine(line, FormatTextNumber(g_TextTable.GetText(89), value), 1, 0);
    }
}

}  // namespace

int PutPersonalShopPriceLines(const ITEM* item, int slotKind, int line) {
    if (!item || (slotKind != 4 && slotKind != 5)) return line;
    // The shop grid has 8 slots to a row, and its numbers start at 204: column 3 of row 2 is 3 +
    // 16 + 204 = 223.
    const int slot = item->posX + item->posY * 8 + 204;
    const int kind = GetPersonalShopWindowKind();
    int price = 0;
    if (GetPersonalShopItemPrice(slot, &price, kind)) {
        PutTooltipLine(&line, FormatArgs(g_TextTable.GetText(63), {Txt(DecimalText(price))}), ShopPriceColour(price), 1);
        PutSpacer(&line);
        // Warns that the hero's money is below the price, but only in window kind 2.
        if (g_HeroAttributes && g_HeroAttributes->money < price && kind == 2) {
            PutTooltipLine(&line, Text(423), 2, 1);
            PutSpacer(&line);
        }
    } else if (kind == 1) {
        PutTooltipLine(&line, Text(1101), 2, 1);
        PutSpacer(&line);
    }
    return line;
}

// Returns the number of lines written, -1 when the item has no tooltip, and 0 for the two pet
// types, whose text the caller builds. The -1 exits come before the buffer is cleared, so an
// earlier tooltip stays in it.
int ItemTooltipTables::ComposeItemTooltipLines(const ITEM* item, bool sell, int slotKind, bool compact) {
    if (!item || item->type == -1) return -1;
    // An item with an end date shows it; one whose end time is unknown has no tooltip.
    const bool dated = item->periodItem == 1 && item->expired == 0;
    if (dated && item->endTime == 0) return -1;
    const bool hasEndDate = item->periodItem == 1;
    const int type = item->type;
    const int level = ItemLevelOf(item);
    // Reset for each item, because the tables object is shared and code 13 would otherwise see the
    // variant of the item before.
    m_iVariant = -1;
    const TooltipItemRecord* found = FindItem(type);
    if (!found) return -1;
    const TooltipItemRecord record = *found;
    const TooltipLevelRecord* levelRecord = nullptr;
    // A levelBase of -1 means that the item's own record serves all levels. Otherwise base and
    // level form the key: base 100 at level 3 looks up 103.
    if (record.levelBase != -1) {
        int key = record.levelBase + level;
        if (type == 6693) {
            // For this type the excellent value, not the level, picks the record: 0, 1, 2 and 4
            // become variants 0 to 3.
            switch (item->excellent) {
            case 0: m_iVariant = 0; break;
            case 1: m_iVariant = 1; break;
            case 2: m_iVariant = 2; break;
            case 4: m_iVariant = 3; break;
            default: break;
            }
            key = record.levelBase + m_iVariant;
        }
        levelRecord = FindLevel(key);
        if (!levelRecord) return -1;
    }
    // Has to precede the first line, since the first empty text marks the end of a tooltip and old
    // lines would otherwise show below the new ones.
    ClearTooltipLines();

    const bool excellent = (item->excellent & 0x3F) != 0;
    // The first match decides, so the order is a ranking: a set item with sockets gets the set
    // colour 9, not the socket colour 12.
    int titleColour;
    if (IsTitleGroupA(type))
        titleColour = levelRecord ? levelRecord->titleColour : record.titleColour;
    else if (IsTitleGroupB(type))
        titleColour = level >= 7 ? 3 : record.titleColour;
    else if ((item->setOption & 3) == 1 || (item->setOption & 3) == 2)
        titleColour = 9;
    else if (g_SocketItemMgr.IsSocketItem(item))
        titleColour = 12;
    else if (item->specialCount > 0 && excellent)
        titleColour = 4;
    else if (level >= 7)
        titleColour = 3;
    else if (!levelRecord)
        titleColour = item->specialCount > 0 ? 1 : record.titleColour;
    else
        titleColour = levelRecord->titleColour;
    // Leaves the buffer cleared for BuildPetInfoTooltip, which the caller runs for these types.
    if (type == 6660 || type == 6661) return 0;

    int line = 0;
    // Shop price, while the NPC shop is open.
    if (IsWindowVisible(12) && record.noPrice == 0) {
        // Selling shows two amounts, the one from FormatPriceWithTax and the plain price; buying
        // shows just one.
        if (sell) {
            const uint32_t price = ComputeItemPrice(item, 0);
            char taxed[64] = {};
            FormatPriceWithTax(price, taxed, sizeof taxed);
            PutTooltipLine(&line, FormatArgs(g_TextTable.GetText(1620), {Txt(taxed), Txt(DecimalText(price))}),
                           titleColour, record.titleBold);
        } else {
            PutTooltipLine(&line, FormatArgs(g_TextTable.GetText(63), {Txt(DecimalText(ComputeItemPrice(item, 1)))}),
                           titleColour, record.titleBold);
        }
        PutSpacer(&line);
    }
    if (!IsPersonalShopRestrictedItem(item)) line = PutPersonalShopPriceLines(item, slotKind, line);

    // Title: the set-name prefix before the record's title.
    std::string name = record.title;
    char prefix[64] = {};
    if (!IsTitleGroupA(type) && CSItemOption::GetInstance()->GetSetItemName(prefix, sizeof prefix, type, item->setOption))
        name = std::string(prefix) + record.title;
    std::string title;
    int colour = titleColour;
    if (excellent && !IsTitleGroupA(type) && !IsTitleGroupB(type)) {
        // Without a variant the title gets the excellent word and the level, as in "+9". A variant
        // has its own title in the level record and takes it unchanged.
        if (m_iVariant == -1) {
            title = Printf("%s %s", Text(620), name);
            if (level != 0) title += " +" + std::to_string(level);
        } else {
            title = levelRecord ? levelRecord->title : record.title;
            colour = 1;
        }
    } else if (!levelRecord) {
        title = name;
        // Here the level is appended only if the record allows it; a title from a level record is
        // used as it stands.
        if (level != 0 && record.showLevel) title += " +" + std::to_string(level);
    } else {
        title = levelRecord->title;
    }
    PutTooltipLine(&line, title, colour, levelRecord ? levelRecord->titleBold : record.titleBold);
    PutSpacer(&line);

    // Null for a type outside the table; AddClassLines and the speed codes of FormatTooltipValue
    // allow for that.
    const ItemInfo* description = (g_ItemInfo && type >= 0 && type < MAX_ITEM_TYPES) ? &g_ItemInfo[type] : nullptr;
    const int heroLevel = g_HeroAttributes ? g_HeroAttributes->level : 0;
    if (type == 6685) {
        PutTooltipLine(&line, std::string(Text(1147)) + " " + Text(368) + "    " + Text(935) + "      " + Text(936) + "    ", 0, 0);
        // The last band ends at 999 so that higher levels still match, while the row prints 400 as
        // its end. The fees are in thousands: 25 is shown as 25,000.
        static const int kBands[6][2] = {{15, 49}, {50, 119}, {120, 179}, {180, 239}, {240, 299}, {300, 999}};
        static const int kFees[6] = {25, 80, 150, 250, 400, 650};
        const bool third = CCharacterManager::IsThirdClassByte(HeroClassByte()) != 0;
        char row[128];
        for (int i = 0; i < 6; ++i) {
            std::snprintf(row, sizeof row, "        %d             %3d~%3d     %3d,000", i + 1, kBands[i][0],
                          kBands[i][1] > 400 ? 400 : kBands[i][1], kFees[i]);
            // Highlights the row of the hero's level. A third-class hero matches none of these and
            // gets the seventh row instead.
            const bool inBand = heroLevel >= kBands[i][0] && heroLevel <= kBands[i][1];
            PutTooltipLine(&line, row, inBand && !third ? 8 : 0, 0);
        }
        std::snprintf(row, sizeof row, "         %d          %s   %3d,000", 7, Text(737), 1000);
        PutTooltipLine(&line, row, third ? 8 : 0, 0);
        PutSpacer(&line);
        PutTooltipLine(&line, Text(1157), 7, 0);
    } else if (type == 6726) {
        PutTooltipLine(&line, Text(2604), 1, 0);
        // The durability selects the state to show: 2 adds one line, 1 adds another together with
        // the portal position, and other values add nothing.
        if (item->durability == 2) {
            PutTooltipLine(&line, Text(2605), 1, 0);
        } else if (item->durability == 1) {
            PutTooltipLine(&line, Text(2606), 1, 0);
            char position[TOOLTIP_LINE_LENGTH] = {};
            g_PortalMgr.GetPortalPositionText(position, sizeof position);
            PutTooltipLine(&line, position, 1, 0);
        }
    } else if (type == 7196) {
        line = BuildKorvathTicketTooltip(item, line);
    } else {
        // A level record replaces the item's lines as a whole; the two lists are never mixed.
        const TooltipLineEntry* entries = levelRecord ? levelRecord->lines : record.lines;
        const int entryCount = levelRecord ? TOOLTIP_LEVEL_LINES : TOOLTIP_ITEM_LINES;
        for (int i = 0; i < entryCount; ++i) {
            const TooltipTextRecord* text = FindText(entries[i].textId);
            // The first id without a text ends the list, so entries after a gap are not shown.
            if (!text) break;
            int entryColour = entries[i].colour;
            std::string shown = text->text;
            const bool formatted = text->formatCode != -1;
            if (formatted) {
                int before = line > 0 ? g_TooltipColor[line - 1] : 0;
                shown = FormatTooltipValue(text->text, &entryColour, &before, text->formatCode, item, description, level);
                if (line > 0) g_TooltipColor[line - 1] = before;
            }
            line = AddTooltipLines(shown.c_str(), 1, line, entryColour, entries[i].bold, formatted);
        }
    }

    // The classes that may use the item.
    if (ShowsClassRequirement(type)) {
        // Collects the lines that AddClassLines wrote, since it doesn't move line itself.
        int added = 0;
        AddClassLines(description, line, &added);
        line += added;
    }
    // Add-options.
    if (item->addOption && !IsTitleGroupB(type) && g_pItemAddOptioninfo) {
        PutSpacer(&line);
        std::vector<std::string> options;
        g_pItemAddOptioninfo->BuildOptionText(options, type);
        for (std::string& text : options) {
            if (text.size() > 100) text.resize(100);
            PutTooltipLine(&line, text, 11, 1);
        }
        PutSpacer(&line);
    }
    // Harmony.
    if (!g_SocketItemMgr.IsSocketItem(item) && item->harmonyKind != 0 && g_pJewelHarmonyInfo) {
        const int kind = JewelHarmonyInfo::GetItemKind(type);
        if (kind < 3) {
            if (JewelHarmonyInfo::IsValidOption(kind, item->harmonyKind)) {
                const HarmonyOptionRecord& option = g_pJewelHarmonyInfo->GetOption(kind, item->harmonyKind);
                // A harmony level past the value table shows 0 instead of reading beyond it.
                const int value = item->harmonyLevel < HARMONY_LEVELS ? option.values[item->harmonyLevel] : 0;
                char harmony[TOOLTIP_LINE_LENGTH];
                // Option 7 of kind 2 is the one shown as a percentage.
                std::snprintf(harmony, sizeof harmony, kind == 2 && item->harmonyKind == 7 ? "%s +%d%%" : "%s +%d",
                              option.name, value);
                PutSpacer(&line);
                // Colour 10 marks an option that isn't in effect because the item's level is below
                // its harmony level, the same test that FormatTooltipValue uses before adding the
                // bonus.
                PutTooltipLine(&line, harmony, level < item->harmonyLevel ? 10 : 3, 1);
                PutSpacer(&line);
            } else {
                // For an option the table doesn't know, the raw kind, option and level are shown.
                char harmony[TOOLTIP_LINE_LENGTH];
                std::snprintf(harmony, sizeof harmony, "%s : %d %d %d", Text(2204), kind,
                              static_cast<int>(item->harmonyKind), static_cast<int>(item->harmonyLevel));
                PutSpacer(&line);
                PutTooltipLine(&line, harmony, 5, 1);
                PutTooltipLine(&line, Text(2205), 5, 0);
                PutSpacer(&line);
            }
        }
    }
    // Set stat bonus and special options.
    line = CSItemOption::GetInstance()->AppendSetItemTooltip(item, line);
    if (item->specialCount > 0 && (type < 6765 || type > 6771)) {
        PutSpacer(&line);
        AddSpecialOptionLines(item, &line);
    }
    PutSpacer(&line);
    // End date.
    if (hasEndDate) {
        if (item->expired) {
            PutTooltipLine(&line, Text(3266), 2, 0);
        } else {
            PutTooltipLine(&line, Text(3265), 13, 0);
            const std::time_t end = static_cast<std::time_t>(item->endTime);
            std::tm t = {};
            // Converts to the local time zone of the machine and fills the caller's struct, so no
            // static buffer is shared.
            localtime_r(&end, &t);
            char date[TOOLTIP_LINE_LENGTH];
            // tm_year counts from 1900 and tm_mon from 0, hence the two additions: 130 and 0 print
            // as 2030-01.
            std::snprintf(date, sizeof date, "%d-%02d-%02d  %02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                          t.tm_hour, t.tm_min);
            PutTooltipLine(&line, date, 1, 0);
        }
    }
    // The compact form leaves out the set option list and the socket lines.
    if (!compact) {
        const int pointed = PointedInventorySlot();
        // Slots 0 to 11 set the flag that tells the set tooltip where the pointer is; no slot or a
        // higher one clears it.
        line = CSItemOption::GetInstance()->BuildSetOptionTooltip(item, line, pointed >= 0 && pointed <= 11);
        line = g_SocketItemMgr.AppendSocketTooltip(item, line);
    }
    return line;
}

void BuildItemTooltipText(int x, int y, const ITEM* item, bool sell, int slotKind, bool compact) {
    const int lines = g_ItemTooltipTables.ComposeItemTooltipLines(item, sell, slotKind, compact);
    // Has to come before item is used below, as a null item is reported through -1.
    if (lines < 0) return;
    const int type = item->type;
    if (type == 6660 || type == 6661) {
        // The pet's own values come with the answer to this request.
        int windowCode = 0, slot = -1;
        // Without a known place for the item no request goes out, but the tooltip is still built
        // from what is at hand.
        if (FindPointedItemPlace(&windowCode, &slot)) SendRequestPetInfo(x, y, item, windowCode, slot);
        BuildPetInfoTooltip(x, y, item, slotKind);
        return;
    }
    if (!compact) {
        // Lift the box so that it ends above the bottom frame.
        const int height = TooltipBlockHeight();
        y += 20;
        // Measured after composing, because the height comes from the buffer. With y at 300 and a
        // height of 150, 320 + 150 passes 420, so the box moves up to 270.
        if (y + height > 420) y = 420 - height;
    }
    RenderTooltipBox(x, y, lines, 0, 3, compact ? 8 : 0, 1);
}
