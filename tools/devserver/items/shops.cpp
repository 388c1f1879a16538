// The dev server's NPC shops: the stock table, its layout, and prices through the client's item rules.
#include "devserver/items/shops.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>

#include "devserver/items/bag.h"
#include "common/text_rows.h"
#include "data/items/item_durability.h"
#include "data/items/item_price.h"
#include "data/items/item_record.h"
#include "data/items/item_rules.h"
#include "data/items/item_table.h"
#include "data/mem_script.h"
#include "items/item_predicates.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "ui/windows/items/repair_cost.h"

namespace {

// Stock by NPC type. A type enters the map with its first accepted row, so a list found here holds
// at least one item. DevShopStock hands out pointers into it, which the next InitDevShops
// invalidates.
std::map<int, std::vector<DevStoredItem>> s_Stock;
CItemPrice s_Prices;  // the client's price list, Data/Local/ItemPrice.txt of the run folder

// The client's price rules read its global item table and price list: the dev server's copies stand in
// for them during the call, and the client's come back after it.
template <typename Rule>
auto WithClientTables(Rule rule) -> decltype(rule()) {
    // The item table is swapped by pointer alone, but the price list is one shared object, so its
    // whole content is copied out and back.
    ItemInfo* const keptTable = g_ItemInfo;
    CItemPrice* const list = CItemPrice::GetInstance();
    const CItemPrice keptPrices = *list;
    g_ItemInfo = DevItemTable();
    *list = s_Prices;
    // The result is held in a local so that the client's tables are back before the caller gets
    // it.
    const auto result = rule();
    *list = keptPrices;
    g_ItemInfo = keptTable;
    return result;
}

uint32_t Price(const DevStoredItem& stored, int mode) {
    // Without an item table there is nothing to price from, and the answer is 0.
    if (!DevItemTable()) return 0;
    const ITEM item = DevClientItem(stored);
    return WithClientTables([&] { return ComputeItemPrice(&item, mode); });
}

}  // namespace

ITEM DevClientItem(const DevStoredItem& stored) {
    ITEM item{};
    item.type = static_cast<int16_t>(stored.type);
    // The level sits in bits 3 to 6: level 9 becomes 9 << 3 = 72. The mask keeps a larger level
    // out of bit 7.
    item.levelOption = static_cast<uint8_t>((stored.level & 15) << 3);
    item.durability = static_cast<uint8_t>(stored.durability);
    return item;
}

void WithDevItemRules(const std::function<void()>& rule) {
    // The comma yields a 0 because WithClientTables keeps its rule's result in a variable, which
    // void cannot fill.
    WithClientTables([&] { return rule(), 0; });
}

void InitDevShops(const std::string& dataDir) {
    s_Stock.clear();
    s_Prices = CItemPrice();
    const std::string prices = platform::ResolvePath((dataDir + "\\Data\\Local\\ItemPrice.txt").c_str());
    CMemScript script;
    if (script.OpenFile(prices.c_str())) s_Prices.Load(script);
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\shops.txt").c_str());
    // npc type, item group, item index, level, durability (0: full)
    const TextRows table = ReadTextRows(path, 5);
    for (const std::string& error : table.errors) LogEvent("shops: %s", error.c_str());
    // One occupancy grid per NPC type, needed only while the rows are laid out; s_Stock keeps just
    // the resulting cells.
    std::map<int, std::vector<bool>> taken;
    for (const TextRow& row : table.rows) {
        long v[5] = {};
        // The largest value of each column. An index of at most 511 keeps the item types of two
        // groups apart: group 14, index 3 gives 14 * 512 + 3 = 7171.
        static const long kMax[5] = {1023, 15, 511, 15, 255};
        size_t read = 0;
        while (read < 5 && ParseTextNumber(row.fields[read], 10, 0, kMax[read], &v[read])) ++read;
        if (read < 5) {
            LogEvent("shops: %s", TextRowError(path, row, "not a stock row").c_str());
            continue;
        }
        const int npc = static_cast<int>(v[0]), type = static_cast<int>(v[1] * 512 + v[2]);
        // Rows take their cells in file order, so moving a row in the table can move the items
        // after it in the shop.
        const int cell = PutInDevGrid(taken[npc], DEV_SHOP_COLUMNS, DEV_SHOP_ROWS, type);
        if (cell < 0) {
            LogEvent("shops: %s", TextRowError(path, row, "no room left in the shop").c_str());
            continue;
        }
        const int level = static_cast<int>(v[3]);
        s_Stock[npc].push_back({cell, type, level, v[4] ? static_cast<int>(v[4]) : DevFullDurability(type, level)});
    }
}

const std::vector<DevStoredItem>* DevShopStock(int npcType) {
    const auto found = s_Stock.find(npcType);
    return found == s_Stock.end() ? nullptr : &found->second;
}

uint32_t DevBuyPrice(const DevStoredItem& item) { return Price(item, PRICE_BUY); }

uint32_t DevSellPrice(const DevStoredItem& item) { return Price(item, PRICE_SELL); }

uint32_t DevRepairCost(const DevStoredItem& stored) {
    if (!DevItemTable()) return 0;
    const ITEM item = DevClientItem(stored);
    return WithClientTables([&] {
        // A negative cost is raised to 0 before the cast, which would otherwise turn it into a
        // huge unsigned price.
        return IsUnrepairableItem(&item) ? 0u : static_cast<uint32_t>(std::max(0, ComputeItemRepairCost(&item)));
    });
}

int DevFullDurability(int type, int level) {
    ItemInfo* table = DevItemTable();
    if (!table || type < 0 || type >= MAX_ITEM_TYPES) return 1;
    ITEM item{};
    item.type = static_cast<int16_t>(type);
    item.levelOption = static_cast<uint8_t>((level & 15) << 3);
    const int full = GetItemMaxDurability(&item, &table[type], level);
    // Capped at 255 because DevClientItem keeps the durability in one byte, where 300 would turn
    // into 44.
    return full > 0 ? std::min(full, 255) : 1;
}
