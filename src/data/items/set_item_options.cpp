// Set item options: the set tables of ItemSetType.bmd and ItemSetOption.bmd and the active set options.
#include "data/items/set_item_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/constants/data_keys.h"
#include "core/packet_reader.h"
#include "data/hero_attributes.h"
#include "data/items/item_rules.h"
#include "data/upcalls.h"
#include "data/items/item_table.h"
#include "data/record_writer.h"
#include "data/skill_table.h"
#include "data/table_file.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/object_records.h"

namespace {

// Length of the equipment loops below and of m_iSlotSetStates in the class, so the two have to
// change together.
constexpr int kSlots = 12;
constexpr int kMaxSkills = 650;

uint16_t U16(int v) { return static_cast<uint16_t>(v); }

// 0 and 255 both stand for no set in the type table, so a test against zero alone would take 255
// for a set.
bool IsSet(int number) { return number != 0 && number != SET_NONE; }

constexpr int kItemExplanationWindow = 37;
constexpr int kHelpWindow = 36;
constexpr int kSetExplanationWindow = 38;

// An option earned from a set, held per tier while the sets are walked. CalculateSetOptions lays
// the two tier lists end to end only once both lengths are known.
struct LocalOption {
    int slot;
    uint8_t option;
    uint8_t classFlag;
    int32_t value;
};

}  // namespace

// The read order is the file layout: 32 + 32 + 12 + 12 + 2 + 2 + 1 + 5 + 5 + 7 = 110 bytes. Moving
// or resizing one field shifts those after it.
void ReadSetOptionRecord(const uint8_t* bytes, ItemSetOptionRecord* out) {
    PacketReader r(bytes, SET_OPTION_RECORD_FILE_SIZE);
    r.Text(out->name, sizeof out->name, 32);
    r.Bytes(out->unused32, sizeof out->unused32);
    r.Bytes(out->stepOptions, sizeof out->stepOptions);
    r.Bytes(out->stepValues, sizeof out->stepValues);
    r.Bytes(out->singleOptions, sizeof out->singleOptions);
    r.Bytes(out->singleValues, sizeof out->singleValues);
    out->fullCount = r.Byte();
    r.Bytes(out->fullOptions, sizeof out->fullOptions);
    r.Bytes(out->fullValues, sizeof out->fullValues);
    r.Bytes(out->classes, sizeof out->classes);
}

// Mirrors ReadSetOptionRecord field by field. A change to the order or a size in one has to be
// made in the other, or a written record no longer reads back the same.
void WriteSetOptionRecord(const ItemSetOptionRecord& in, uint8_t* bytes) {
    RecordWriter w(bytes, SET_OPTION_RECORD_FILE_SIZE);
    w.Text(in.name, 32);
    w.Bytes(in.unused32, sizeof in.unused32);
    w.Bytes(in.stepOptions, sizeof in.stepOptions);
    w.Bytes(in.stepValues, sizeof in.stepValues);
    w.Bytes(in.singleOptions, sizeof in.singleOptions);
    w.Bytes(in.singleValues, sizeof in.singleValues);
    w.Byte(in.fullCount);
    w.Bytes(in.fullOptions, sizeof in.fullOptions);
    w.Bytes(in.fullValues, sizeof in.fullValues);
    w.Bytes(in.classes, sizeof in.classes);
}

CSItemOption::CSItemOption() {
    std::memset(m_SetTypes, 0, sizeof m_SetTypes);
    std::memset(static_cast<void*>(m_SetOptions), 0, sizeof m_SetOptions);
    ClearActiveOptions();
}

// The instance is built on the first call and lives until the program ends, so the returned
// pointer can be kept and must not be deleted.
CSItemOption* CSItemOption::GetInstance() {
    static CSItemOption s_Instance;
    return &s_Instance;
}

bool CSItemOption::Load() {
    OpenItemSetType("Data\\Local\\ItemSetType.bmd");
    OpenItemSetOption("Data\\Local\\ItemSetOption.bmd");
    return true;
}

bool CSItemOption::OpenItemSetType(const char* fileName) {
    std::vector<uint8_t> file;
    if (!ReadTableFile(fileName, file)) return false;
    if (!LoadSetTypeFromBytes(file.data(), file.size())) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, fileName);
        return false;
    }
    return true;
}

