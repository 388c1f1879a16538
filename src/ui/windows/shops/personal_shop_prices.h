// The prices of personal-shop slots by wire slot: kind 1 the hero's own shop, kind 2 the shop viewed.
#pragma once
#include <map>

class CItemPriceMap {
public:
    // The price of a wire slot; false when the map holds none.
    bool Find(int slot, int* price) const;
    void Erase(int slot);

private:
    friend void ReplaceShopPriceEntry(CItemPriceMap& map, int slot, int price);
    friend void ClearPersonalShopPrices(int kind);
    std::map<int, int> m_Prices;
};

// The map of kind 1 or 2; null for any other kind.
CItemPriceMap* GetPersonalShopPrices(int kind);
// Stores a slot's price, replacing one it had.
void ReplaceShopPriceEntry(CItemPriceMap& map, int slot, int price);
// The price of a shop slot in the map of that kind; false when the kind has no map or the slot no price.
bool GetPersonalShopItemPrice(int slot, int* price, int kind);
// Stores the price in the map of that kind; nothing for a kind without a map.
void SetPersonalShopItemPrice(int slot, int price, int kind);
// Empties the map of that kind, if there is one.
void ClearPersonalShopPrices(int kind);
