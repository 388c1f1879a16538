// Socket items: the socket option tables of SocketItem.bmd, socket item kinds, totals and prices.
#include "data/items/socket_items.h"

#include <algorithm>
#include <cstdint>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/one_of.h"
#include "core/packet_reader.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/model_numbers.h"
#include "data/upcalls.h"
#include "data/items/item_rules.h"
#include "data/items/item_table.h"
#include "data/master_level.h"
#include "data/object_records.h"
#include "data/record_writer.h"
#include "data/table_file.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"

// Turns scrambled socket records into three fixed tables and derives values, tooltip lines, hero
// totals and prices from them. Loading descrambles and decodes each record into m_Tables; the
// value and text methods then find records through GetRecord, and LevelValue picks the number that
// ComputeSocketValue converts for the hero. UpdateSocketCombinations and CalculateSocketTotals
// read the hero's equipment and replace their stored results, so both have to run again after the
// equipment changes. The tooltip methods write into the shared line buffer and hand back the next
// free line.
VORN4A::CSocketItemMgr g_SocketItemMgr;

namespace {

constexpr int32_t kSocketValueLimit = 1000000;

// A total stays inside 32 bits whatever the equipment adds up to.
void Add(int32_t& total, int value) {
    // The addition runs in 64 bits because a 32-bit one would overflow before the clamp could act:
    // 2147483647 + 1 becomes 2147483648 here and is cut back to 2147483647.
    const int64_t sum = static_cast<int64_t>(total) + value;
    total = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// First option index of each element, whose run ends just before the next base: element 2 owns 16
// to 20. GetSocketElementClass and the table in GetSocketOptionIndex repeat these bounds, so all
// three must change together.
constexpr int kElementBase[SOCKET_ELEMENTS] = {0, 10, 16, 21, 29, 34};


// The cap keeps loops over the sockets at indexes 0 to 4, whatever count the item carries.
int SocketCount(const ITEM* item) { return item->socketCount < MAX_SOCKETS ? item->socketCount : MAX_SOCKETS; }

// A text-table format with a number and then a text: the numbers go through the safe formatter,
// the first "%s" left standing takes the text.
std::string FormatNumberAndText(const char* format, int64_t number, const std::string& text) {
    // The number goes in first, so a percent sign inside the inserted text is never read as a
    // format. Without a "%s" in the format the text is dropped.
    std::string out = FormatTextNumber(format, number);
    const size_t at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, text);
    return out;
}

}  // namespace

// The reads follow the file layout, 4 + 4 + 64 + 1 + 3 + 20 + 6 + 2 = 104 bytes; WriteSocketRecord
// has to keep the same order.
void ReadSocketRecord(const uint8_t* bytes, SocketOptionRecord* out) {
    PacketReader r(bytes, SOCKET_RECORD_FILE_SIZE);
    out->optionId = r.Int();
    out->element = r.Int();
    r.Text(out->name, sizeof out->name, 64);
    out->valueKind = r.Byte();
    r.Bytes(out->unused73, sizeof out->unused73);
    // No option comes near a million; a damaged file's larger values would overflow the hero's totals.
    for (int32_t& v : out->values) v = std::clamp(r.Int(), -kSocketValueLimit, kSocketValueLimit);
    r.Bytes(out->elementsNeeded, sizeof out->elementsNeeded);
    r.Bytes(out->unused102, sizeof out->unused102);
}

// The bytes come out unscrambled, while LoadFromBytes descrambles what it is given, so they can't
// go straight back through it.
void WriteSocketRecord(const SocketOptionRecord& in, uint8_t* bytes) {
    RecordWriter w(bytes, SOCKET_RECORD_FILE_SIZE);
    w.Dword(static_cast<uint32_t>(in.optionId));
    w.Dword(static_cast<uint32_t>(in.element));
    w.Text(in.name, 64);
    w.Byte(in.valueKind);
    w.Bytes(in.unused73, sizeof in.unused73);
    for (int32_t v : in.values) w.Dword(static_cast<uint32_t>(v));
    w.Bytes(in.elementsNeeded, sizeof in.elementsNeeded);
    w.Bytes(in.unused102, sizeof in.unused102);
}