// Fills the type table from one block of 4-byte records followed by a checksum word. On a mismatch
// it returns before the first record is stored, so m_SetTypes keeps what it held.
bool CSItemOption::LoadSetTypeFromBytes(const uint8_t* data, size_t size) {
    std::vector<uint8_t> block(SET_TYPE_FILE_BLOCK, 0);
    PacketReader r(data, size);
    r.Bytes(block.data(), block.size());
    const uint32_t stored = r.Dword();
    // The checksum covers the bytes as they stand in the file. It has to be taken before the loop
    // below, which descrambles the block in place.
    if (ComputeFileChecksum(block.data(), static_cast<uint32_t>(block.size()), ITEM_SET_TYPE_FILE_CHECKSUM_KEY) != stored)
        return false;
    for (int t = 0; t < SET_TYPE_RECORDS; ++t) {
        uint8_t* rec = block.data() + t * SET_TYPE_RECORD_FILE_SIZE;
        // Records are descrambled one at a time, so the call gets the start and length of a single
        // record, not of the block.
        DescrambleRecord(rec, static_cast<int>(SET_TYPE_RECORD_FILE_SIZE));
        m_SetTypes[t] = {{rec[0], rec[1]}, {rec[2], rec[3]}};
    }
    return true;
}

// A short file is still loaded as far as it goes and then reported, and the result stays true.
// Only a file that cannot be read gives false.
bool CSItemOption::OpenItemSetOption(const char* fileName) {
    std::vector<uint8_t> file;
    if (!ReadTableFile(fileName, file)) return false;
    LoadSetOptionFromBytes(file.data(), file.size());
    // The records and the unchecked word after them; a shorter file's missing bytes read as zero.
    ReportShortDataFile(fileName, file.size(), SET_OPTION_FILE_BLOCK + 4);
    return true;
}

void CSItemOption::LoadSetOptionFromBytes(const uint8_t* data, size_t size) {
    // The word after the records is not checked.
    PacketReader r(data, size);
    for (int i = 0; i < SET_OPTION_RECORDS; ++i) {
        uint8_t rec[SET_OPTION_RECORD_FILE_SIZE];
        // Taken before the read, which uses up the bytes. Only bytes that came from the file may
        // be descrambled: with 50 bytes left, 50 are descrambled and the other 60 stay zero
        // instead of turning into noise.
        const size_t held = r.Remaining() < SET_OPTION_RECORD_FILE_SIZE ? r.Remaining() : SET_OPTION_RECORD_FILE_SIZE;
        r.Bytes(rec, sizeof rec);
        DescrambleRecord(rec, static_cast<int>(held));
        ReadSetOptionRecord(rec, &m_SetOptions[i]);
    }
}

// An index outside the table yields a shared zeroed record, so callers can use the reference
// without a range check; its set numbers of 0 mean no set.
const ItemSetTypeRecord& CSItemOption::GetSetType(int type) const {
    static const ItemSetTypeRecord kNone{};
    return type >= 0 && type < SET_TYPE_RECORDS ? m_SetTypes[type] : kNone;
}

const ItemSetOptionRecord& CSItemOption::GetSetOption(int set) const {
    static const ItemSetOptionRecord kNone{};
    return set >= 0 && set < SET_OPTION_RECORDS ? m_SetOptions[set] : kNone;
}

// Callers pass the low two bits of an item's set byte as the tier, so 0 and 3 do arrive here and
// give no set. A result other than 0 lies between 1 and 63 and can index the option table
// directly.
int CSItemOption::GetSetNumber(int type, int tier) const {
    if (tier < 1 || tier > 2) return 0;
    const int n = GetSetType(type).setNumber[tier - 1];
    // Set numbers beyond the option table name no set.
    return IsSet(n) && n < SET_OPTION_RECORDS ? n : 0;
}

// Counts one part towards its set. The buffer must start zeroed, because set number 0 marks a free
// entry.
void CSItemOption::AddSetItem(SetCountEntry* buffer, int type, int setOption) const {
    const int tier = setOption & 3;
    const int set = GetSetNumber(type, tier);
    if (!set) return;
    SetCountEntry* slot = nullptr;
    // An entry already holding the set is looked for through the whole buffer before a free one is
    // taken; otherwise one set could be split over two entries and miss its steps. With no entry
    // left the part goes uncounted.
    for (int i = 0; i < SET_COUNT_ENTRIES && !slot; ++i)
        if (buffer[i].setNumber == set) slot = &buffer[i];
    for (int i = 0; i < SET_COUNT_ENTRIES && !slot; ++i)
        if (buffer[i].setNumber == 0) slot = &buffer[i];
    if (!slot) return;
    slot->setNumber = static_cast<uint8_t>(set);
    ++slot->count;
    // The entry keeps the tier of the part counted last, as an index: tier 1 is stored as 0, tier
    // 2 as 1.
    slot->tier = static_cast<uint8_t>(tier - 1);
}

