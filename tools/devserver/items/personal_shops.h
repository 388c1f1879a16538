// The dev server's personal shops: items laid out with their prices, the shop opened under a title,
// viewed and bought from by other players, and closed.
#pragma once
#include <cstdint>

class PacketReader;

constexpr uint8_t DEV_SHOP_WINDOW = 4;    // the move request's window code of the own shop grid
constexpr int DEV_FIRST_SHOP_SLOT = 204;  // the wire slot of shop cell 0

// A move request with the shop grid on either side (window 0 the bag, 4 the shop): an item laid out,
// moved inside the shop or taken back, answered, or refused.
void MoveDevShopItem(int slot, uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to);
// C2 3F 00 [1][key][title 36]: the viewer learns the title of the owner's open shop; nothing when closed.
void TellDevShopTitle(int viewer, int owner);
// The player of the slot left: its shop closes for those who see it, its items never left its bag.
void EndDevShop(int slot);
// Whether the slot's shop has the item row of the key laid out.
bool IsDevItemLaidOut(int slot, int64_t id);
// No shop set up on any slot, as at a start.
void ResetDevShops();
// The request handlers of the table (see requests.h).
bool OnShopSetPrice(int slot, PacketReader& fields);
bool OnShopOpen(int slot, PacketReader& fields);
bool OnShopClose(int slot, PacketReader& fields);
bool OnShopView(int slot, PacketReader& fields);
bool OnShopBuy(int slot, PacketReader& fields);
