// The prices of personal-shop slots by wire slot.
#include "ui/windows/shops/personal_shop_prices.h"

#include "data/upcalls.h"

namespace {
// Two slot-to-price maps live as long as the program, and GetPersonalShopPrices picks one by kind.
// The functions that take a kind go through it, so an unknown kind reads as no price and stores
// nothing.
CItemPriceMap s_OwnShopPrices;
CItemPriceMap s_ViewedShopPrices;
}  // namespace

// `price` may be null to ask only whether there is one; on a miss it keeps its old value.
bool CItemPriceMap::Find(int slot, int* price) const {
    auto it = m_Prices.find(slot);
    if (it == m_Prices.end()) return false;
    if (price) *price = it->second;
    return true;
}

void CItemPriceMap::Erase(int slot) { m_Prices.erase(slot); }

CItemPriceMap* GetPersonalShopPrices(int kind) {
    return kind == 1 ? &s_OwnShopPrices : kind == 2 ? &s_ViewedShopPrices : nullptr;
}

void ReplaceShopPriceEntry(CItemPriceMap& map, int slot, int price) { map.m_Prices[slot] = price; }

void ClearPersonalShopPrices(int kind) {
    if (CItemPriceMap* map = GetPersonalShopPrices(kind)) map->m_Prices.clear();
}

bool GetPersonalShopItemPrice(int slot, int* price, int kind) {
    const CItemPriceMap* map = GetPersonalShopPrices(kind);
    return map && map->Find(slot, price);
}

void SetPersonalShopItemPrice(int slot, int price, int kind) {
    if (CItemPriceMap* map = GetPersonalShopPrices(kind)) ReplaceShopPriceEntry(*map, slot, price);
}