// Adds the worn parts to the buffer, with or without testing their requirements. The hero must
// exist, since the equipment is read unchecked; the stat arguments matter only when
// checkRequirements is true.
void CSItemOption::CountEquipment(SetCountEntry* buffer, bool checkRequirements, int S, int A, int E, int C,
                                  int level) {
    const ITEM* eq = g_HeroAttributes->equipment;
    const ITEM* remembered = nullptr;
    for (int s = 0; s < kSlots; ++s) {
        if (s == 7 || s == 8) continue;
        const ITEM& it = eq[s];
        if (it.durability == 0) continue;
        // The same item worn in both places of a pair counts as one part. With equal type and tier
        // in slots 0 and 1, slot 0 is counted and slot 1 skipped; slots 10 and 11 work alike.
        if ((s == 1 || s == 11) && remembered && remembered->type == it.type &&
            (remembered->setOption & 3) == (it.setOption & 3))
            continue;
        if (checkRequirements &&
            (it.requiredStrength > S || it.requiredAgility > A || it.requiredEnergy > E || it.requiredCommand > C ||
             it.requiredLevel > level || !CanHeroUseItem(&it)))
            continue;
        if (it.type >= 0) AddSetItem(buffer, it.type, it.setOption);
        // Reached only by an item that passed the tests above, so a first item that was left out
        // does not keep its twin from counting.
        if (s == 0 || s == 10) remembered = &it;
    }
}

// Works in two passes because set options can raise the very stats that the parts require. The
// first pass counts parts without requirements to find the stat bonuses; the second counts again
// against the raised stats and leaves the final active list.
void CSItemOption::CheckItemSetOptions() {
    HeroAttributes* h = g_HeroAttributes;
    m_byActiveCount[0] = m_byActiveCount[1] = 0;
    std::memset(m_ActiveOptions, 0, sizeof m_ActiveOptions);
    std::memset(m_iOptionValues, 0, sizeof m_iOptionValues);
    if (!h) return;
    SetCountEntry buffer[SET_COUNT_ENTRIES] = {};
    CountEquipment(buffer, false, 0, 0, 0, 0, 0);
    CalculateSetOptions(buffer);
    // Needs the active list of the first pass, and must run before the totals below, which read
    // the bonuses it writes.
    ResetSetStatBonuses(&h->addedStrength, &h->addedAgility, &h->addedEnergy, &h->addedVitality, &h->addedCommand);
    const int S = StatTotal(h->strength, h->addedStrength);
    const int A = StatTotal(h->agility, h->addedAgility);
    const int E = StatTotal(h->energy, h->addedEnergy);
    const int C = StatTotal(h->command, h->addedCommand);
    // The counts of the first pass have to go, or the second would add to them and double the
    // parts.
    std::memset(buffer, 0, sizeof buffer);
    CountEquipment(buffer, true, S, A, E, C, h->level);
    UpdateSlotSetStates(buffer);
    CalculateSetOptions(buffer);
}

bool CSItemOption::IsHeroFullSet() const { return g_pHero && g_pHero->FullSetOption; }

