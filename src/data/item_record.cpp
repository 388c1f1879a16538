// The item instance manager and the jewel lookups (least form: the packed-jewel mode the data rules use).
#include "data/item_record.h"

#include <algorithm>

#include "data/item_rules.h"
#include "data/socket_items.h"
#include "platform/clock.h"

// The collection pass frees unused records at most once in this many milliseconds.
static constexpr uint32_t kItemCollectIntervalMs = 1000;

// Packed kinds in jewel-table order: indexes 1, 3, 5 ... 19.
static const int kPackedJewelTypes[10] = {6174, 6175, 6280, 6281, 6282, 6283, 6284, 6285, 6286, 6287};
// Price of one level step of each packed kind (ten jewels of its kind).
static const int64_t kPackedJewelUnitPrice[10] = {
    8100000, 8100000, 4500000, 4500000, 4500000, 4500000, 4500000, 4500000, 4500000, 4500000};

// The single jewel of each packed kind, in the same order.
static const int kSingleJewelTypes[10] = {7181, 7182, 7184, 7190, 7199, 7209, 7210, 6159, 7211, 7212};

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

int GetSingleJewelIndex(int type) {
    for (int i = 0; i < 10; ++i)
        if (kSingleJewelTypes[i] == type) return 2 * i;
    return -1;
}

int GetJewelTypeOfIndex(int index) {
    if (index < 0 || index >= 20) return -1;
    return index % 2 == 0 ? kSingleJewelTypes[index / 2] : kPackedJewelTypes[index / 2];
}

bool IsJewelBundle(const ITEM* item) { return item && GetJewelIndex(item->type, JEWEL_INDEX_PACKED_ONLY, 0) != -1; }

int64_t GetJewelBundlePrice(const ITEM* item) {
    int slot = item ? PackedSlot(item->type) : -1;
    if (slot < 0) return 0;
    int level = (item->levelOption >> 3) & 15;
    return (level + 1) * kPackedJewelUnitPrice[slot];
}

int GetJewelBundleCount(const ITEM* item) {
    if (!IsJewelBundle(item)) return 0;
    return (static_cast<int>((item->levelOption >> 3) & 15) + 1) * 10;
}

int GetSingleJewelType(int bundleType) {
    const int slot = PackedSlot(bundleType);
    return slot < 0 ? 0 : kSingleJewelTypes[slot];
}

CNewUIItemMng* CNewUIItemMng::GetInstance() {
    // Never destroyed: windows made before it give their items back at exit.
    static CNewUIItemMng* s_manager = new CNewUIItemMng;
    return s_manager;
}

int CNewUIItemMng::GetItemTypeFromBytes(const uint8_t* bytes) {
    // Index low bits, the ninth index bit in bit 7 of the excellent byte, the group in the high nibble.
    return (bytes[5] >> 4) * 512 + ((bytes[3] & 0x80) ? 256 : 0) + bytes[0];
}

ITEM* CNewUIItemMng::CreateItem(const uint8_t* bytes) {
    if (!bytes) return nullptr;
    const int type = GetItemTypeFromBytes(bytes);
    return CreateItemFromValues(type / 512, type % 512, bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6],
                                bytes + 7);
}

