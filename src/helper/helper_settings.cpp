// The helper's settings: their defaults and their 256-byte server record.
#include <cstring>

#include "core/debug_console.h"
#include "data/text_table.h"
#include "helper/new_ui_helper.h"
#include "net/packet_builder.h"
#include "ui/windows/hud/system_log_window.h"

namespace {
constexpr int kPickNamesOffset = 64;
// As the record's first byte this means that no settings are stored. PackSettings can't produce
// it, as it leaves the lowest three bits of that byte 0.
constexpr uint8_t kNoSettings = 0xFF;

// Stores the low 16 bits, low byte first: 300 becomes 2C 01. Values from 0 to 65535 come back
// unchanged through GetWord.
void PutWord(uint8_t* record, int offset, int32_t value) {
    record[offset] = static_cast<uint8_t>(value);
    record[offset + 1] = static_cast<uint8_t>(value >> 8);
}

int32_t GetWord(const uint8_t* record, int offset) { return record[offset] | (record[offset + 1] << 8); }

// A range nibble outside 1..8 falls back to its default.
int32_t RangeOr(int nibble, int fallback) { return nibble >= 1 && nibble <= 8 ? nibble : fallback; }

// A percentage travels in tens; above 100 it falls back to half.
uint8_t PercentOf(int nibble) { return static_cast<uint8_t>(nibble * 10 > 100 ? 50 : nibble * 10); }

// The option word's single-bit flags, by bit.
struct FlagBit {
    int bit;
    // A pointer to a member lets PackSettings and UnpackSettings run over the same table, so a
    // flag can't be written to one bit and read from another.
    uint8_t CNewUIHelper::*flag;
};
// Bits 11 to 20 belong to the two activation skills and bits 24 and 25 to the pet command, so a
// new flag must stay off them; 29 to 31 are free.
constexpr FlagBit kFlagBits[] = {
    {0, &CNewUIHelper::m_bAutoPotion},     {1, &CNewUIHelper::m_bAutoHeal},
    {2, &CNewUIHelper::m_bDrainLife},      {3, &CNewUIHelper::m_bLongRangeCounter},
    {4, &CNewUIHelper::m_bReturnToStart},  {5, &CNewUIHelper::m_bCombo},
    {6, &CNewUIHelper::m_bParty},          {7, &CNewUIHelper::m_bPartyHeal},
    {8, &CNewUIHelper::m_bPartyBuff},      {9, &CNewUIHelper::m_bUsePet},
    {10, &CNewUIHelper::m_bAutoBuff},      {21, &CNewUIHelper::m_bAutoRepair},
    {22, &CNewUIHelper::m_bPickAll},       {23, &CNewUIHelper::m_bPickSelected},
    {26, &CNewUIHelper::m_bPartyNoAutoAnswer}, {27, &CNewUIHelper::m_bPartyAutoAccept},
    {28, &CNewUIHelper::m_bSpareOption},
};
// Byte 0's item-kind flags, by bit.
constexpr FlagBit kPickBits[] = {
    {3, &CNewUIHelper::m_bPickJewel}, {4, &CNewUIHelper::m_bPickSetItem}, {5, &CNewUIHelper::m_bPickExcellent},
    {6, &CNewUIHelper::m_bPickMoney}, {7, &CNewUIHelper::m_bPickNamed},
};
// The first option bit of each activation skill slot.
constexpr int kActivationBits[2] = {11, 16};
}  // namespace

