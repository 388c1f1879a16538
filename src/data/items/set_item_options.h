// Set item options: the set tables of ItemSetType.bmd and ItemSetOption.bmd and the active set options.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "core/singleton.h"

struct ITEM;

constexpr int SET_TYPE_RECORDS = 8192;
constexpr size_t SET_TYPE_RECORD_FILE_SIZE = 4;
constexpr size_t SET_TYPE_FILE_BLOCK = SET_TYPE_RECORDS * SET_TYPE_RECORD_FILE_SIZE;  // 32768
constexpr int SET_OPTION_RECORDS = 64;
constexpr size_t SET_OPTION_RECORD_FILE_SIZE = 110;
constexpr size_t SET_OPTION_FILE_BLOCK = SET_OPTION_RECORDS * SET_OPTION_RECORD_FILE_SIZE;  // 7040
constexpr int MAX_ACTIVE_SET_OPTIONS = 16;
constexpr int SET_COUNT_ENTRIES = 10;
constexpr uint8_t SET_NONE = 255;
constexpr int SET_STAT_ID_BASE = 166;  // option number + 166 is the stat id callers name

struct ItemSetTypeRecord {
    uint8_t setNumber[2];  // tier 1 and tier 2; 0 or 255 no set
    uint8_t unused[2];
};

struct ItemSetOptionRecord {
    char name[32];
    uint8_t unused32[32];
    uint8_t stepOptions[12];  // steps 1 to 6, first and second
    uint8_t stepValues[12];
    uint8_t singleOptions[2];  // steps 7 and 8
    uint8_t singleValues[2];
    uint8_t fullCount;  // full set at count - 1 worn parts; 255 no set
    uint8_t fullOptions[5];
    uint8_t fullValues[5];
    uint8_t classes[7];  // per base class: 0 no, 1 yes, 2 after the second-class change
};

void ReadSetOptionRecord(const uint8_t* bytes, ItemSetOptionRecord* out);
void WriteSetOptionRecord(const ItemSetOptionRecord& in, uint8_t* bytes);

// One entry of the set-count buffer: set number (0 = free), parts counted, tier index 0 or 1.
struct SetCountEntry {
    uint8_t setNumber;
    uint8_t count;
    uint8_t tier;
};

class CSItemOption : public Singleton<CSItemOption> {
public:
    CSItemOption();
    static CSItemOption* GetInstance();

    bool Load();
    bool OpenItemSetType(const char* fileName);
    bool OpenItemSetOption(const char* fileName);
    // The loaders' bodies over a file's bytes; false when the set-type checksum does not match.
    bool LoadSetTypeFromBytes(const uint8_t* data, size_t size);
    void LoadSetOptionFromBytes(const uint8_t* data, size_t size);

    const ItemSetTypeRecord& GetSetType(int type) const;
    const ItemSetOptionRecord& GetSetOption(int set) const;
    // The set number of an item type in tier 1 or 2; 0 for anything else.
    int GetSetNumber(int type, int tier) const;

    void CheckItemSetOptions();
    void CalculateSetOptions(const SetCountEntry* buffer);
    void UpdateSlotSetStates(const SetCountEntry* buffer);
    void AddSetItem(SetCountEntry* buffer, int type, int setOption) const;

    void ClearAppliedFlags();
    void ResetSetStatBonuses(uint16_t* str, uint16_t* agi, uint16_t* ene, uint16_t* vit, uint16_t* cmd);
    void AddSetStatBonuses(uint16_t* str, uint16_t* agi, uint16_t* ene, uint16_t* vit, uint16_t* cmd);
    void AddSetStatBonusesWithin(uint16_t* str, uint16_t* agi, uint16_t* ene, uint16_t* vit, uint16_t* cmd,
                                 int strLimit, int agiLimit, int eneLimit);
    void ApplySetOption(uint16_t* value, int statId);
    void ApplySetOptionPercent(uint16_t* value, int statId);
    void ApplySetOptionPerCount(uint16_t* value, int base, int statId);
    void ApplySetOptionSpecial(int32_t* value, int skill);