// Turns the part counts into the active option list. Options are gathered per tier in the order
// steps, single options, full-set options; BuildSetOptionTooltip walks a record in that same order
// to find its lit lines, so the two must agree.
void CSItemOption::CalculateSetOptions(const SetCountEntry* buffer) {
    const uint8_t classByte = g_HeroAttributes ? g_HeroAttributes->classCode : 0;
    // The low three bits are the base class and bit 3 the second-class change: class byte 10 gives
    // base class 2 with the change made.
    const int cls = classByte & 7;
    const int second = (classByte >> 3) & 1;
    LocalOption lists[2][MAX_ACTIVE_SET_OPTIONS];
    int counts[2] = {0, 0};
    m_byExtraCount = 0;
    std::memset(m_SetNames, 0, sizeof m_SetNames);
    m_byActiveCount[0] = m_byActiveCount[1] = 0;
    if (g_pHero) g_pHero->FullSetOption = 0;
    m_SetSlotNames.clear();
    m_OptionSlots.clear();
    int nextSlot = 0;

    for (int b = 0; b < SET_COUNT_ENTRIES; ++b) {
        const SetCountEntry& entry = buffer[b];
        if (entry.setNumber == 0 || entry.count < 2) continue;
        const ItemSetOptionRecord& rec = GetSetOption(entry.setNumber);
        // The first part earns nothing, and each further one earns a step: 4 parts give 3 steps
        // and up to 6 options. The paired steps end at 6; steps 7 and 8 carry a single option.
        const int n = entry.count - 1;
        const int m = n < 6 ? n : 6;
        const int t = entry.tier & 1;
        // Base class 7 has no class byte: the set is not meant for it.
        const int classValue = cls < 7 ? rec.classes[cls] : 0;
        const uint8_t classFlag = (classValue == 1 || (classValue == 2 && second)) ? 1 : 0;

        // A tier's name place is taken when it is free or already holds this name. Otherwise the
        // name goes to place 1 if place 0 is filled, else to place 0, and the extra count restarts
        // from this set's steps.
        if (!m_SetNames[t][0] || std::strcmp(m_SetNames[t], rec.name) == 0) {
            std::snprintf(m_SetNames[t], sizeof m_SetNames[t], "%s", rec.name);
        } else {
            std::snprintf(m_SetNames[m_SetNames[0][0] ? 1 : 0], sizeof m_SetNames[0], "%s", rec.name);
            m_byExtraCount = static_cast<uint8_t>(n);
        }

        // Sets are told apart by name here, so two entries whose records share a name share one
        // slot and one name in the list.
        int setSlot = -1;
        for (const auto& kv : m_SetSlotNames)
            if (kv.second == rec.name) setSlot = kv.first;
        if (setSlot < 0) {
            setSlot = nextSlot++;
            m_SetSlotNames[setSlot] = rec.name;
        }

        // Adds one option to the tier's list and tells whether it went in. Options below 24 are
        // open to every class; from 24 on the class value must be 1, or 2 with the second-class
        // change. A full list drops the option.
        auto append = [&](uint8_t option, uint8_t value) -> bool {
            if (option == SET_NONE) return false;
            if (option >= 24 && !(classValue != 0 && classValue - 1 <= second)) return false;
            if (counts[t] >= MAX_ACTIVE_SET_OPTIONS) return false;
            lists[t][counts[t]++] = {setSlot, option, classFlag, value};
            return true;
        };
        for (int k = 0; k < n; ++k) {
            if (k < m) {
                append(rec.stepOptions[2 * k], rec.stepValues[2 * k]);
                append(rec.stepOptions[2 * k + 1], rec.stepValues[2 * k + 1]);
            } else if (k == 6 || k == 7) {
                append(rec.singleOptions[k - 6], rec.singleValues[k - 6]);
            }
        }
        // With fullCount 6 the full-set options start at 5 counted parts.
        if (entry.count >= rec.fullCount - 1) {
            // The append call must stay on the left of the test, as it does the work; on the right
            // it would be skipped while the extra count is 0.
            for (int f = 0; f < 5; ++f)
                if (append(rec.fullOptions[f], rec.fullValues[f]) && m_byExtraCount) ++m_byExtraCount;
            if (g_pHero) g_pHero->FullSetOption = 1;
        }
    }

    // The active list has 16 places: tier-2 entries beyond them are dropped.
    const int count1 = counts[0];
    // For example, 12 tier-1 and 7 tier-2 entries leave 16 - 12 = 4 places, so count2 is 4.
    const int count2 = counts[1] < MAX_ACTIVE_SET_OPTIONS - count1 ? counts[1] : MAX_ACTIVE_SET_OPTIONS - count1;
    for (int tier = 0; tier < 2; ++tier)
        for (int k = 0; k < (tier ? count2 : count1); ++k) {
            // Tier 1 fills places 0 to count1 - 1 and tier 2 follows directly, so the sum of the
            // two counts bounds the whole list.
            const int j = count1 * tier + k;
            const LocalOption& o = lists[tier][k];
            m_OptionSlots[static_cast<uint8_t>(j)] = o.slot;
            m_ActiveOptions[j][0] = o.option;
            m_ActiveOptions[j][1] = o.classFlag;
            m_iOptionValues[j] = o.value;
        }
    m_byActiveCount[0] = static_cast<uint8_t>(count1);
    m_byActiveCount[1] = static_cast<uint8_t>(count2);
}

// Gives each slot the number of counted parts of its item's set, or 255 once the set is full; 0
// means no set or none counted. With fullCount 6, 4 parts give 4 and 5 parts give 255.
void CSItemOption::UpdateSlotSetStates(const SetCountEntry* buffer) {
    const ITEM* eq = g_HeroAttributes ? g_HeroAttributes->equipment : nullptr;
    for (int s = 0; s < kSlots; ++s) {
        m_iSlotSetStates[s] = 0;
        if (!eq || eq[s].type < 0) continue;
        const int set = GetSetNumber(eq[s].type, eq[s].setOption & 3);
        if (!set) continue;
        for (int b = 0; b < SET_COUNT_ENTRIES; ++b) {
            if (buffer[b].setNumber != set) continue;
            const int full = GetSetOption(set).fullCount - 1;
            m_iSlotSetStates[s] = buffer[b].count < full ? buffer[b].count : 255;
            break;
        }
    }
}

int CSItemOption::GetActiveSetSlot(int j) const {
    auto it = m_OptionSlots.find(static_cast<uint8_t>(j));
    return it == m_OptionSlots.end() ? -1 : it->second;
}

// The Apply methods mark the entries they use and skip marked ones, so an option takes effect once
// per calculation. A new calculation has to clear the marks first, or it finds nothing left to
// add.
void CSItemOption::ClearAppliedFlags() { std::memset(m_bApplied, 0, sizeof m_bApplied); }

// Adds the values of the unused entries with this stat id: id 169 picks option 3, as 3 + 166 =
// 169. The class flag is not looked at, and the sum is cut to 16 bits.
void CSItemOption::ApplySetOption(uint16_t* value, int statId) {
    int sum = 0;
    for (int j = 0; j < m_byActiveCount[0] + m_byActiveCount[1]; ++j) {
        if (m_bApplied[j] || m_ActiveOptions[j][0] + SET_STAT_ID_BASE != statId) continue;
        sum += m_iOptionValues[j];
        m_bApplied[j] = 1;
    }
    *value = U16(*value + sum);
}