// The hunting range 6, the pick range 8 and the percentages of 50 are also what UnpackSettings
// falls back to, so change them in both places.
void CNewUIHelper::ResetSettings() {
    m_iHuntingRange = 6;
    m_bAutoPotion = 1;
    m_byPotionPercent = 50;
    m_bAutoHeal = 0;
    m_byHealPercent = 50;
    m_bDrainLife = 0;
    m_byDrainLifePercent = 50;
    m_bLongRangeCounter = 0;
    m_bReturnToStart = 1;
    // 0 here would keep UseSkill and PickUpItem from walking the hero.
    m_iMaxSecondsAway = 4;
    m_iBasicSkill = -1;
    // Skill 0 marks an activation slot as unused, so zeroed slots are skipped by
    // UseActivationSkill.
    std::memset(m_ActivationSkill, 0, sizeof(m_ActivationSkill));
    m_bCombo = 0;
    m_bParty = 0;
    m_bPartyHeal = 0;
    m_byPartyHealPercent = 50;
    m_bPartyBuff = 1;
    m_iPartyBuffInterval = 7;
    m_bUsePet = 0;
    m_iPetCommand = 0;
    m_bAutoBuff = 0;
    for (int i = 0; i < HELPER_BUFF_SKILLS; ++i) m_iBuffSkill[i] = m_iPartyBuffSkill[i] = 0;
    m_iPickRange = 8;
    m_bAutoRepair = 0;
    m_bPickAll = 0;
    m_bPickSelected = 1;
    m_bPickJewel = m_bPickSetItem = m_bPickExcellent = m_bPickMoney = m_bPickNamed = 1;
    for (std::string& name : m_strPickName) name.clear();
    m_bPartyNoAutoAnswer = 0;
    m_bPartyAutoAccept = 0;
    m_bSpareOption = 0;
    // -1 tells ChooseTarget that no hold time is running; it stamps the time on its next call.
    m_dwTargetTime = -1;
}

// Fills all HELPER_SETTINGS_RECORD_SIZE bytes, which record must have room for. UnpackSettings
// reads the same offsets, so the two must change together.
bool CNewUIHelper::PackSettings(uint8_t* record) const {
    // The flags below are added with OR, and short names leave the rest of their field untouched,
    // so both need the zeros set here.
    std::memset(record, 0, HELPER_SETTINGS_RECORD_SIZE);
    for (const FlagBit& f : kPickBits) record[0] |= static_cast<uint8_t>((this->*f.flag & 1) << f.bit);
    // Hunting range in the low half, pick range in the high half: 6 and 8 give 0x86.
    record[1] = static_cast<uint8_t>((m_iHuntingRange & 0x0F) | ((m_iPickRange & 0x0F) << 4));
    PutWord(record, 2, m_iMaxSecondsAway);
    PutWord(record, 4, m_iBasicSkill);
    PutWord(record, 6, m_ActivationSkill[0].skill);
    PutWord(record, 8, m_ActivationSkill[0].delay);
    PutWord(record, 10, m_ActivationSkill[1].skill);
    PutWord(record, 12, m_ActivationSkill[1].delay);
    PutWord(record, 14, m_iPartyBuffInterval);
    // Three words fit here, in bytes 16 to 21, before the percentages at 22.
    for (int i = 0; i < HELPER_BUFF_SKILLS; ++i) PutWord(record, 16 + 2 * i, m_iBuffSkill[i]);
    const int tens[4] = {m_byPotionPercent / 10, m_byHealPercent / 10, m_byDrainLifePercent / 10,
                         m_byPartyHealPercent / 10};
    int percents = 0;
    // Each percentage travels as tens in four bits, the potion's lowest: four times 50 gives
    // 0x5555. The ones digit is lost, so 55 comes back as 50.
    for (int i = 0; i < 4; ++i) percents |= (tens[i] & 0x0F) << (4 * i);
    PutWord(record, 22, percents);
    uint32_t options = 0;
    for (const FlagBit& f : kFlagBits) options |= static_cast<uint32_t>(this->*f.flag & 1) << f.bit;
    for (int i = 0; i < 2; ++i) {
        const ActivationSkill& a = m_ActivationSkill[i];
        // Each activation skill takes five bits from here: delay, condition, source, and two for
        // the count. The first slot fills 11 to 15, the second 16 to 20.
        const int bit = kActivationBits[i];
        options |= static_cast<uint32_t>(a.useByDelay & 1) << bit;
        options |= static_cast<uint32_t>(a.useByCondition & 1) << (bit + 1);
        options |= static_cast<uint32_t>(a.conditionSource & 1) << (bit + 2);
        options |= static_cast<uint32_t>(a.conditionCount & 3) << (bit + 3);
    }
    options |= static_cast<uint32_t>(m_iPetCommand & 3) << 24;
    // Low byte first, into bytes 24 to 27; the bytes from 28 up to the names at 64 stay zero.
    for (int i = 0; i < 4; ++i) record[24 + i] = static_cast<uint8_t>(options >> (8 * i));
    for (int i = 0; i < HELPER_PICK_NAMES; ++i) {
        const std::string& name = m_strPickName[i];
        // A longer name is cut to the field. One that fills it has no closing zero, which is why
        // UnpackSettings reads it with strnlen.
        const size_t length = name.size() < HELPER_PICK_NAME_SIZE ? name.size() : HELPER_PICK_NAME_SIZE;
        std::memcpy(record + kPickNamesOffset + HELPER_PICK_NAME_SIZE * i, name.data(), length);
        CvaskConsoleDebug::GetInstance()->Write(3, "ItemList:%s", name.substr(0, length).c_str());
    }
    return true;
}

