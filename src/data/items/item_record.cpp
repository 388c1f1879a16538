// The item manager (records from wire bytes, keys, reference counts, collection) and the jewel table's lookups.
#include "data/items/item_record.h"

#include <algorithm>

#include "data/items/item_rules.h"
#include "data/items/item_table.h"
#include "data/items/socket_items.h"
#include "data/model_numbers.h"
#include "platform/clock.h"

// The collection pass frees unused records at most once in this many milliseconds.
static constexpr uint32_t kItemCollectIntervalMs = 1000;

namespace {
// The jewel table: index 2k the single jewel of kind k, 2k + 1 its bundle.
const int kJewelTypes[20] = {7181, 6174, 7182, 6175, 7184, 6280, 7190, 6281, 7199, 6282,
                             7209, 6283, 7210, 6284, 6159, 6285, 7211, 6286, 7212, 6287};
const int kJewelNameTexts[10] = {1806, 1807, 3312, 3313, 3314, 2081, 3315, 3316, 3317, 3318};
// Zen of one level step of each kind's bundle.
const int64_t kBundleStepPrice[10] = {90000000,  60000000, 450000000, 360000000, 600000000,
                                      186000,    186000,   8100000,   186000,    186000};

int BundleKind(int type) {
    const int index = GetJewelIndex(type, JEWEL_INDEX_NO_SINGLE, 0);
    return index < 0 ? -1 : index / 2;
}
}  // namespace

int GetJewelIndex(int type, int flags, int isModelNumber) {
    if (isModelNumber) type -= MODEL_ITEM;
    for (int index = 0; index < 20; ++index) {
        if (kJewelTypes[index] != type) continue;
        const bool bundle = index % 2 == 1;
        if ((bundle && (flags & JEWEL_INDEX_NO_BUNDLE)) || (!bundle && (flags & JEWEL_INDEX_NO_SINGLE))) return -1;
        return index;
    }
    return -1;
}

int GetUnpackedJewelIndex(int type, int isModelNumber) {
    return GetJewelIndex(type, JEWEL_INDEX_NO_BUNDLE, isModelNumber);
}

int GetJewelIndexOfItem(const ITEM* item) { return item ? GetJewelIndex(item->type, 0, 0) : -1; }

int GetJewelInfo(int jewelIndex, int kind) {
    if (jewelIndex < 0 || jewelIndex >= 20) return -1;
    if (kind == 0) return kJewelNameTexts[jewelIndex / 2];
    if (kind == 1) return kJewelTypes[jewelIndex];
    return -1;
}

bool IsJewelBundle(const ITEM* item) { return item && BundleKind(item->type) != -1; }

int64_t GetJewelBundlePrice(const ITEM* item) {
    const int kind = item ? BundleKind(item->type) : -1;
    // Held in 64 bits: a high level times the dearest step passes the 32-bit range.
    return kind < 0 ? 0 : (ItemLevelOf(item) + 1) * kBundleStepPrice[kind];
}

int GetJewelBundleCount(const ITEM* item) { return IsJewelBundle(item) ? (ItemLevelOf(item) + 1) * 10 : 0; }

int GetSingleJewelType(int bundleType) {
    const int kind = BundleKind(bundleType);
    return kind < 0 ? 0 : kJewelTypes[2 * kind];
}

CNewUIItemMng* CNewUIItemMng::GetInstance() {
    // Never destroyed: windows made before it give their items back at exit.
    static CNewUIItemMng* s_manager = new CNewUIItemMng;
    return s_manager;
}

int CNewUIItemMng::GetItemTypeFromBytes(const uint8_t* bytes) { return ::GetItemTypeFromBytes(bytes); }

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
    // Without socket bytes the item has no socket (count and bonus stay 0).
    if (sockets) {
        item->socketCount = 5;
        std::copy(sockets, sockets + 5, item->socketBytes);
        for (int i = 0; i < 5; ++i) {
            const uint8_t v = sockets[i];
            if (v == 255) {  // the end of the list: later places keep seed and level 0
                item->socketCount = static_cast<uint8_t>(i);
                break;
            }
            if (v == 254) {  // an empty socket
                item->socketOption[i] = 255;
                continue;
            }
            item->socketOption[i] = v % 50;
            item->socketLevel[i] = static_cast<uint8_t>(v / 50 + 1);
        }
        // A socket item's harmony byte is its bonus option; it carries no harmony option.
        if (g_SocketItemMgr.IsSocketItem(item)) {
            item->socketBonus = harmonyByte;
            item->harmonyKind = 0;
            item->harmonyLevel = 0;
        } else {
            item->socketBonus = 255;
        }
    }
    item->periodItem = (flagsByte >> 1) & 1;
    item->expired = (flagsByte >> 2) & 1;
    item->refCount = 1;
    DeriveItemAttributes(item, levelByte, excellentByte, setByte);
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
    --item->refCount;
    if (item->refCount > 0) return item->refCount;
    const auto found = std::find(m_Items.begin(), m_Items.end(), item);
    if (found == m_Items.end()) return 0;
    m_Items.erase(found);
    delete item;
    return 0;
}

void CNewUIItemMng::ReleaseItem(ITEM* item) {
    if (!item) return;
    // The count is lowered here and again by the delete, which frees the record at zero or below.
    --item->refCount;
    if (item->refCount <= 0) DeleteItem(item);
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