    bool GetSetItemName(char* out, size_t cap, int type, int setOption) const;
    bool FindHandItemOption(int kind) const;
    void ClearActiveOptions();
    bool IsSkillEnergyLacking(int skill, int energy, int command) const;
    // The text of an option number with its value; false (out unchanged) above 35.
    static bool FormatSetOptionText(std::string& out, int option, int value);

    // Tooltip lines written into the tooltip line buffer from line on; each returns the next free line.
    int AppendSetItemTooltip(const ITEM* item, int line) const;
    int BuildSetOptionTooltip(const ITEM* item, int line, bool isEquipped);
    bool IsFullSetWorn(const ITEM* item) const;
    // The slot set state that limits the item's active tooltip lines: a worn item's own slot; for an
    // item elsewhere the slot of a worn part of its set (0 when none is worn).
    int SetStateOfItem(const ITEM* item) const;
    // The "/" chat command naming a set: opens the set explanation window for it.
    void FindSetByCommand(const char* text);
    // The explained set's lines (set name, every option) drawn in the tooltip box; false when no set
    // is explained.
    bool BuildSetInfoText();
    // The inventory's list of the active set options beside (x, y), once per request of the list.
    void RenderSetOptionList(int x, int y);
    int GetExplainedSet() const { return m_byExplainedSet; }
    void ClearSelectedSet() { m_byExplainedSet = 0; }

    void SetShowSetOptions(bool flag) { m_byShowList = flag ? 1 : 0; }
    bool IsShowingSetOptions() const { return m_byShowList != 0; }
    int GetActiveOptionCount() const { return m_byActiveCount[0]; }
    int GetActiveExtraOptionCount() const { return m_byActiveCount[1]; }
    int GetExtraCount() const { return m_byExtraCount; }
    // The hero's own full-set flag lives on its record, where the renderer reads it.
    bool IsHeroFullSet() const;
    // Active entry j: option number, class flag and value.
    int GetActiveOption(int j) const { return InActive(j) ? m_ActiveOptions[j][0] : SET_NONE; }
    int GetActiveClassFlag(int j) const { return InActive(j) ? m_ActiveOptions[j][1] : 0; }
    int GetActiveValue(int j) const { return InActive(j) ? m_iOptionValues[j] : 0; }
    // Set slot of active entry j, -1 when none.
    int GetActiveSetSlot(int j) const;
    const char* GetSetName(int slot) const { return slot == 0 || slot == 1 ? m_SetNames[slot] : ""; }
    int GetSlotSetState(int slot) const { return slot >= 0 && slot < 12 ? m_iSlotSetStates[slot] : 0; }

private:
    bool InActive(int j) const { return j >= 0 && j < m_byActiveCount[0] + m_byActiveCount[1]; }
    void ApplyStatOptions(uint16_t* str, uint16_t* agi, uint16_t* ene, uint16_t* vit, uint16_t* cmd);
    void CountEquipment(SetCountEntry* buffer, bool checkRequirements, int S, int A, int E, int C, int level);

    ItemSetTypeRecord m_SetTypes[SET_TYPE_RECORDS];
    ItemSetOptionRecord m_SetOptions[SET_OPTION_RECORDS];
    uint8_t m_byShowList = 0;
    uint8_t m_byExplainedSet = 0;
    uint8_t m_byTooltipSet = 0;
    uint8_t m_byExtraCount = 0;
    char m_SetNames[2][32] = {};
    std::map<int, std::string> m_SetSlotNames;
    std::map<uint8_t, int> m_OptionSlots;
    uint8_t m_byActiveCount[2] = {};
    uint8_t m_ActiveOptions[MAX_ACTIVE_SET_OPTIONS][2] = {};
    uint8_t m_bApplied[MAX_ACTIVE_SET_OPTIONS] = {};
    int32_t m_iOptionValues[MAX_ACTIVE_SET_OPTIONS] = {};
    int32_t m_iSlotSetStates[12] = {};
};
