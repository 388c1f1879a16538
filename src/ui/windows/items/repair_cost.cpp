// The total repair cost over the hero's equipment and bag.
#include "ui/windows/items/repair_cost.h"

#include "data/hero_attributes.h"
#include "data/items/item_durability.h"
#include "data/items/item_record.h"
#include "data/items/item_rules.h"
#include "data/items/item_table.h"
#include "items/item_predicates.h"
#include "items/number_format.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"

// Holds the last sum worked out by ComputeEquipmentRepairCost, which prices each worn and carried
// item through ComputeItemRepairCost. It does not follow later changes to the items, so the sum
// has to be computed again after them.
int32_t g_TotalRepairCost = 0;

namespace {
// Bag kinds that never count towards the total, as closed ranges.
bool IsSkippedBagKind(int type) {
    static const int kRanges[][2] = {
        {2055, 2055}, {2063, 2063}, {6151, 6163}, {6274, 6278}, {6656, 6661}, {6666, 6666}, {6670, 6676},
        {6687, 6687}, {6693, 6694}, {6699, 6704}, {6710, 6732}, {6736, 6750}, {6753, 6754}, {6762, 6763},
        {6765, 6771}, {6777, 6779}, {6781, 6783},
    };
    // Both ends belong to a range, and a pair of equal numbers stands for a single type.
    for (const auto& r : kRanges)
        if (type >= r[0] && type <= r[1]) return true;
    return false;
}
}  // namespace

// Returns 0 whenever there is nothing to charge: an invalid item, full durability or no repair
// price.
int ComputeItemRepairCost(const ITEM* item) {
    if (!item || item->type < 0 || item->type >= MAX_ITEM_TYPES || !g_ItemInfo) return 0;
    const int level = ItemLevelOf(item);
    const int maximum = GetItemMaxDurability(item, &g_ItemInfo[item->type], level);
    if (item->durability >= maximum) return 0;
    const uint32_t price = ComputeItemPrice(item, PRICE_REPAIR);
    // All bits set is the answer for no price and must be caught before the cast, which would turn
    // it into -1.
    if (price == static_cast<uint32_t>(-1)) return 0;
    // The call also writes the cost as text; only the returned number is used here.
    char text[64];
    return ComputeRepairCost(static_cast<int>(price), item->durability, maximum, item->type, text, sizeof text);
}

// Worn items are filtered by IsUnrepairableItem, bag items by type: below 7168 and outside the
// skipped ranges. The global is written once at the end, and becomes 0 if nothing needs repair.
void ComputeEquipmentRepairCost() {
    int total = 0;
    if (g_HeroAttributes)
        for (const ITEM& item : g_HeroAttributes->equipment)
            if (item.type != -1 && !IsUnrepairableItem(&item)) total += ComputeItemRepairCost(&item);
    if (const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory()) {
        const int count = bag->GetTotalItemCount();
        for (int n = 0; n < count; ++n) {
            const ITEM* item = bag->GetItemByIndex(n);
            if (item && item->type < 7168 && !IsSkippedBagKind(item->type)) total += ComputeItemRepairCost(item);
        }
    }
    g_TotalRepairCost = total;
}