// Replaces the settings with those of a server record. When the first byte says nothing is stored
// it returns before touching a field, so the current settings stay in force.
void CNewUIHelper::UnpackSettings(const uint8_t* record) {
    if (record[0] == kNoSettings) return;
    for (const FlagBit& f : kPickBits) this->*f.flag = (record[0] >> f.bit) & 1;
    // An empty nibble gives the default instead of a range of 0, which would leave the hero with
    // hardly anything in reach.
    m_iHuntingRange = RangeOr(record[1] & 0x0F, 6);
    m_iPickRange = RangeOr(record[1] >> 4, 8);
    m_iMaxSecondsAway = GetWord(record, 2);
    m_iBasicSkill = GetWord(record, 4);
    m_ActivationSkill[0].skill = GetWord(record, 6);
    m_ActivationSkill[0].delay = GetWord(record, 8);
    m_ActivationSkill[1].skill = GetWord(record, 10);
    m_ActivationSkill[1].delay = GetWord(record, 12);
    m_iPartyBuffInterval = GetWord(record, 14);
    for (int i = 0; i < HELPER_BUFF_SKILLS; ++i) m_iBuffSkill[i] = GetWord(record, 16 + 2 * i);
    const int percents = GetWord(record, 22);
    // Nibble 5 gives 50 and 10 gives 100; 11 to 15 can't come from a percentage up to 100 and give
    // 50.
    m_byPotionPercent = PercentOf(percents & 0x0F);
    m_byHealPercent = PercentOf((percents >> 4) & 0x0F);
    m_byDrainLifePercent = PercentOf((percents >> 8) & 0x0F);
    m_byPartyHealPercent = PercentOf((percents >> 12) & 0x0F);
    uint32_t options = 0;
    // The cast comes before the shift because a plain int would overflow when the fourth byte is
    // shifted by 24.
    for (int i = 0; i < 4; ++i) options |= static_cast<uint32_t>(record[24 + i]) << (8 * i);
    for (const FlagBit& f : kFlagBits) this->*f.flag = (options >> f.bit) & 1;
    for (int i = 0; i < 2; ++i) {
        ActivationSkill& a = m_ActivationSkill[i];
        const int bit = kActivationBits[i];
        a.useByDelay = (options >> bit) & 1;
        a.useByCondition = (options >> (bit + 1)) & 1;
        a.conditionSource = (options >> (bit + 2)) & 1;
        a.conditionCount = (options >> (bit + 3)) & 3;
    }
    m_iPetCommand = (options >> 24) & 3;
    // A name ends at its first zero: what follows it is padding, not more of the name.
    for (int i = 0; i < HELPER_PICK_NAMES; ++i) {
        const char* field = reinterpret_cast<const char*>(record + kPickNamesOffset + HELPER_PICK_NAME_SIZE * i);
        // strnlen stops at the field's end, so a name that fills it doesn't run on into the next
        // one.
        m_strPickName[i].assign(field, strnlen(field, HELPER_PICK_NAME_SIZE));
    }
}

// Sends one zero byte and then the whole packed record under code 0xAE. The system log line
// follows as soon as Send returns; no answer is awaited.
void CNewUIHelper::SendSettings() const {
    uint8_t record[HELPER_SETTINGS_RECORD_SIZE];
    PackSettings(record);
    CStreamPacketEngine engine;
    engine.Init(0xC2, 0xAE);
    engine.AddByte(0x00);
    engine.AddData(record, sizeof(record), true);
    CvaskConsoleDebug::GetInstance()->Write(1, "0xAE [SendSettings]");
    engine.Send(false, false);
    GetNewUISystemLogWindow()->AddText(g_TextTable.GetText(3580), 3);
}
