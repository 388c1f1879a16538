// Item add-options: the 16-byte record per item type of ItemAddOption.bmd and its option texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t ADD_OPTION_RECORD_FILE_SIZE = 16;

struct ItemAddOptionRecord {
    uint8_t primaryKind;
    uint8_t unused1;
    uint16_t primaryValue;
    uint8_t option1Kind;
    uint8_t unused5;
    uint16_t option1Value;
    uint8_t option2Kind;
    uint8_t unused9;
    uint16_t option2Value;
    int32_t time;
};

class ItemAddOptioninfo {
public:
    ItemAddOptioninfo();
    virtual ~ItemAddOptioninfo() = default;

    // Records from the file's bytes (one XOR over the whole block); the file loader's body.
    void LoadFromBytes(const uint8_t* data, size_t size);
    // The record of an item type; the spare empty record for a type outside the table.
    const ItemAddOptionRecord& GetOption(int type) const;
    void BuildOptionText(std::vector<std::string>& lines, int type) const;

private:
    ItemAddOptionRecord m_Records[8192 + 1];
};

class CItemManager {
public:
    virtual ~CItemManager() = default;
};

// Allocates the table and loads "Data\Local\ItemAddOption.bmd".
ItemAddOptioninfo* CreateItemAddOptionInfo();
extern ItemAddOptioninfo* g_pItemAddOptioninfo;

// Primary value of a type's add-option record; 0 while the table is not made.
int GetAddOptionValue(int type);

void ReadAddOptionRecord(const uint8_t* bytes, ItemAddOptionRecord* out);
void WriteAddOptionRecord(const ItemAddOptionRecord& in, uint8_t* bytes);