bool IsSocketItemType(int type) {
    if (InRange(type, 26, 28) || type == 1040 || type == 1041 || type == 2071 || type == 2580 || InRange(type, 2590, 2592) ||
        InRange(type, 3089, 3093))
        return true;
    // A type is group * 512 + index. Groups 7 to 11 share the indexes 44 to 53, so group 7 gives
    // 3628 to 3637.
    for (int group = 7; group <= 11; ++group)
        if (InRange(type, group * 512 + 44, group * 512 + 53)) return true;
    return false;
}

bool IsSeedType(int type) { return InRange(type, 6204, 6209); }
bool IsSphereType(int type) { return InRange(type, 6214, 6218); }
// Thirty types, six elements for each of five levels: type = 6244 + (level - 1) * 6 + element.
// Type 6257 is offset 13, so level 3 and element 1.
bool IsSeedSphereType(int type) { return InRange(type, 6244, 6273); }

// The inverse of kElementBase: option 23 gives 3. Options 0 to 9 and anything above 40 both end up
// as class 0.
int GetSocketElementClass(int option) {
    if (InRange(option, 10, 15)) return 1;
    if (InRange(option, 16, 20)) return 2;
    if (InRange(option, 21, 28)) return 3;
    if (InRange(option, 29, 33)) return 4;
    if (InRange(option, 34, 40)) return 5;
    return 0;
}

int GetSocketElementBase(int elementIndex) {
    // The fallback 0 is also the base of element 0, so a caller can't tell a bad index by the
    // result.
    return elementIndex >= 0 && elementIndex < SOCKET_ELEMENTS ? kElementBase[elementIndex] : 0;
}

