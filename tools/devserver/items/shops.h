// The dev server's NPC shops: each merchant's stock, laid out in the client's shop grid, and the prices
// of buying, selling and repairing by the client's own item rules.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devserver/store/store.h"

struct ITEM;

constexpr int DEV_SHOP_COLUMNS = 8;
constexpr int DEV_SHOP_ROWS = 15;
constexpr uint32_t DEV_ZEN_LIMIT = 2000000000u;  // what a hero may carry

// Reads Data/Server/shops.txt of the run folder (a missing file: no NPC sells anything); call after
// InitDevBags, whose item table sizes and prices the stock.
void InitDevShops(const std::string& dataDir);
// The stock of the NPC type, each item at its shop cell (its place); null for an NPC that sells nothing.
const std::vector<DevStoredItem>* DevShopStock(int npcType);
// The item's price as the client shows it: to buy it from a shop, or what a shop pays for it.
uint32_t DevBuyPrice(const DevStoredItem& item);
uint32_t DevSellPrice(const DevStoredItem& item);
// What a shop's repair of the item costs, as the client shows it at a repairing shop; 0 for an item that
// is whole or cannot be repaired.
uint32_t DevRepairCost(const DevStoredItem& item);
// The item's full durability (a potion's: one).
int DevFullDurability(int type, int level);
// The client's item record of a stored item, for the client's item rules.
ITEM DevClientItem(const DevStoredItem& stored);
// Runs the rule with the dev server's item table and price list standing in for the client's.
void WithDevItemRules(const std::function<void()>& rule);