// The percentages are summed before the one division, so they do not compound: 200 with entries of
// 5 and 10 becomes 200 + 200 * 15 / 100 = 230.
void CSItemOption::ApplySetOptionPercent(uint16_t* value, int statId) {
    int sum = 0;
    for (int j = 0; j < m_byActiveCount[0] + m_byActiveCount[1]; ++j) {
        if (m_bApplied[j] || m_ActiveOptions[j][0] + SET_STAT_ID_BASE != statId) continue;
        sum += m_iOptionValues[j];
        m_bApplied[j] = 1;
    }
    *value = U16(*value + *value * sum / 100);
}

// Adds a share of base for each matching entry with its class flag set, using the value of the
// last match for all of them. With base 250, two matches and a last value of 10 it adds 2 * 25 =
// 50.
void CSItemOption::ApplySetOptionPerCount(uint16_t* value, int base, int statId) {
    int count = 0, last = 0;
    for (int j = 0; j < m_byActiveCount[0] + m_byActiveCount[1]; ++j) {
        if (m_bApplied[j] || !m_ActiveOptions[j][1] || m_ActiveOptions[j][0] + SET_STAT_ID_BASE != statId) continue;
        ++count;
        last = m_iOptionValues[j];
        m_bApplied[j] = 1;
    }
    *value = U16(*value + count * (base * last / 100));
}

void CSItemOption::ApplySetOptionSpecial(int32_t* value, int skill) {
    if (!g_SkillInfo || skill < 0 || skill >= kMaxSkills) return;
    // The skill's kind is matched with option - 29 below, so kind 2 takes option 31. Entries
    // without the class flag do not count.
    const int kind = SkillInfoOf(skill).setOptionKind;
    int sum = 0;
    for (int j = 0; j < m_byActiveCount[0] + m_byActiveCount[1]; ++j) {
        const int option = m_ActiveOptions[j][0];
        if (m_bApplied[j] || option < 24 || option - 29 != kind || !m_ActiveOptions[j][1]) continue;
        sum += m_iOptionValues[j];
        m_bApplied[j] = 1;
    }
    *value += sum;
}

// Options 0 to 4 raise strength, agility, energy, vitality and command, in that order.
void CSItemOption::ApplyStatOptions(uint16_t* str, uint16_t* agi, uint16_t* ene, uint16_t* vit, uint16_t* cmd) {
    ApplySetOption(str, SET_STAT_ID_BASE + 0);
    ApplySetOption(agi, SET_STAT_ID_BASE + 1);
    ApplySetOption(ene, SET_STAT_ID_BASE + 2);
    ApplySetOption(vit, SET_STAT_ID_BASE + 3);
    ApplySetOption(cmd, SET_STAT_ID_BASE + 4);
}

// Bits 2 and 3 of the set byte: the bonus level; the kind's setStatKind: the stat it raises.
static void AddItemStatBonus(const ITEM& it, uint16_t* outs[4]) {
    if (it.type < 0 || it.type >= MAX_ITEM_TYPES || it.durability == 0 || !g_ItemInfo) return;
    // A set byte of 9 (binary 1001) holds tier 1 in its low two bits and bonus level 2 above them,
    // which is worth 2 * 5 = 10 points.
    const int level = (it.setOption >> 2) & 3;
    const int kind = g_ItemInfo[it.type].setStatKind;
    if (level && kind >= 1 && kind <= 4) *outs[kind - 1] = U16(*outs[kind - 1] + level * 5);
}

// Adds to the values passed in and leaves the applied marks alone, so options used since the last
// clearing are not added again. Command gains from set options only, as no item kind raises it.
void CSItemOption::AddSetStatBonuses(uint16_t* str, uint16_t* agi, uint16_t* ene, uint16_t* vit, uint16_t* cmd) {
    if (g_HeroAttributes) {
        uint16_t* outs[4] = {str, agi, ene, vit};
        for (const ITEM& it : g_HeroAttributes->equipment) AddItemStatBonus(it, outs);
    }
    ApplyStatOptions(str, agi, ene, vit, cmd);
}

void CSItemOption::ResetSetStatBonuses(uint16_t* str, uint16_t* agi, uint16_t* ene, uint16_t* vit, uint16_t* cmd) {
    *str = *agi = *ene = *vit = *cmd = 0;
    // Must come before the bonuses are added: marks left by an earlier calculation would hold back
    // the options while the stats have just been set to zero.
    ClearAppliedFlags();
    AddSetStatBonuses(str, agi, ene, vit, cmd);
}