ITEM* CNewUIItemMng::CreateItemFromValues(int group, int index, uint8_t levelByte, uint8_t durability,
                                          uint8_t excellentByte, uint8_t setByte, uint8_t flagsByte,
                                          uint8_t harmonyByte, const uint8_t* sockets) {
    ITEM* item = new ITEM();
    item->key = GenerateItemKey();
    item->type = static_cast<int16_t>(group * 512 + index);
    item->levelOption = levelByte;  // kept even for a kind the item table does not describe
    item->durability = durability;
    item->excellent = excellentByte;
    item->setOption = setByte;
    item->addOption = (flagsByte >> 3) & 1;
    item->harmonyKind = harmonyByte >> 4;
    item->harmonyLevel = harmonyByte & 15;
    // No socket and no bonus until the socket bytes say otherwise.
    item->socketCount = 0;
    for (int i = 0; i < 5; ++i) {
        item->socketOption[i] = 255;
        item->socketLevel[i] = 0;
    }
    item->socketBonus = 255;
    if (sockets) {
        item->socketCount = 5;
        std::copy(sockets, sockets + 5, item->socketBytes);
        for (int i = 0; i < 5; ++i) {
            const uint8_t v = sockets[i];
            if (v == 255) {
                item->socketCount = static_cast<uint8_t>(i);
                break;
            }
            if (v == 254) continue;  // an empty socket
            item->socketOption[i] = v % 50;
            item->socketLevel[i] = static_cast<uint8_t>(v / 50 + 1);
        }
        // A socket item's harmony byte is its bonus option; it carries no harmony option.
        if (g_SocketItemMgr.IsSocketItem(item)) {
            item->socketBonus = harmonyByte;
            item->harmonyKind = 0;
            item->harmonyLevel = 0;
        }
    }
    item->periodItem = (flagsByte >> 1) & 1;
    item->expired = (flagsByte >> 2) & 1;
    item->refCount = 1;
    DeriveItemAttributes(item, levelByte, excellentByte & 0x7F, setByte);
    m_Items.push_back(item);
    return item;
}

ITEM* CNewUIItemMng::CloneItem(const ITEM* source) {
    if (!source) return nullptr;
    ITEM* item = new ITEM(*source);
    item->key = GenerateItemKey();
    item->refCount = 1;
    m_Items.push_back(item);
    return item;
}

ITEM* CNewUIItemMng::AddRef(ITEM* item) {
    if (item) ++item->refCount;
    return item;
}

int CNewUIItemMng::DeleteItem(ITEM* item) {
    if (!item) return 0;
    if (item->refCount > 1) return static_cast<int>(--item->refCount);
    item->refCount = 0;
    const auto found = std::find(m_Items.begin(), m_Items.end(), item);
    if (found == m_Items.end()) return 0;
    m_Items.erase(found);
    delete item;
    return 0;
}

void CNewUIItemMng::ReleaseItem(ITEM* item) {
    if (!item) return;
    // The count is lowered here and again by the delete, which frees the record at zero.
    if (item->refCount > 0) --item->refCount;
    if (item->refCount == 0) DeleteItem(item);
}

void CNewUIItemMng::DeleteAllItems() {
    for (ITEM* item : m_Items) delete item;
    m_Items.clear();
    m_dwKeyWrapCount = 0;
    m_dwLastKey = 0x80000000u;
}

uint32_t CNewUIItemMng::FindFreeKey(uint32_t key) const {
    uint32_t candidate = key + 1;
    if (m_dwKeyWrapCount == 0) return candidate;
    // After a restart old records may still hold low keys: skip every key in use.
    for (bool taken = true; taken; ) {
        taken = std::any_of(m_Items.begin(), m_Items.end(), [&](const ITEM* i) { return i->key == candidate; });
        if (taken) ++candidate;
    }
    return candidate;
}

uint32_t CNewUIItemMng::GenerateItemKey() {
    uint32_t candidate = FindFreeKey(m_dwLastKey);
    if (candidate > 0x8EFFFFFFu) {
        m_dwLastKey = 0;
        ++m_dwKeyWrapCount;
        candidate = FindFreeKey(0);
    }
    m_dwLastKey = candidate;
    return candidate;
}

void CNewUIItemMng::Update() {
    const uint32_t now = platform::GetTickCount();
    if (m_dwUpdateStart == 0) {
        m_dwUpdateStart = now;
        return;
    }
    if (now - m_dwUpdateStart <= kItemCollectIntervalMs) return;
    m_dwUpdateStart = now;
    const auto held = [](const ITEM* i) { return i->refCount > 0; };
    const auto unused = std::stable_partition(m_Items.begin(), m_Items.end(), held);
    for (auto i = unused; i != m_Items.end(); ++i) delete *i;
    m_Items.erase(unused, m_Items.end());
}