namespace VORN4A {

// GetRecord returns usable records even before Load: their zero valueKind computes to 0 and
// formats to no text.
CSocketItemMgr::CSocketItemMgr() { std::memset(static_cast<void*>(m_Tables), 0, sizeof m_Tables); }

void CSocketItemMgr::Load(const char* path) {
    std::vector<uint8_t> file;
    // A failed read leaves the tables as they were, whereas a short file is reported and then
    // still decoded.
    if (!ReadTableFile(path, file)) return;
    ReportShortDataFile(path, file.size(),
                        static_cast<size_t>(SOCKET_TABLES) * SOCKET_RECORDS_PER_TABLE * SOCKET_RECORD_FILE_SIZE);
    LoadFromBytes(file.data(), file.size());
}

void CSocketItemMgr::LoadFromBytes(const uint8_t* data, size_t size) {
    PacketReader r(data, size);
    for (int t = 0; t < SOCKET_TABLES; ++t)
        for (int i = 0; i < SOCKET_RECORDS_PER_TABLE; ++i) {
            uint8_t rec[SOCKET_RECORD_FILE_SIZE];
            // Taken before the read, which moves the reader on. With 30 bytes left only those 30
            // are descrambled; running over the zero padding would turn it into noise.
            const size_t held = r.Remaining() < SOCKET_RECORD_FILE_SIZE ? r.Remaining() : SOCKET_RECORD_FILE_SIZE;
            r.Bytes(rec, SOCKET_RECORD_FILE_SIZE);
            DescrambleRecord(rec, static_cast<int>(held));  // a short file's missing bytes stay zero
            ReadSocketRecord(rec, &m_Tables[t][i]);
        }
    // The full table is the default; the first record that needs no sockets ends the list. If
    // record 7 is the first with a zero sum, the count is 7. Without this cut, records without
    // needs would count as met for any hero.
    m_iCombinationCount = SOCKET_RECORDS_PER_TABLE;
    for (int i = 0; i < SOCKET_RECORDS_PER_TABLE; ++i) {
        int sum = 0;
        for (uint8_t n : m_Tables[SOCKET_TABLE_COMBINATIONS][i].elementsNeeded) sum += n;
        if (sum == 0) {
            m_iCombinationCount = i;
            break;
        }
    }
}

bool CSocketItemMgr::IsSocketItem(const ITEM* item) const { return item && IsSocketItemType(item->type); }

bool CSocketItemMgr::IsSocketItemModel(const OBJECT* object) const {
    return object && IsSocketItemType(object->Type - MODEL_ITEM);
}

uint8_t CSocketItemMgr::GetSocketGemGrade(const ITEM* item) const {
    if (!item || !IsSeedSphereType(item->type)) return SOCKET_EMPTY;
    // Gives an index into the option table, the element's base plus the item level: type 6257 at
    // item level 3 has element 1, so 10 + 3 = 13. The sphere's own level isn't part of it.
    return static_cast<uint8_t>(kElementBase[(item->type - 6244) % 6] + ItemLevelOf(item));
}

const SocketOptionRecord* CSocketItemMgr::GetRecord(int table, int record) const {
    // This range check also handles empty sockets: SOCKET_EMPTY is 255, past the 50 records, so it
    // yields null.
    if (table < 0 || table >= SOCKET_TABLES || record < 0 || record >= SOCKET_RECORDS_PER_TABLE) return nullptr;
    return &m_Tables[table][record];
}

int CSocketItemMgr::ComputeSocketValue(int kind, int value) {
    // Kinds 1 and 2 carry the bonus itself. Kinds 3, 4 and 5 carry a divisor of the hero's level,
    // life or mana, so a larger table value gives a smaller bonus.
    if (kind == 1 || kind == 2) return value;
    if (kind < 3 || kind > 5 || value == 0) return 0;  // a zero divisor gives nothing
    const HeroAttributes* h = g_HeroAttributes;
    if (!h) return 0;
    // A third-class hero counts the master level on top, and the master level's maxima.
    const bool master = CCharacterManager::IsThirdClass(h->classCode) != 0;
    double base;
    if (kind == 3)
        base = master ? h->level + g_wMasterLevel : h->level;
    else if (kind == 4)
        base = master ? g_wMasterMaxLife : h->maxLife;
    else
        base = master ? g_wMasterMaxMana : h->maxMana;
    // The cast drops the fraction: level 250 with the value 20 gives 12.5, returned as 12.
    return static_cast<int>(base / value);
}

void CSocketItemMgr::FormatSocketValue(std::string& out, int kind, int value) {
    char buf[32];
    if (kind == 2)
        std::snprintf(buf, sizeof buf, "+%d%%", ComputeSocketValue(kind, value));
    else if (kind == 1 || (kind >= 3 && kind <= 5))
        std::snprintf(buf, sizeof buf, "+%d", ComputeSocketValue(kind, value));
    else
        return;
    out = buf;
}

static int LevelValue(const SocketOptionRecord& rec, int level) {
    // Levels count from 1 while the array starts at 0. A level of 0 or above 5 gives 0, which
    // ComputeSocketValue turns into no bonus for all kinds.
    return level >= 1 && level <= SOCKET_LEVELS ? rec.values[level - 1] : 0;
}

void CSocketItemMgr::GetOptionText(std::string& out, int option, int level) const {
    const SocketOptionRecord* rec = GetRecord(SOCKET_TABLE_OPTIONS, option);
    if (!rec) return;
    std::string value;
    FormatSocketValue(value, rec->valueKind, LevelValue(*rec, level));
    // The element comes from the file: a number past any text gives the empty text, never an overflow.
    const long long textNumber = 2639LL + rec->element;
    const int text = textNumber >= 0 && textNumber <= INT32_MAX ? static_cast<int>(textNumber) : -1;
    out = g_TextTable.Get(text) + "(" + rec->name + " " + value + ")";
}

void CSocketItemMgr::GetOptionName(std::string& out, int table, int record) const {
    const SocketOptionRecord* rec = GetRecord(table, record);
    if (rec) out = rec->name;
}

void CSocketItemMgr::GetSeedSphereValueText(std::string& out, int table, int record, const ITEM* item) const {
    const SocketOptionRecord* rec = GetRecord(table, record);
    if (!rec || !item || !IsSeedSphereType(item->type)) return;
    // The item supplies just the level, from its type; the caller chooses the record. Six types
    // share a level, so 6257 gives 13 / 6 + 1 = 3.
    FormatSocketValue(out, rec->valueKind, LevelValue(*rec, (item->type - 6244) / 6 + 1));
}

// Bad index, empty socket and worthless option all return 0, so callers can add the result without
// a check.
int CSocketItemMgr::GetSocketOptionValue(const ITEM* item, int socket) const {
    if (!item || socket < 0 || socket >= SocketCount(item)) return 0;
    const SocketOptionRecord* rec = GetRecord(SOCKET_TABLE_OPTIONS, item->socketOption[socket]);
    if (!rec) return 0;  // empty socket
    return ComputeSocketValue(rec->valueKind, LevelValue(*rec, item->socketLevel[socket]));
}

int CSocketItemMgr::AppendSocketTooltip(const ITEM* item, int line) const {
    if (!item || SocketCount(item) < 1) return line;
    PutTooltipSpacer(&line);
    PutTooltipLine(&line, g_TextTable.Get(2650) + " " + g_TextTable.Get(159), 6);
    PutTooltipSpacer(&line);
    for (int i = 0; i < SocketCount(item); ++i) {
        std::string text;
        int colour = 10;
        // An option index of 50 or more counts as empty, in step with the range check in
        // GetRecord.
        if (item->socketOption[i] < SOCKET_RECORDS_PER_TABLE) {
            GetOptionText(text, item->socketOption[i], item->socketLevel[i]);
            colour = 1;
        } else {
            text = g_TextTable.Get(2652);
        }
        PutTooltipLine(&line, FormatNumberAndText(g_TextTable.GetText(2655), i + 1, text), colour);
    }
    const SocketOptionRecord* bonus = GetRecord(SOCKET_TABLE_BONUS, item->socketBonus);
    if (bonus) {
        PutTooltipSpacer(&line);
        PutTooltipLine(&line, g_TextTable.Get(2656), 6);
        PutTooltipSpacer(&line);
        std::string value;
        // A bonus has no level of its own, so just the first value of its record applies.
        FormatSocketValue(value, bonus->valueKind, bonus->values[0]);
        PutTooltipLine(&line, std::string(bonus->name) + " " + value, 1);
    }
    return line;
}

int CSocketItemMgr::AppendSocketOptionLines(const ITEM* item, int line) const {
    if (!item) return line;
    const int type = item->type;
    if (IsSeedType(type) || IsSeedSphereType(type)) {
        const int element = IsSeedType(type) ? type - 6204 : (type - 6244) % 6;
        PutTooltipLine(&line, FormatNumberAndText(g_TextTable.GetText(2653), 0, g_TextTable.Get(2640 + element)), 0);
        PutTooltipSpacer(&line);
        // Both kinds of item find their option by element base plus item level. If that passes the
        // table, the element line stays as the whole text.
        const SocketOptionRecord* rec = GetRecord(SOCKET_TABLE_OPTIONS, kElementBase[element] + ItemLevelOf(item));
        if (!rec) return line;
        std::string text = rec->name;
        if (IsSeedSphereType(type)) {
            std::string value;
            FormatSocketValue(value, rec->valueKind, LevelValue(*rec, (type - 6244) / 6 + 1));
            text += " " + value;
        }
        PutTooltipLine(&line, text, 1);
    } else if (IsSphereType(type)) {
        PutTooltipLine(&line, FormatTextNumber(g_TextTable.GetText(2654), type - 6213), 0);
    }
    return line;
}

void CSocketItemMgr::UpdateSocketCombinations() {
    m_ActiveCombinations.clear();
    const HeroAttributes* h = g_HeroAttributes;
    if (!h) return;
    // Indexed by the record's element, which runs from 1 to 6, so slot 0 stays unused;
    // elementsNeeded starts at 0, hence the e + 1 below.
    int filled[SOCKET_ELEMENTS + 1] = {};
    for (const ITEM& item : h->equipment) {
        if (item.type < 0) continue;
        for (int s = 0; s < SocketCount(&item); ++s) {
            const SocketOptionRecord* rec = GetRecord(SOCKET_TABLE_OPTIONS, item.socketOption[s]);
            if (rec && rec->element >= 1 && rec->element <= SOCKET_ELEMENTS) ++filled[rec->element];
        }
    }
    for (int i = 0; i < m_iCombinationCount; ++i) {
        bool met = true;
        for (int e = 0; e < SOCKET_ELEMENTS; ++e)
            if (filled[e + 1] < m_Tables[SOCKET_TABLE_COMBINATIONS][i].elementsNeeded[e]) met = false;
        if (met) m_ActiveCombinations.push_back(i);
    }
}

void CSocketItemMgr::CalculateSocketTotals() {
    // Resetting before the hero check makes repeated calls start afresh and leaves neutral totals,
    // zeros and a factor of 1, when there is no hero.
    for (int32_t& t : m_Totals) t = 0;
    m_fTotal8 = 1.0f;
    const HeroAttributes* h = g_HeroAttributes;
    if (!h) return;
    int32_t* T = m_Totals;
    for (const ITEM& item : h->equipment) {
        if (!IsSocketItem(&item)) continue;
        const int count = SocketCount(&item);
        for (int s = 0; s < count; ++s) {
            const SocketOptionRecord* rec = GetRecord(SOCKET_TABLE_OPTIONS, item.socketOption[s]);
            if (!rec) continue;
            const int v = ComputeSocketValue(rec->valueKind, LevelValue(*rec, item.socketLevel[s]));
            switch (rec->optionId) {
                case 0:
                case 4: Add(T[1], v); Add(T[2], v); break;
                case 1: Add(T[5], v); break;
                case 2: Add(T[2], v); break;
                case 3: Add(T[1], v); break;
                // Rates multiply instead of adding: two sockets of 10 give 1.1 * 1.1 = 1.21.
                case 10: m_fTotal8 *= 1.0f + v * 0.01f; break;
                case 11: Add(T[7], v); break;
                case 12: Add(T[9], v); break;
                case 18: Add(T[4], v); break;
                case 19: Add(T[3], v); break;
                case 34:
                case 35:
                case 36:
                // Ids 34 to 37 map onto totals 10 to 13, so 36 feeds T[12].
                case 37: Add(T[10 + rec->optionId - 34], v); break;
                default: break;
            }
        }
        const SocketOptionRecord* bonus = GetRecord(SOCKET_TABLE_BONUS, item.socketBonus);
        if (!bonus) continue;
        const int v = ComputeSocketValue(bonus->valueKind, bonus->values[0]);
        // Bonus records number their ids separately from options: id 1 feeds total 4 here but
        // total 5 above.
        switch (bonus->optionId) {
            case 0: Add(T[1], v); Add(T[2], v); break;
            case 1:
            case 3: Add(T[4], v); break;
            case 2: Add(T[1], v); Add(T[6], v); break;
            case 4: Add(T[7], v); break;
            default: break;
        }
    }
}

void CSocketItemMgr::RenderBonusText(int x, int y) const {
    if (m_ActiveCombinations.empty()) return;
    int line = 0;
    for (int i = 0; i < 3; ++i) PutTooltipLine(&line, "\n", 0);
    PutTooltipLine(&line, g_TextTable.Get(2657), 6, 1);
    for (int record : m_ActiveCombinations) {
        const SocketOptionRecord* rec = GetRecord(SOCKET_TABLE_COMBINATIONS, record);
        if (!rec) continue;
        std::string value;
        FormatSocketValue(value, rec->valueKind, rec->values[0]);
        PutTooltipLine(&line, std::string(rec->name) + " " + value, 1);
    }
    RenderTooltipBox(x + 95, y + 40, line, 140, 3, 0, 1);
}

int64_t CSocketItemMgr::CalcSocketPrice(const ITEM* item, int64_t price) const {
    if (!IsSocketItem(item)) return 0;
    const int count = SocketCount(item);
    // Scales with the socket count: a price of 1000000 and two sockets give about 1600000. No
    // sockets give 0.
    int64_t p = static_cast<int64_t>(static_cast<float>(price) * (static_cast<float>(count) * 0.8f));
    for (int s = 0; s < count; ++s) {
        const int option = item->socketOption[s];
        if (option >= SOCKET_RECORDS_PER_TABLE) continue;  // empty socket
        const int level = item->socketLevel[s];
        ITEM sphere{};
        // Rebuilds the seed sphere that fills the socket, to add its buying price: level 3 with
        // option 12 is class 1, so 12 + 6244 + 1 = 6257.
        sphere.type = static_cast<int16_t>((level - 1) * 6 + 6244 + GetSocketElementClass(option));
        // The zeroed item would otherwise name option 0, a real record, in its sockets and bonus.
        for (uint8_t& o : sphere.socketOption) o = SOCKET_EMPTY;
        sphere.socketBonus = SOCKET_EMPTY;
        if (g_ItemInfo && sphere.type >= 0 && sphere.type < MAX_ITEM_TYPES)
            sphere.durability = g_ItemInfo[sphere.type].durability;
        p += ComputeItemPrice(&sphere, PRICE_BUY);
    }
    return p;
}

}  // namespace VORN4A