// Counts the item bonuses only of parts whose strength, agility and energy requirements lie within
// the limits. The active set options are added whatever the limits, after the marks are cleared,
// and the sums go on top of the values passed in.
void CSItemOption::AddSetStatBonusesWithin(uint16_t* str, uint16_t* agi, uint16_t* ene, uint16_t* vit, uint16_t* cmd,
                                           int strLimit, int agiLimit, int eneLimit) {
    if (g_HeroAttributes) {
        uint16_t* outs[4] = {str, agi, ene, vit};
        for (const ITEM& it : g_HeroAttributes->equipment)
            if (it.requiredStrength <= strLimit && it.requiredAgility <= agiLimit && it.requiredEnergy <= eneLimit)
                AddItemStatBonus(it, outs);
    }
    ClearAppliedFlags();
    ApplyStatOptions(str, agi, ene, vit, cmd);
}

// Writes the set name with a trailing space, ready to stand before an item name. When it returns
// false, out is left untouched.
bool CSItemOption::GetSetItemName(char* out, size_t cap, int type, int setOption) const {
    const int set = GetSetNumber(type, setOption & 3);
    if (!set || !out || !cap) return false;
    std::snprintf(out, cap, "%s ", GetSetOption(set).name);
    return true;
}

bool CSItemOption::FindHandItemOption(int kind) const {
    if (!g_HeroAttributes) return false;
    const uint16_t wanted = kind == 0 ? 56 : 24;
    for (int s = 0; s < 2; ++s) {
        const ITEM& it = g_HeroAttributes->equipment[s];
        if (it.type < 0) continue;
        for (int i = 0; i < it.specialCount && i < 8; ++i)
            if (it.specialId[i] == wanted) return true;
    }
    return false;
}

// Resets the set names and the display state. The active list, its values and the applied marks
// stay; CheckItemSetOptions rebuilds the list.
void CSItemOption::ClearActiveOptions() {
    std::memset(m_SetNames, 0, sizeof m_SetNames);
    m_byShowList = m_byExplainedSet = m_byTooltipSet = m_byExtraCount = 0;
}

// True when the hero lacks the energy, or the command, for a skill. A skill number outside the
// table, or a missing table, counts as nothing lacking.
bool CSItemOption::IsSkillEnergyLacking(int skill, int energy, int command) const {
    if (!g_SkillInfo || skill < 0 || skill >= kMaxSkills) return false;
    const SkillInfo& info = SkillInfoOf(skill);
    // Widened to 64 bits before multiplying. For level 50 and factor 30 it is 1500: the need is 60
    // + 20 = 80, for base class 1 it is 60 + 10 = 70, and for skills 223 and 224 it is 45 + 20 =
    // 65.
    const int64_t levelFactor = int64_t{info.requiredLevel} * info.energyFactor;
    const bool baseClass1 = g_HeroAttributes && (g_HeroAttributes->classCode & 7) == 1;
    int64_t need;
    if (baseClass1)
        need = levelFactor * 4 / 100 + 10;
    else
        need = levelFactor * ((skill == 223 || skill == 224) ? 3 : 4) / 100 + 20;
    // These skills need no energy, whatever the formula gave. The command test further down still
    // applies to them.
    static const int kFree[] = {17,  18,  19,  20,  21,  22,  23,  24,  41,  42,  43,  44,  45,  46,  47,  48,  49,
                                51,  52,  55,  56,  57,  62,  67,  68,  69,  70,  71,  72,  73,  74,  76,  77,  78,
                                79,  150, 151, 152, 153, 232, 234, 235, 238, 337, 512, 516, 518, 520};
    for (int f : kFree)
        if (skill == f) need = 0;
    // Pairs of skill number and energy needed, which replace the formula's result.
    static const int kFixed[][2] = {{30, 30},  {31, 60},  {32, 90},  {33, 130}, {34, 170},
                                    {35, 210}, {36, 300}, {37, 500}, {60, 15}};
    for (const auto& f : kFixed)
        if (skill == f[0]) need = f[1];
    // A command below 1 skips this test, so a caller can ask about energy alone by passing 0.
    if (command >= 1 && command < info.requiredCommand) return true;
    return energy < need;
}

// Text numbers run on from 950 with a few exceptions: options 0 to 6 use 950 to 956, 8 to 20 use
// 957 to 969 because 7 has its own text, and 24 to 35 use 971 to 982.
bool CSItemOption::FormatSetOptionText(std::string& out, int option, int value) {
    int text;
    if (option < 0) return false;
    if (option <= 6) text = 950 + option;
    else if (option == 7) text = 632;
    else if (option <= 20) text = 949 + option;
    else if (option == 21) text = 970;
    else if (option == 22) text = 984;
    else if (option == 23) text = 983;
    else if (option <= 35) text = 947 + option;
    else return false;
    out = FormatTextNumber(g_TextTable.GetText(text), value);
    return true;
}

