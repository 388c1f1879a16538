// The hero's ammunition: the check before a bow or crossbow shoots and the reload from the bag.
#include "hero/skills/ammunition.h"

#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/text_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

constexpr int kArrows = 2063;  // group 4, index 15: a bow's, in the right hand
constexpr int kBolts = 2055;   // group 4, index 7: a crossbow's, in the left hand
constexpr int kReloadedText = 250, kNoAmmunitionText = 251;
constexpr int kFirstBagWireSlot = 12;

bool ClassCodeTwo() { return g_HeroAttributes && (g_HeroAttributes->classCode & 7) == 2; }

// The ammunition type of the hero's bow hand; 0 without one.
int AmmunitionType() {
    switch (CCharacterManager::GetHeroBowHand()) {
        case 1: return kArrows;
        case 2: return kBolts;
        default: return 0;
    }
}

bool Loaded(const ITEM& hand, int type) { return hand.type == type && hand.durability > 0; }

CNewUIMyInventory* Inventory() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? ui->GetNewUIMyInventory() : nullptr;
}

}  // namespace

bool CheckHeroAmmunition() {
    if (!g_HeroAttributes) return true;
    const ITEM* hands = g_HeroAttributes->equipment;
    switch (CCharacterManager::GetHeroBowHand()) {
        case 2:
            if (Loaded(hands[1], kBolts)) return true;
            break;
        case 1:
            if (Loaded(hands[0], kArrows)) return true;
            break;
        default: return true;
    }
    ReloadAmmunition();
    return false;
}

int FindAmmunitionSlot() {
    const int type = AmmunitionType();
    CNewUIMyInventory* inventory = Inventory();
    if (!ClassCodeTwo() || type == 0 || !inventory) return -1;
    return inventory->FindItemReverseIndex(type, -1);
}

int CountAmmunition() {
    const int type = AmmunitionType();
    CNewUIMyInventory* inventory = Inventory();
    if (!ClassCodeTwo() || type == 0 || !inventory) return 0;
    return inventory->GetItemCountOfType(type);
}

void ReloadAmmunition() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const int slot = FindAmmunitionSlot();
    if (slot < 0) {
        // Said once: a line already in the system log is not said again.
        CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
        if (log && !log->FindText(Text(kNoAmmunitionText))) log->AddText(Text(kNoAmmunitionText), 4);
        return;
    }
    if (!ClassCodeTwo() || CNewUIInventoryCtrl::GetPickedItem() || !ui) return;
    const ITEM* hands = g_HeroAttributes->equipment;
    int target = -1;
    if (CCharacterManager::GetBowKind(hands[1].type) == 1 && hands[0].type == -1) target = 0;
    else if (CCharacterManager::GetBowKind(hands[0].type) == 2 && hands[1].type == -1) target = 1;
    if (target < 0) return;
    CNewUIMyInventory* inventory = Inventory();
    ITEM* stack = inventory->FindItemBySlot(slot, 0);
    // One move at a time: while another is outstanding the stack stays in the bag for a later tick.
    if (!stack || g_bItemMovePending) return;
    // Held from its bag page's grid, so a refused move puts the stack back into its cells.
    if (!CNewUIInventoryCtrl::CreatePickedItem(inventory->GetInventoryCtrl(CNewUIMyInventory::GetPageOfSlot(slot)), stack))
        return;
    ITEM* held = CNewUIInventoryCtrl::GetPickedItem()->GetItem();
    if (!SendRequestEquipmentItem(0, slot + kFirstBagWireSlot, held, 0, target)) return;
    inventory->DeleteItem(slot);
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(Text(kReloadedText), 3);
}
