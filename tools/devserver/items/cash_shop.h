// The dev server's in-game cash shop: the list versions told at entry, the account's cash, purchases and
// gifts into the shop storage, its pages, and the use of a stored item, which puts it into the bag.
#pragma once
#include <string>

class PacketReader;

// Reads the versions and the catalogue the shop's file server serves (Data/Server/shop/); without them
// the shop stays closed: no versions are told and every purchase is refused.
void InitDevCashShop(const std::string& dataDir);
// The versions of the script and banner sets (D2 0C, D2 15) to a hero that entered the world.
void OnDevCashShopEntered(int slot);

// Rows per storage page.
constexpr int DEV_CASH_SHOP_PAGE_ROWS = 8;

// The request handlers of the table (see requests.h).
bool OnCashShopPoints(int slot, PacketReader& fields);
bool OnCashShopOpen(int slot, PacketReader& fields);
bool OnCashShopBuy(int slot, PacketReader& fields);
bool OnCashShopGift(int slot, PacketReader& fields);
bool OnCashShopStoragePage(int slot, PacketReader& fields);
bool OnCashShopUse(int slot, PacketReader& fields);
bool OnCashShopListed(int slot, PacketReader& fields);