int CSItemOption::AppendSetItemTooltip(const ITEM* item, int line) const {
    if (!item || item->type < 0 || item->type >= MAX_ITEM_TYPES || !g_ItemInfo) return line;
    const int level = (item->setOption >> 2) & 3;
    const int kind = g_ItemInfo[item->type].setStatKind;
    if (level == 0 || kind < 1 || kind > 4) return line;
    // Shows the amount that AddItemStatBonus adds, with the texts of options 0 to 3; the factor 5
    // has to stay the same in both places.
    PutTooltipLine(&line, FormatTextNumber(g_TextTable.GetText(950 + kind - 1), level * 5), 1);
    const int t = item->type;
    if (t == 6664 || t == 6665 || t == 6668 || t == 6669 || (t >= 6677 && t <= 6683))
        PutTooltipLine(&line, g_TextTable.Get(1165), 1);
    return line;
}

// Compares the distinct item types worn under the set's name with the places the type table gives
// the set. Durability and requirements play no part, unlike in CountEquipment.
bool CSItemOption::IsFullSetWorn(const ITEM* item) const {
    if (!item || !g_HeroAttributes) return false;
    const int set = GetSetNumber(item->type, item->setOption & 3);
    if (!set) return false;
    const char* name = GetSetOption(set).name;
    int distinct = 0;
    int seen[kSlots];
    for (const ITEM& e : g_HeroAttributes->equipment) {
        const int s = GetSetNumber(e.type, e.setOption & 3);
        if (!s || std::strcmp(GetSetOption(s).name, name) != 0) continue;
        bool again = false;
        // A type worn twice, such as two equal rings, fills one place of the set.
        for (int i = 0; i < distinct; ++i) again |= seen[i] == e.type;
        if (!again) seen[distinct++] = e.type;
    }
    int places = 0;
    // A type row adds one place for each of its two tiers that names this set.
    for (const ItemSetTypeRecord& r : m_SetTypes) places += (r.setNumber[0] == set) + (r.setNumber[1] == set);
    return distinct == places;
}

int CSItemOption::SetStateOfItem(const ITEM* item) const {
    if (!item || !g_HeroAttributes) return 0;
    // Compared by address, not by type: only the very item in the slot is a worn one, while an
    // equal item elsewhere goes through the search below.
    for (int s = 0; s < kSlots; ++s)
        if (item == &g_HeroAttributes->equipment[s]) return m_iSlotSetStates[s];
    // An item in the inventory or a shop shows the state its set has on the hero: that of the slot
    // where a part of the same set is worn; a set of which nothing is worn has state 0.
    const int set = GetSetNumber(item->type, item->setOption & 3);
    if (!set) return 0;
    for (int s = 0; s < kSlots; ++s) {
        const ITEM& worn = g_HeroAttributes->equipment[s];
        if (worn.type >= 0 && GetSetNumber(worn.type, worn.setOption & 3) == set) return m_iSlotSetStates[s];
    }
    return 0;
}

// Lists the options of the item's set and lights those in effect. It depends on the list and slot
// states left by CheckItemSetOptions; an item without a set adds no lines.
int CSItemOption::BuildSetOptionTooltip(const ITEM* item, int line, bool isEquipped) {
    if (!item || item->type == 0) return line;
    const int tier = item->setOption & 3;
    const int set = GetSetNumber(item->type, tier);
    if (!set) return line;
    const ItemSetOptionRecord& rec = GetSetOption(set);
    if (rec.fullCount == SET_NONE) return line;
    m_byTooltipSet = static_cast<uint8_t>(set);

    const int active = m_byActiveCount[0] + m_byActiveCount[1];
    int first = SET_NONE;
    // Finds where this set's entries begin in the active list; first stays 255 when the set has
    // none.
    for (int j = 0; j < active && first == SET_NONE; ++j) {
        auto slot = m_SetSlotNames.find(GetActiveSetSlot(j));
        if (slot != m_SetSlotNames.end() && slot->second == rec.name) first = j;
    }
    const bool fullWorn = IsFullSetWorn(item);
    int grade = first != SET_NONE ? std::abs(active - m_byExtraCount) : 0;
    if (fullWorn) grade = 13;

    PutTooltipLine(&line, "\n", 0);
    PutTooltipLine(&line, g_TextTable.Get(1089) + " " + g_TextTable.Get(159), 3);
    PutTooltipLine(&line, "\n", 0);
    PutTooltipLine(&line, "\n", 0);

    // A state of 4 parts lights steps with k below 3, that is, three steps. State 255 puts no
    // bound on the 13 rows, and state 0 gives -1, which lights nothing.
    const int limit = SetStateOfItem(item) - 1;

    auto optionLine = [&](int k, uint8_t option, uint8_t value, bool isFirst, int stepGrade) {
        std::string text;
        if (option == SET_NONE || !FormatSetOptionText(text, option, value)) return;
        // A line is lit when it equals the active entry at first, which then moves on, so an
        // option refused for the hero's class stays unlit and uses up no entry. The test first <
        // active must precede the array access, as first can be 255.
        const bool on = stepGrade != SET_NONE && stepGrade != 0 && first < active &&
                        m_ActiveOptions[first][0] == option && k < limit && (!isFirst || isEquipped);
        if (on) ++first;
        PutTooltipLine(&line, text, on ? 1 : 10);
    };
    for (int k = 0; k < 13; ++k) {
        if (k < 6) {
            optionLine(k, rec.stepOptions[2 * k], rec.stepValues[2 * k], true, grade);
            optionLine(k, rec.stepOptions[2 * k + 1], rec.stepValues[2 * k + 1], false, grade);
        } else if (k < 8) {
            optionLine(k, rec.singleOptions[k - 6], rec.singleValues[k - 6], tier == 1, grade);
        } else {
            // The grade passed here lets full-set lines light up only while the whole set is worn.
            optionLine(k, rec.fullOptions[k - 8], rec.fullValues[k - 8], tier == 1, fullWorn ? 13 : SET_NONE);
        }
    }
    PutTooltipLine(&line, "\n", 0);
    PutTooltipLine(&line, "\n", 0);
    return line;
}

