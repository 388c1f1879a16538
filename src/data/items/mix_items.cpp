// The placed-item summary of the combining window: one entry per kind of placed item, with the marks
// the recipes test.
#include <cstring>

#include "data/items/item_record.h"
#include "data/items/item_rules.h"
#include "data/items/mix_recipes.h"
#include "data/items/socket_items.h"

namespace VORN3A {

namespace {

// Turns placed items into entries that the recipe matching can compare. Each item is first reduced
// to its type, level, option, flags and a few type marks; if an equal entry is already there, its
// count and value grow, otherwise a new entry is appended. The type predicates here decide those
// marks, and the stack mark also decides whether durability is read as a quantity. Values come
// from a few fixed amounts or from the buy price.
bool IsStackedMixType(int t) { return t == 7171 || t == 7206 || t == 7207 || t == 7221 || (t >= 7256 && t <= 7258) || t == 7268; }
bool IsFirstWing(int t) { return (t >= 6144 && t <= 6146) || t == 6185; }
bool IsSecondWing(int t) { return (t >= 6147 && t <= 6150) || t == 6186 || t == 6193 || t == 6686; }
bool IsThirdWing(int t) { return (t >= 6180 && t <= 6184) || t == 6187 || t == 6194 || (t >= 6356 && t <= 6362); }
bool IsMixMaterial(int t) {
    for (int m : {6159, 6174, 6175, 7181, 7182, 7184, 7190, 7199, 7210})
        if (t == m) return true;
    return false;
}

}  // namespace

void CMixItem::Reset() {
    *this = CMixItem();
}

// Starts from a reset entry, because the flags below are only added to and the socket arrays are
// filled only for socket items.
void CMixItem::SetItem(const ITEM* item, uint32_t mixValue) {
    Reset();
    m_sType = item->type;
    m_iLevel = ItemLevelOf(item);
    m_iDurability = item->durability;
    // The count comes from the item, so it is capped at 8 entries before it is used as a loop
    // bound.
    const int specials = item->specialCount < 8 ? item->specialCount : 8;
    for (int i = 0; i < specials; ++i) {
        const int option = item->specialId[i];
        // If several options match, the last one wins. Option 86 is scaled by 4, so a stored 3
        // counts as 12.
        if (option >= 80 && option <= 84) m_iOption = item->specialValue[i];
        else if (option == 86) m_iOption = item->specialValue[i] * 4;
        else if (option == 85) m_bHasLuck = 1;
    }
    if (item->excellent & 63) m_dwFlags |= 1;
    // On a socket item this bit ends up inverted: a required level of 380 gives 2, then 18 with
    // the socket bit, then 16 after the XOR, while a level of 100 ends at 18.
    if (item->requiredLevel >= 380) m_dwFlags |= 2;
    if ((item->setOption & 3) == 1 || (item->setOption & 3) == 2) m_dwFlags |= 4;
    m_bySocketCount = item->socketCount;
    if (m_bySocketCount > 0) {
        m_dwFlags |= 16;
        std::memcpy(m_bySocketSeed, item->socketOption, 5);
        std::memcpy(m_bySocketLevel, item->socketLevel, 5);
        m_dwFlags ^= 2;  // a socket item counts the other way round
    }
    m_byGemGrade = g_SocketItemMgr.GetSocketGemGrade(item);
    if (item->harmonyKind > 0) {
        m_dwFlags |= 8;
        m_wHarmonyKind = item->harmonyKind;
        m_wHarmonyLevel = item->harmonyLevel;
    }
    const int t = m_sType;
    m_bIsEquipment = t >= 0 && t <= 6143;
    m_bStack = IsStackedMixType(t);
    m_bWing1 = IsFirstWing(t);
    m_bWing2 = IsSecondWing(t);
    m_bWing3 = IsThirdWing(t);
    m_bCharm = t == 7221;
    m_bChaosCharm = t == 7264;
    m_bMaterial = IsMixMaterial(t);
    m_bAddOption = item->addOption;
    m_bCape = t == 6693 && (item->excellent & 63) != 0;
    // Wings never carry the excellent bit, so a recipe source that requires it cannot take them.
    // The cape mark above reads the item itself and does not depend on this bit.
    if (m_bWing1 || m_bWing2 || m_bWing3) m_dwFlags &= ~1u;
    m_dwMixValue = mixValue;
    // For a stack the durability is the number of pieces; anything else counts as one.
    m_iCount = m_bStack ? m_iDurability : 1;
}

// Durability is ignored for stacks, since there it is only the quantity: piles of 3 and 5 merge
// into one entry of 8.
bool CMixItem::IsSameItem(const CMixItem& other) const {
    return m_sType == other.m_sType && m_iLevel == other.m_iLevel && m_iOption == other.m_iOption &&
           m_dwFlags == other.m_dwFlags && (m_bStack || m_iDurability == other.m_iDurability);
}

void CMixItemInventory::AddItem(const ITEM* item) {
    if (!item) return;
    CMixItem probe;
    // The probe is only compared, and the comparison ignores the value, so 0 will do.
    probe.SetItem(item, 0);
    const uint32_t value = GetMixItemValue(item);
    for (int i = 0; i < m_iCount; ++i) {
        CMixItem& entry = m_Items[i];
        if (!entry.IsSameItem(probe)) continue;
        entry.m_dwMixValue += value;
        entry.m_iCount += entry.m_bStack ? item->durability : 1;
        return;
    }
    // The grid holds 32 items; a fuller list has no room left.
    if (m_iCount >= MAX_MIX_ITEMS) return;
    m_Items[m_iCount++].SetItem(item, value);
}

uint32_t GetMixItemValue(const ITEM* item) {
    switch (static_cast<int>(item->type)) {
        case 6159: return 40000;
        case 7181: return 100000;
        case 7182: return 70000;
        case 7184: return 0;
        case 7190: return 450000;
        default: return ComputeItemPrice(item, PRICE_BUY);
    }
}

}  // namespace VORN3A
