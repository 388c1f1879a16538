// The item instance record, the manager that makes and frees instances, and the jewel lookups: the data
// rules and the inventory windows both use them.
#pragma once
#include <cstdint>
#include <vector>

// One item instance; everything beyond type and option bytes is derived from its kind.
struct ITEM {
    int16_t type;          // -1 none
    uint32_t levelOption;  // low byte: bits 0-1 add-option level, 2 luck, 3-6 level, 7 skill
    uint8_t equipKind;
    uint8_t twoHanded;
    uint16_t minDamage;
    uint16_t maxDamage;
    uint8_t defenseRate;
    uint16_t defense;
    uint16_t magicDefense;
    uint8_t magicPower;
    int8_t attackSpeed;
    uint16_t walkSpeed;
    uint8_t durability;
    uint8_t excellent;
    uint8_t setOption;
    uint16_t requiredStrength;
    uint16_t requiredAgility;
    uint16_t requiredEnergy;
    uint16_t requiredVitality;
    uint16_t requiredCommand;
    uint16_t requiredLevel;
    uint8_t specialCount;
    uint16_t specialId[8];
    uint8_t specialValue[8];
    uint16_t harmonyKind;
    uint16_t harmonyLevel;
    uint8_t socketCount;      // 0 to 5
    uint8_t socketOption[5];  // option index into the socket options, 255 = empty socket
    uint8_t socketLevel[5];   // 1 to 5
    uint8_t socketBonus;      // index into the socket bonus options, 255 = none
    uint8_t addOption;        // 1: the item carries its kind's add-option
    uint8_t periodItem;       // 1: the item has an end date
    uint8_t expired;          // 1: its end date has passed
    uint32_t endTime;         // the end date, seconds since 1970 (0 none)
    uint8_t posX;             // grid cell (an equipped item: its slot, with posY 1)
    uint8_t posY;
    uint32_t refCount;  // CNewUIItemMng frees the item when it falls to 0
};

constexpr int ITEM_WIRE_SIZE = 12;

// Makes and frees ITEM instances (least form: the wire fields and the derived attributes).
class CNewUIItemMng {
public:
    // The one manager of the run; the window owner hands out this one too.
    static CNewUIItemMng* GetInstance();
    // A new item from a 12-byte wire item, reference count 1.
    ITEM* CreateItem(const uint8_t* bytes);
    // The step after the wire bytes are split; sockets may be null (then the item has none).
    ITEM* CreateItemFromValues(int group, int index, uint8_t levelByte, uint8_t durability, uint8_t excellentByte,
                               uint8_t setByte, uint8_t flagsByte, uint8_t harmonyByte, const uint8_t* sockets);
    // A new record that copies the source, reference count 1.
    ITEM* CloneItem(const ITEM* source);
    // Lowers the reference count; frees a record this manager made at zero (a copy held by value is
    // only counted down).
    void DeleteItem(ITEM* item);
    // Once a second, frees the records whose count a holder let fall to zero without deleting them.
    void Update();
    int GetLiveItemCount() const { return static_cast<int>(m_Items.size()); }

private:
    std::vector<ITEM*> m_Items;  // every record made and not yet freed, in creation order
    uint32_t m_dwUpdateStart = 0;
};

// Packed-only mode of GetJewelIndex.
constexpr int JEWEL_INDEX_PACKED_ONLY = 1;

// Index in the jewel table, or -1; isModelNumber: type is a model number (1137 + type).
int GetJewelIndex(int type, int mode, int isModelNumber);
// Whether the item is a packed jewel kind (a stack of jewels held as one item).
bool IsJewelBundle(const ITEM* item);
// (level + 1) times the amount of the bundle's jewel kind.
int64_t GetJewelBundlePrice(const ITEM* item);
// The jewels in a bundle, (level + 1) x 10; 0 for an item that is no bundle.
int GetJewelBundleCount(const ITEM* item);
// The item type of the single jewel a bundle type packs; type 0 for any other type.
int GetSingleJewelType(int bundleType);
