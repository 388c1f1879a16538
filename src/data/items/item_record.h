// The item instance record, the manager that makes and frees instances, and the jewel lookups: the data
// rules and the inventory windows both use them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// A multi-byte field of ITEM kept as its little-endian bytes, so that the record has no padding and a
// reference to a field is never misaligned.
template <typename T>
struct ItemField {
    uint8_t bytes[sizeof(T)];
    operator T() const {
        T v;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
    ItemField& operator=(T v) {
        std::memcpy(bytes, &v, sizeof v);
        return *this;
    }
    ItemField& operator+=(T d) { return *this = static_cast<T>(T(*this) + d); }
    ItemField& operator-=(T d) { return *this = static_cast<T>(T(*this) - d); }
    ItemField& operator|=(T d) { return *this = static_cast<T>(T(*this) | d); }
    ItemField& operator&=(T d) { return *this = static_cast<T>(T(*this) & d); }
    ItemField& operator++() { return *this += 1; }
    ItemField& operator--() { return *this -= 1; }
    T operator++(int) {
        const T old = *this;
        *this += 1;
        return old;
    }
    T operator--(int) {
        const T old = *this;
        *this -= 1;
        return old;
    }
};

// One item instance, packed to 107 bytes: records are copied whole between the manager, the hero's
// equipment and the windows, so order and widths are fixed.
struct ITEM {
    ItemField<int16_t> type;          // -1 none
    ItemField<uint32_t> levelOption;  // low byte: bits 0-1 add-option level, 2 luck, 3-6 level, 7 skill
    uint8_t equipKind;     // equipment slot the kind is worn in, 255 none
    uint8_t reserved7;
    uint8_t twoHanded;
    ItemField<uint16_t> minDamage;
    ItemField<uint16_t> maxDamage;
    uint8_t defenseRate;
    ItemField<uint16_t> defense;
    ItemField<uint16_t> magicDefense;
    uint8_t magicPower;
    int8_t attackSpeed;
    ItemField<uint16_t> walkSpeed;
    uint8_t durability;
    uint8_t excellent;  // the wire byte as received: bits 0-5 options, 6 add-option bit, 7 ninth index bit
    uint8_t setOption;
    ItemField<uint16_t> requiredStrength;
    ItemField<uint16_t> requiredAgility;
    ItemField<uint16_t> requiredEnergy;
    ItemField<uint16_t> requiredVitality;
    ItemField<uint16_t> requiredCommand;
    ItemField<uint16_t> requiredLevel;
    uint8_t specialCount;
    ItemField<uint16_t> specialId[8];
    uint8_t specialValue[8];
    ItemField<uint32_t> key;         // unique key of a made record, never 0
    uint8_t displaySlot;  // equipment slot whose tooltip is being built
    uint8_t posX;         // grid cell (an equipped item: its slot, with posY 1)
    uint8_t posY;
    ItemField<uint16_t> harmonyKind;
    ItemField<uint16_t> harmonyLevel;
    uint8_t addOption;        // 1: the item carries its kind's add-option
    uint8_t socketBytes[5];   // the wire socket bytes as received
    uint8_t socketCount;      // 0 to 5
    uint8_t socketOption[5];  // option index into the socket options, 255 = empty socket
    uint8_t socketLevel[5];   // 1 to 5
    uint8_t socketBonus;      // index into the socket bonus options, 255 = none
    ItemField<int32_t> reserved91;
    uint8_t reserved95;
    uint8_t colorState;  // cell background: 0 normal, 1-4 durability steps, 5 marked
    uint8_t periodItem;  // 1: the item has an end date
    uint8_t expired;     // 1: its end date has passed
    ItemField<uint32_t> endTime;    // the end date, seconds since 1970 (0 none)
    ItemField<int32_t> refCount;    // CNewUIItemMng frees the item when it falls to 0 or below
};
static_assert(sizeof(ITEM) == 107, "ITEM is copied whole as 107 bytes");
static_assert(offsetof(ITEM, equipKind) == 6 && offsetof(ITEM, durability) == 22 && offsetof(ITEM, excellent) == 23,
              "ITEM field offsets");
static_assert(offsetof(ITEM, specialId) == 38 && offsetof(ITEM, key) == 62 && offsetof(ITEM, posX) == 67 &&
                  offsetof(ITEM, socketBytes) == 74 && offsetof(ITEM, socketBonus) == 90 &&
                  offsetof(ITEM, colorState) == 96 && offsetof(ITEM, endTime) == 99 && offsetof(ITEM, refCount) == 103,
              "ITEM field offsets");

// The item level 0 to 15, bits 3 to 6 of the level byte (or of a level word that starts with it).
constexpr int ItemLevelOfBits(uint32_t levelBits) { return static_cast<int>((levelBits >> 3) & 15); }
inline int ItemLevelOf(const ITEM* item) { return ItemLevelOfBits(item->levelOption); }

constexpr int ITEM_WIRE_SIZE = 12;

// The one owner of made ITEM records: decodes wire items (fields and derived attributes), hands out the
// unique keys, counts the holders and frees what nobody holds.
class CNewUIItemMng {
public:
    virtual ~CNewUIItemMng() { DeleteAllItems(); }
    // The one manager of the run; the window owner hands out this one too.
    static CNewUIItemMng* GetInstance();
    // A new item from a 12-byte wire item, reference count 1.
    ITEM* CreateItem(const uint8_t* bytes);
    // Group x 512 + the nine index bits of a wire item.
    static int GetItemTypeFromBytes(const uint8_t* bytes);
    // The step after the wire bytes are split; sockets may be null (then the item has none).
    ITEM* CreateItemFromValues(int group, int index, uint8_t levelByte, uint8_t durability, uint8_t excellentByte,
                               uint8_t setByte, uint8_t flagsByte, uint8_t harmonyByte, const uint8_t* sockets);
    // A new record that copies the source, reference count 1.
    ITEM* CloneItem(const ITEM* source);
    // One more holder of a record.
    ITEM* AddRef(ITEM* item);
    // Lowers the reference count and returns the new one; frees a record this manager made at zero (a copy
    // held by value is only counted down).
    int DeleteItem(ITEM* item);
    // Lowers the count and frees the record when it reaches zero.
    void ReleaseItem(ITEM* item);
    void DeleteAllItems();
    // Keys run from 0x80000001 to 0x8EFFFFFF, then from 1 upward past keys still in use.
    uint32_t GenerateItemKey();
    uint32_t FindFreeKey(uint32_t key) const;
    // Once a second, frees the records whose count a holder let fall to zero without deleting them.
    void Update();
    int GetLiveItemCount() const { return static_cast<int>(m_Items.size()); }

private:
    std::vector<ITEM*> m_Items;  // every record made and not yet freed, in creation order
    uint32_t m_dwKeyWrapCount = 0;
    uint32_t m_dwLastKey = 0x80000000u;
    uint32_t m_dwUpdateStart = 0;
};

// Flags of GetJewelIndex: leave out the bundles, leave out the single jewels.
constexpr int JEWEL_INDEX_NO_BUNDLE = 1;
constexpr int JEWEL_INDEX_NO_SINGLE = 2;

// Index in the jewel table (even a single jewel, odd its bundle), or -1; isModelNumber: type is a model
// number (1137 + type).
int GetJewelIndex(int type, int flags, int isModelNumber);
// The index of a single jewel type only.
int GetUnpackedJewelIndex(int type, int isModelNumber);
int GetJewelIndexOfItem(const ITEM* item);
// Of a jewel index: kind 0 its name text, kind 1 its item type; -1 otherwise.
int GetJewelInfo(int jewelIndex, int kind);
// Whether the item is a packed jewel kind (a stack of jewels held as one item).
bool IsJewelBundle(const ITEM* item);
// (level + 1) times the amount of the bundle's jewel kind.
int64_t GetJewelBundlePrice(const ITEM* item);
// The jewels in a bundle, (level + 1) x 10; 0 for an item that is no bundle.
int GetJewelBundleCount(const ITEM* item);
// The item type of the single jewel a bundle type packs; type 0 for any other type.
int GetSingleJewelType(int bundleType);
