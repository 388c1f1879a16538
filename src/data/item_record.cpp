// The item instance manager and the jewel lookups (least form: the packed-jewel mode the data rules use).
#include "data/item_record.h"

#include "data/item_rules.h"

// Packed kinds in jewel-table order: indexes 1, 3, 5 ... 19.
static const int kPackedJewelTypes[10] = {6174, 6175, 6280, 6281, 6282, 6283, 6284, 6285, 6286, 6287};
// Price of one level step of each packed kind (ten jewels of its kind).
static const int64_t kPackedJewelUnitPrice[10] = {
    8100000, 8100000, 4500000, 4500000, 4500000, 4500000, 4500000, 4500000, 4500000, 4500000};

static int PackedSlot(int type) {
    for (int i = 0; i < 10; ++i)
        if (kPackedJewelTypes[i] == type) return i;
    return -1;
}

int GetJewelIndex(int type, int mode, int isModelNumber) {
    if (isModelNumber) type -= 1137;
    (void)mode;  // the unpacked mode belongs to the inventory's own jewel table
    int slot = PackedSlot(type);
    return slot < 0 ? -1 : 2 * slot + 1;
}

bool IsJewelBundle(const ITEM* item) { return item && GetJewelIndex(item->type, JEWEL_INDEX_PACKED_ONLY, 0) != -1; }

int64_t GetJewelBundlePrice(const ITEM* item) {
    int slot = item ? PackedSlot(item->type) : -1;
    if (slot < 0) return 0;
    int level = (item->levelOption >> 3) & 15;
    return (level + 1) * kPackedJewelUnitPrice[slot];
}

CNewUIItemMng* CNewUIItemMng::GetInstance() {
    static CNewUIItemMng s_manager;
    return &s_manager;
}

ITEM* CNewUIItemMng::CreateItem(const uint8_t* bytes) {
    if (!bytes) return nullptr;
    ITEM* item = new ITEM();
    // Index low bits, the ninth index bit in bit 7 of the excellent byte, the group in the high nibble.
    item->type = static_cast<int16_t>((bytes[5] >> 4) * 512 + ((bytes[3] & 0x80) ? 256 : 0) + bytes[0]);
    item->levelOption = bytes[1];
    item->durability = bytes[2];
    item->excellent = bytes[3] & 0x7F;
    item->setOption = bytes[4];
    DeriveItemAttributes(item, bytes[1], bytes[3] & 0x7F, bytes[4]);
    item->refCount = 1;
    ++m_iLiveItems;
    return item;
}

void CNewUIItemMng::DeleteItem(ITEM* item) {
    if (!item) return;
    if (item->refCount > 1) {
        --item->refCount;
        return;
    }
    delete item;
    --m_iLiveItems;
}
