// The buff description table of Data/Local/BuffEffect.bmd: one BuffInfo per buff number.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

constexpr size_t BUFF_RECORD_SIZE = 158;
constexpr int BUFF_NUMBER_LIMIT = 206;  // numbers from here on are unknown whatever the file holds
constexpr uint8_t BUFF_KIND_HIDDEN = 2;  // neither applied nor shown
extern const char* const BUFF_EFFECT_FILE;

class BuffInfo {
public:
    BuffInfo();
    virtual ~BuffInfo() = default;

    int16_t m_sBuffIndex;
    uint8_t m_byCategory;
    uint8_t m_byItemGroup;  // 255: no item grants it
    uint8_t m_byItemIndex;
    char m_szName[50];
    uint8_t m_byKind;  // 0 and 1 listed by the buff window, 2 hidden
    uint8_t m_byStored56;
    uint8_t m_byStored57;
    char m_szDescription[100];
    std::list<std::string> m_Lines;

    int GetItemType() const { return m_byItemGroup * 512 + m_byItemIndex; }
};

// A 158-byte plain (descrambled) record to its description (lines not cut) and back.
void ReadBuffRecord(const uint8_t* bytes, BuffInfo& out);
void WriteBuffRecord(const BuffInfo& in, uint8_t* bytes);

class BuffScriptLoader {
public:
    // Builds the empty table, then loads BUFF_EFFECT_FILE unless told not to.
    explicit BuffScriptLoader(bool loadFile = true);
    virtual ~BuffScriptLoader() = default;

    bool Load(const char* path);
    // The file's bytes already in memory; false (table left empty) when they fail the checks.
    bool LoadFromBytes(const uint8_t* data, size_t size);
    BuffInfo GetBuffInfo(int32_t number) const;
    uint8_t GetBuffKind(int32_t number) const;
    // Category of the first buff, ascending, granted by the item type; -1 when none.
    int FindBuffByItem(int itemType) const;
    const std::map<int32_t, BuffInfo>& Entries() const { return m_Infos; }

private:
    std::map<int32_t, BuffInfo> m_Infos;
};

std::shared_ptr<BuffScriptLoader> MakeBuffScriptLoader();

// Appends the '/'-separated lines of a 100-byte description.
void SplitBuffDescription(const char* description, std::list<std::string>& lines);
