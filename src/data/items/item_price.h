// The item price list of ItemPrice.txt: override prices by item type, level and option.
#pragma once
#include <cstdint>
#include <vector>

struct ITEM;
class CMemScript;

struct ItemPriceEntry {
    int32_t type;
    int32_t level;   // -1 any
    int32_t option;  // -1 any
    int32_t price;
};

class CItemPrice {
public:
    CItemPrice() = default;
    virtual ~CItemPrice() = default;

    static CItemPrice* GetInstance();

    // Reads the list from a script that is open; a time-out keeps what was read.
    void Load(CMemScript& script);
    // Reads the list of the file; one that cannot be read shows a box that names it and leaves no entries.
    void LoadFile(const char* path);
    bool FindPrice(const ITEM* item, int64_t* sellPrice, int64_t* buyPrice) const;
    const std::vector<ItemPriceEntry>& Entries() const { return m_Entries; }

private:
    std::vector<ItemPriceEntry> m_Entries;
};
