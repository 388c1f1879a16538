// The guild's siege registration record and its rules.
#include "ui/windows/siege/guards_man.h"

#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"

// Answers who may register and how many siege marks the bag holds by reading the hero and the bag
// anew on every call; only the registration flag and the registered mark count are stored, through
// the setters. Both bag walks share one item test, so the count and the slot search agree on what
// a mark is. Without a bag they give 0 and -1.
CUIGuardsMan g_GuardsMan;

namespace {
constexpr uint8_t kGuildMaster = 0x80;
constexpr int kLowestLevel = 200;

// A null item is simply no mark, so the walks pass on lookups unchecked.
bool IsSiegeMark(const ITEM* item) {
    return item && item->type == ITEM_TYPE_SIEGE_MARK && ItemLevelOf(item) == SIEGE_MARK_LEVEL;
}
}  // namespace

bool CUIGuardsMan::CanRegisterSiege() const {
    return g_pHero && g_HeroAttributes && g_pHero->GuildStatus == kGuildMaster && g_HeroAttributes->level >= kLowestLevel;
}

int CUIGuardsMan::GetMarkCount() const {
    const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    if (!bag) return 0;
    int marks = 0;
    for (int n = 0; n < bag->GetTotalItemCount(); ++n) {
        const ITEM* item = bag->GetItemByIndex(n);
        // One item can stand for several marks: durabilities 3 and 5 give 8.
        if (IsSiegeMark(item)) marks += item->durability;
    }
    return marks;
}

int CUIGuardsMan::FindMarkSlot() const {
    const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    if (!bag) return -1;
    for (int page = 0; page < bag->GetPageCount(); ++page) {
        const CNewUIInventoryCtrl* grid = bag->GetInventoryCtrl(page);
        if (!grid) continue;
        for (int n = 0; n < grid->GetNumberOfItems(); ++n) {
            const ITEM* item = grid->GetItem(n);
            if (IsSiegeMark(item)) return CNewUIMyInventory::ToBagSlotXY(item->posX, item->posY, page);
        }
    }
    return -1;
}