// The text must equal "/" plus a set name exactly, with the same case. A slash text that names no
// set clears the explained set.
void CSItemOption::FindSetByCommand(const char* text) {
    if (!text || text[0] != '/') return;
    for (int i = 0; i < SET_OPTION_RECORDS; ++i) {
        const ItemSetOptionRecord& rec = m_SetOptions[i];
        if (rec.fullCount == SET_NONE) continue;
        m_byExplainedSet = 0;
        if (std::string("/") + rec.name != text) continue;
        HideWindow(kItemExplanationWindow);
        HideWindow(kHelpWindow);
        ShowWindow(kSetExplanationWindow);
        // Stored as index + 1 so that 0 can mean no set; BuildSetInfoText takes the 1 off again.
        m_byExplainedSet = static_cast<uint8_t>(i + 1);
        break;
    }
}

// Lists every option of the explained set in record order, whatever the hero's class or worn
// parts.
bool CSItemOption::BuildSetInfoText() {
    if (!m_byExplainedSet) return false;
    for (int i = 0; i < 30 && i < MAX_TOOLTIP_LINES; ++i) g_TooltipText[i][0] = 0;
    for (int i = 0; i < 20 && i < MAX_TOOLTIP_LINES; ++i) g_TooltipColor[i] = 0;
    const ItemSetOptionRecord& rec = GetSetOption(m_byExplainedSet - 1);
    if (rec.fullCount == SET_NONE) {
        m_byExplainedSet = 0;
        return false;
    }
    int line = 0;
    PutTooltipLine(&line, "\n", 0);
    PutTooltipLine(&line, std::string(rec.name) + " " + g_TextTable.Get(1089) + " " + g_TextTable.Get(159), 3);
    PutTooltipLine(&line, "\n", 0);
    PutTooltipLine(&line, "\n", 0);
    auto add = [&](uint8_t option, uint8_t value) {
        std::string text;
        if (option != SET_NONE && FormatSetOptionText(text, option, value)) PutTooltipLine(&line, text, 1);
    };
    for (int k = 0; k < 12; ++k) add(rec.stepOptions[k], rec.stepValues[k]);
    for (int k = 0; k < 2; ++k) add(rec.singleOptions[k], rec.singleValues[k]);
    for (int k = 0; k < 5; ++k) add(rec.fullOptions[k], rec.fullValues[k]);
    PutTooltipLine(&line, "\n", 0);
    PutTooltipLine(&line, "\n", 0);
    RenderTooltipBox(0, 0, line, 0, 3, 0, 1);
    return true;
}

// The request flag is cleared after drawing, so the caller has to set it again for each drawing.
// With no active options it returns early and the request stays.
void CSItemOption::RenderSetOptionList(int x, int y) {
    const int active = m_byActiveCount[0] + m_byActiveCount[1];
    if (!m_byShowList || active == 0) return;
    int line = 0;
    for (int i = 0; i < 3; ++i) PutTooltipLine(&line, "\n", 0);
    int previousSlot = -1;
    for (int j = 0; j < active; ++j) {
        const int slot = GetActiveSetSlot(j);
        // A heading is written when the set slot changes from the entry before. This relies on the
        // entries of a set lying next to each other within a tier; a set that turns up again later
        // gets a second heading.
        if (slot != previousSlot) {
            auto name = m_SetSlotNames.find(slot);
            const std::string setName = name == m_SetSlotNames.end() ? std::string() : name->second;
            PutTooltipLine(&line, setName + " " + g_TextTable.Get(1089), 3, 1);
        }
        previousSlot = slot;
        std::string text;
        if (FormatSetOptionText(text, m_ActiveOptions[j][0], m_iOptionValues[j])) PutTooltipLine(&line, text, 1);
    }
    RenderTooltipBox(x + 95, y + 40, line, 120, 3, 0, 1);
    m_byShowList = 0;
}
