// Using items from the bag: the use procedure, the right-click decision table, the repair click and
// dropping the cursor item onto a bag page with the jewels applied to items.
#include "ui/windows/items/item_use.h"

#include <list>

#include "assets/sound_effects.h"
#include "core/debug_console.h"
#include "core/mouse_state.h"
#include "core/one_of.h"
#include "data/class_change_quests.h"
#include "data/class_rules.h"
#include "data/items/harmony_options.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/portal_positions.h"
#include "data/items/socket_items.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "items/event_entry_level.h"
#include "items/item_predicates.h"
#include "net/map_server_change.h"
#include "net/packet_builder.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inven_expansion.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/item_use_msgbox_layouts.h"
#include "data/items/mix_recipes.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/items/storage_inventory.h"
#include "ui/windows/shops/trade.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/upcalls.h"
#include "ui/windows/items/window_item_rules.h"
#include "world/world_predicates.h"

namespace {
// Window numbers for Visible. RightClickUse gives the first three the click, and the next three
// keep it from using or equipping an item.
constexpr int kTrade = 7, kStorage = 8, kMix = 9, kNpcShop = 12, kDevilSquare = 19, kBloodCastle = 20;
constexpr int kExpansion = 84;
constexpr int kWindowsOpenText = 474;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

bool Visible(int id) { return CNewUISystem::GetInstance()->IsVisible(id); }
CNewUIMyInventory* Inventory() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }
// Without a hero this gives 0, which is also a real class row in ClassBaseStatistic, so the result
// does not tell whether a hero exists.
int BaseClass() { return g_pHero ? CCharacterManager::GetBaseClass(g_pHero->Class) : 0; }
// A missing attribute block reads as level 0, so the minimum levels of 10 and 220 tested below
// refuse.
int HeroLevel() { return g_HeroAttributes ? g_HeroAttributes->level : 0; }
bool HeroInSafeZone() { return g_pHero && g_pHero->SafeZone != 0; }
void OkBox(int text, uint32_t colour = kWhite) { VORN3B::CreateOkMessageBox(g_TextTable.GetText(text), colour); }
void ChatLine(int text) { AddChatLogText(g_TextTable.GetText(text)); }

template <class L>
void Open() {
    CLayoutHolder<L> box;
    OpenMsgBox(&box);
}
template <class L>
void OpenForStandby(const ITEM* item) {
    // The item's key is stored and not its slot. UseStandbyItem asks the bag for the slot when the
    // use finally happens, so the key has to be set before the box opens.
    Inventory()->SetStandbyItemKey(item->key);
    Open<L>();
}

// The hero's value of a statistic 0-4 (strength, agility, vitality, energy, command), 16-bit.
uint16_t HeroStatistic(int k) {
    if (!g_HeroAttributes) return 0;
    const StatTotals t = GetStatTotals(*g_HeroAttributes);
    const int v[5] = {t.strength, t.agility, t.vitality, t.energy, t.command};
    // An index outside 0 to 4 reads the last entry, command. The cast keeps the low 16 bits, so a
    // total of 65540 would come out as 4.
    return static_cast<uint16_t>(v[k >= 0 && k < 5 ? k : 4]);
}

// The class base value of statistic k for a base class (row) 0-6.
int ClassBaseStatistic(int baseClass, int k) {
    static const int kBase[7][5] = {
        {18, 18, 15, 30, 0}, {28, 20, 25, 10, 0}, {22, 25, 20, 15, 0}, {26, 26, 26, 26, 0},
        {26, 20, 20, 15, 25}, {21, 21, 18, 23, 0}, {32, 27, 25, 20, 0},
    };
    // Rows are base classes and columns follow the order of HeroStatistic. A class or statistic
    // outside the table gives 0.
    return baseClass >= 0 && baseClass < 7 && k >= 0 && k < 5 ? kBase[baseClass][k] : 0;
}

bool IsLearningItem(int type) {
    // The first range is the whole of group 15, from 15 * 512 to 16 * 512 - 1; the others are
    // picked out of group 12.
    return InRange(type, 7680, 8191) || InRange(type, 6151, 6158) || InRange(type, 6160, 6168) || type == 6179 ||
           InRange(type, 6188, 6192);
}

// Two types here depend on level: 7188 passes at level 0 only and 7179 at level 14 only. Type 7178
// is left out because UseByType first checks for a pending teleport.
bool IsPlainUseItem(const ITEM* item) {
    const int t = item->type;
    return InRange(t, 7168, 7177) || (t == 7188 && ItemLevelOf(item) == 0) || InRange(t, 7203, 7208) || InRange(t, 7214, 7218) ||
           (t == 7179 && ItemLevelOf(item) == 14) || InRange(t, 7238, 7245) || t == 6716 || t == 7262 || InRange(t, 7253, 7255) ||
           InRange(t, 7265, 7266) || t == 6737 || t == 6738 || t == 7301;
}

// Done ends the right click, while Fallback sends it on to EquipByRightClick. Some rows return
// Fallback after they have already opened a box or sent a request, so it does not mean that
// nothing happened.
enum class Then { Done, Fallback };

// The part-charge fruits: at once when the points can all be taken, else after the box.
Then UsePartChargeFruit(const ITEM* item, int bagSlot) {
    // The five types follow the order of the statistics: 6710 is 0 (strength) and 6714 is 4
    // (command).
    const int k = item->type - 6710;
    const uint16_t over = static_cast<uint16_t>(HeroStatistic(k) - ClassBaseStatistic(BaseClass(), k));
    // Each unit of durability stands for ten points above the class base. A class 0 hero with
    // strength 118 has 100 such points, so durability 10 is used at once and durability 11 opens
    // the box.
    if (over >= item->durability * 10) {
        UseBagItem(bagSlot);
        return Then::Done;
    }
    OpenForStandby<VORN3B::CUsePartChargeFruitMsgBoxLayout>(item);
    return Then::Fallback;
}

Then UseLearningItem(const ITEM* item, int bagSlot) {
    const int t = item->type;
    // These five types wait until quest 2 has state 2; until then the click passes to the equip
    // step.
    const bool questGate = t == 7698 || t == 7708 || t == 6188 || t == 6189 || t == 6190;
    if (questGate && g_csQuest.GetQuestState(2) != 2) return Then::Fallback;
    if (t == 6192 && HeroLevel() < 220) return Then::Fallback;
    // Indexing relies on RightClickUse, which has already checked that the table exists and that
    // the type is within it.
    const ItemInfo& info = g_ItemInfo[t];
    // An unmet requirement sends nothing and shows nothing, yet the click still ends as Done, so
    // no attempt to equip follows. This differs from the two gates above, which return Fallback.
    if (HeroLevel() >= info.requiredLevel && HeroStatistic(3) >= item->requiredEnergy &&
        HeroStatistic(0) >= item->requiredStrength)
        UseBagItem(bagSlot);
    return Then::Done;
}

void UseFruit(const ITEM* item) {
    // The checks run in order and the first that fails names its reason, so one box at most
    // appears per click.
    if (HeroLevel() < 10) return OkBox(749);
    // Type -1 marks an empty equipment slot; a single worn item is enough to refuse.
    if (g_HeroAttributes)
        for (const ITEM& worn : g_HeroAttributes->equipment)
            if (worn.type != -1) return OkBox(1909);
    // The whole level word is compared, not the decoded level, so the refusal applies to exactly
    // 32. Base class 4 is the one row with a command value in ClassBaseStatistic.
    if (item->levelOption == 32 && BaseClass() != 4) return OkBox(1905);
    OpenForStandby<VORN3B::CUseFruitMsgBoxLayout>(item);
}

// The rows of the use table; Fallback lets the item be worn by the equip step.
Then UseByType(const ITEM* item, int bagSlot) {
    const int t = item->type;
    const int world = g_MapManager.WorldActive;
    // While a teleport is pending the item is not used. Handling this type ahead of the plain
    // items keeps that check from being bypassed.
    if (t == 7178) {
        if (g_bTeleportPending) return Then::Fallback;
        UseBagItem(bagSlot);
        return Then::Done;
    }
    if (IsPlainUseItem(item)) {
        UseBagItem(bagSlot);
        return Then::Done;
    }
    if (InRange(t, 7246, 7250)) {
        // A result of 0 means none of the listed buffs is active. Without a hero the condition
        // also fails, and the box opens.
        if (g_pHero && g_pHero->Object.Buffs.FindFirstBuffed(std::list<int32_t>{50, 51, 52, 53, 54}) == 0) {
            UseBagItem(bagSlot);
            return Then::Done;
        }
        OkBox(2530, 0xFF001EFFu);
        return Then::Fallback;
    }
    // Type 6714 goes on to the fruit handling for base class 4 alone, so the next test sees it
    // only for the other classes.
    if (InRange(t, 6710, 6713) || (t == 6714 && BaseClass() == 4)) return UsePartChargeFruit(item, bagSlot);
    if (t == 6714) {
        OkBox(1905);
        return Then::Done;
    }
    if (t == 6685 || t == 6777) {
        // The market refusal concerns 6685 alone, while the safe zone rule below holds for both
        // types.
        if (t == 6685 && IsUnitedMarketPlaceWorld()) {
            const std::string text = std::string(g_TextTable.GetText(3014)) + " " + g_TextTable.GetText(3015);
            VORN3B::CreateOkMessageBox(text.c_str(), kWhite);
            return Then::Done;
        }
        if (!HeroInSafeZone()) {
            OkBox(2330);
            return Then::Fallback;
        }
        SendRequestEventEntry(4, ItemLevelOf(item));
        // The key is kept although no box opens here, so the item stays known as the standby item
        // after the request has gone out.
        Inventory()->SetStandbyItemKey(item->key);
        return Then::Done;
    }
    if (t == 6702 || t == 6703 || t == 6717) {
        // These three types map to event kinds 1, 2 and 5, and the level asked for is worked out
        // by GetEventEntryLevel. The item's own level is not used, unlike for the entry items
        // further down.
        const int kind = t == 6702 ? 1 : t == 6703 ? 2 : 5;
        SendRequestEventEntry(kind, GetEventEntryLevel(t == 6702 ? 0 : t == 6703 ? 1 : 3));
        return Then::Fallback;
    }
    if (t == 6704) {
        // Both a safe zone and the world 25 group refuse with a chat line; elsewhere the item goes
        // through UseBagItem.
        if (HeroInSafeZone() || CMapManager::IsWorld25Group(world)) ChatLine(1238);
        else UseBagItem(bagSlot);
        return Then::Fallback;
    }
    if (t == 6707 || t == 7187) {
        SendRequestEventEntry(t == 6707 ? 5 : 1, ItemLevelOf(item));
        return Then::Done;
    }
    if (t == 6674) {
        // Only the level counts: option bits on a level-0 ticket would send level 255.
        if (ItemLevelOf(item) == 0) ChatLine(2089);
        else SendRequestEventEntry(2, ItemLevelOf(item) - 1);
        return Then::Done;
    }
    if (IsLearningItem(t)) return UseLearningItem(item, bagSlot);
    if (t == 6671) {
        UseFruit(item);
        return Then::Done;
    }
    if (t == 6667) {
        // Level 0 can be used by anyone. Level 1 needs a hero whose guild status is not 0x80, and
        // other cases pass to the equip step.
        if (ItemLevelOf(item) == 0 || (ItemLevelOf(item) == 1 && g_pHero && g_pHero->GuildStatus != 0x80)) {
            UseBagItem(bagSlot);
            return Then::Done;
        }
        return Then::Fallback;
    }
    if (t == 6725) {
        // With no revive position saved nothing is shown. With one saved, the current world
        // decides between the box and text 2608.
        if (g_PortalMgr.IsRevivePositionSaved()) {
            if (CPortalMgr::IsPortalUsableWorld()) OpenForStandby<VORN3B::CUseReviveCharmMsgBoxLayout>(item);
            else OkBox(2608);
        }
        return Then::Fallback;
    }
    if (t == 6726) {
        // The world is checked before the charm's state. Durability then selects the step: 2 opens
        // the portal box unless a position is already saved, and 1 opens the return box.
        if (!CPortalMgr::IsPortalUsableWorld()) OkBox(2608);
        else if (item->durability == 2 && g_PortalMgr.IsPortalPositionSaved()) OkBox(2610);
        else if (item->durability == 2) OpenForStandby<VORN3B::CUsePortalCharmMsgBoxLayout>(item);
        else if (item->durability == 1) OpenForStandby<VORN3B::CReturnPortalCharmMsgBoxLayout>(item);
        return Then::Fallback;
    }
    if (t == 6722) OpenForStandby<VORN3B::CUseSantaInvitationMsgBoxLayout>(item);
    return Then::Fallback;
}

// A right-clicked item the table did not use is worn when its slot (or the other hand or ring) is free.
bool EquipByRightClick(const ITEM* item, int bagSlot) {
    // A pending item move blocks another equip request, and the click is reported as not handled.
    if (g_bItemMovePending) return false;
    int e = g_ItemInfo[item->type].equipSlot;
    // Slots 0 to 11 are the equipment. An item with a higher slot number cannot be worn, but the
    // click still counts as handled.
    if (e > 11 || !g_HeroAttributes) return true;
    const ITEM* worn = g_HeroAttributes->equipment;
    if (worn[e].type != -1) {
        const int c = BaseClass();
        // When slot 0 is taken, base classes 1, 3, 5 and 6 may put a one-handed item into slot 1.
        // In the same way an item for slot 10 moves to 11. If the second slot is taken too,
        // nothing is replaced.
        if (e == 0 && (c == 1 || c == 3 || c == 5 || c == 6) && g_ItemInfo[item->type].twoHanded == 0) e = 1;
        else if (e == 10) e = 11;
        else return true;
        if (worn[e].type != -1) return true;
    }
    // Bag slots are sent with 12 added because 0 to 11 are the equipment slots: bag slot 5 goes
    // out as 17, while the target e goes out unchanged.
    if (CNewUIMyInventory::IsEquipable(e, item)) SendRequestEquipmentItem(0, bagSlot + 12, item, 0, e);
    return true;
}

bool RightClickUse(CNewUIMyInventory* bag) {
    // The button state is cleared before any branch, so a click that ends in a refusal is used up
    // as well.
    CNewUIMyInventory::ClearRButtonState();
    // An open mix, storage or trade window takes the click as a transfer, in that order of
    // precedence, and the item is not used.
    if (Visible(kMix)) {
        if (CNewUIMixInventory* mix = GetNewUIMixInventory()) mix->MoveItemFromInventory();
        return false;
    }
    if (Visible(kStorage)) {
        if (CNewUIStorageInventory* storage = GetNewUIStorageInventory()) storage->AutoMoveFromInventory();
        return false;
    }
    if (Visible(kTrade)) {
        if (CNewUITrade* trade = GetNewUITrade()) trade->AutoMoveFromInventory();
        return false;
    }
    // The qualified call runs the base class's IsVisible directly and bypasses any override in
    // CNewUIMyInventory.
    if (!bag->CNewUIObj::IsVisible() || Visible(kNpcShop) || Visible(kDevilSquare) || Visible(kBloodCastle))
        return false;
    int page = 0;
    const ITEM* item = bag->FindItemAtPt(g_iMouseX, g_iMouseY, &page);
    if (!item || page >= bag->GetPageCount()) return false;
    const int bagSlot = CNewUIMyInventory::ToBagSlotXY(item->posX, item->posY, page);
    // Holding Alt and Control sends the custom command in place of a use. It comes before the type
    // check, so it depends on the item's position alone.
    if (IsKeyHeld(platform::VK_MENU) && IsKeyHeld(platform::VK_CONTROL)) {
        SendRequestCustomItemCommand(bagSlot + 12);
        return true;
    }
    // Both UseByType and EquipByRightClick lead to g_ItemInfo being indexed by the item's type, so
    // the table and the range have to be checked before either is called.
    if (!g_ItemInfo || item->type < 0 || item->type >= MAX_ITEM_TYPES) return false;
    if (UseByType(item, bagSlot) == Then::Done) return true;
    return EquipByRightClick(item, bagSlot);
}

bool RepairClick(CNewUIMyInventory* bag) {
    int page = 0;
    const ITEM* item = bag->FindItemAtPt(g_iMouseX, g_iMouseY, &page);
    if (!item || page >= bag->GetPageCount() || IsUnrepairableItem(item)) return false;
    const int wire = CNewUIMyInventory::ToBagSlotXY(item->posX, item->posY, page) + 12;
    const CNewUINPCShop* shop = GetNewUINPCShop();
    // The repair shop comes first and sends 0; the bag's own repair sends 1. With neither
    // available nothing is sent, though the click still counts as handled.
    if (Visible(kNpcShop) && shop && shop->IsRepairShop()) SendRequestRepair(wire, 0);
    else if (bag->IsRepairEnabled()) SendRequestRepair(wire, 1);
    return true;
}

bool IsJewel(int type) {
    return type == 7181 || type == 7182 || type == 7184 || InRange(type, 7210, 7212) || InRange(type, 7369, 7374);
}

// Whether the jewel may go onto the item; 2 when the horn's repair box took the drop.
int JewelAllowed(const ITEM* jewel, const ITEM* target) {
    const int t = target->type, j = jewel->type;
    bool allowed = true;
    // Types up to 6150 start out allowed. Above that, worn wings stay allowed and anything else
    // has to be jewelry.
    if (t > 6150 && !IsWornWingType(t)) allowed = IsJewelryItem(t);
    if (t == 2055 || t == 2063) allowed = false;
    // These are upper limits: 7181 goes onto items up to level 5, and 7182 onto items up to level
    // 8.
    if ((j == 7181 && ItemLevelOf(target) >= 6) || (j == 7182 && ItemLevelOf(target) >= 9)) allowed = false;
    // This return overrides a refusal made above. At durability 255 there is nothing to repair,
    // and the ordinary answer applies.
    if (j == 7181 && t == 6693 && target->durability != 255) return 2;
    // The harmony jewels only refuse more: a refusal above stands.
    if (j == 7210 && (g_SocketItemMgr.IsSocketItem(target) || target->harmonyKind != 0 ||
                      JewelHarmonyInfo::GetItemKind(t) == 3))
        allowed = false;
    // The reverse of the rule for 7210: that jewel needs an item with no harmony option, and these
    // two need an item that has one.
    if ((j == 7211 || j == 7212) && (g_SocketItemMgr.IsSocketItem(target) || target->harmonyKind == 0)) allowed = false;
    return allowed ? 1 : 0;
}

// The jewel held on the cursor onto the bag item under it; true when handled.
bool ApplyJewel(CNewUIMyInventory* bag, CNewUIPickedItem* held, int src, int cell, int page) {
    CNewUIInventoryCtrl* grid = bag->GetInventoryCtrl(page);
    ITEM* target = cell == -1 || !grid ? nullptr : grid->FindItem(cell);
    if (!target) return false;
    const int rule = JewelAllowed(held->GetItem(), target);
    if (rule == 0) return false;
    const int targetWire = CNewUIMyInventory::ToBagSlotXY(target->posX, target->posY, page) + 12;
    if (rule == 2) {
        CLayoutHolder<VORN3B::CFenrirRepairMsgBoxLayout> box;
        if (OpenMsgBox(&box))
            if (VORN3B::CFenrirRepairMsgBox* b = VORN3B::CFenrirRepairMsgBoxLayout::GetMsgBox()) {
                // The first value is a plain bag slot and the second already includes the 12, the
                // same mixed pair that UseJewelOnItem takes.
                b->SetValue1(src);
                b->SetValue2(targetWire);
            }
        // The jewel leaves the cursor while the box waits for an answer.
        held->HidePickedItem();
        return true;
    }
    UseJewelOnItem(src, targetWire);
    PlaySoundEffect(29);
    return true;
}

}  // namespace

// The grid that owns the held item tells which window it came from, and each window has its own
// request. The target is a wire slot, with the 12 already added. An unknown owner sends nothing
// and gives false.
bool SendPickedItemToInventory(const CNewUIPickedItem* held, int target) {
    const CNewUIInventoryCtrl* owner = held ? held->GetOwnerInventory() : nullptr;
    ITEM* item = held ? held->GetItem() : nullptr;
    if (!owner || !item) return false;
    CNewUIStorageInventory* storage = GetNewUIStorageInventory();
    CNewUIMixInventory* mix = GetNewUIMixInventory();
    CNewUITrade* trade = GetNewUITrade();
    const CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    if (storage && owner == storage->GetInventoryCtrl())
        storage->SendRequestItemToInventory(item, held->GetSourceSlot(), target);
    else if (trade && owner == trade->GetMyInventoryCtrl())
        trade->ReturnItemToInventory(item, held->GetSourceSlot(), target);
    else if (owner == shop->GetInventoryCtrl())
        SendRequestEquipmentItem(CNewUIMyShopInventory::WIRE_WINDOW,
                                 held->GetSourceSlot() + CNewUIMyShopInventory::FIRST_WIRE_SLOT, item, 0, target);
    else if (mix && owner == mix->GetInventoryCtrl())
        SendRequestEquipmentItem(g_MixRecipeMgr.GetMixInventoryType(), held->GetSourceSlot(), item, 0, target);
    else
        return false;
    return true;
}

namespace {

// The cursor item released over a bag page.
bool DropOnBag(CNewUIMyInventory* bag) {
    CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    if (!held || !held->GetItem()) return false;
    ITEM* item = held->GetItem();
    // A source of -1 means the item did not come from a bag page, which separates items being
    // taken in from moves inside the bag.
    const int source = bag->GetInventoryCtrlIndex(held->GetOwnerInventory());
    if (source == -1) {
        // A warehouse, mix, shop or trade item is taken out, an item taken from the equipment goes back into the bag.
        if (!held->GetOwnerInventory() && item->posY != 1) return false;
        const int cell = bag->GetPickedItemTargetCell(held);
        if (cell == -1) return false;
        const int page = bag->GetTargetPage();
        // Cells are numbered row by row, so the remainder gives the column and the quotient the
        // row.
        if (!bag->GetInventoryCtrl(page)->CanMove(cell % INVENTORY_COLUMNS, cell / INVENTORY_COLUMNS, item))
            return false;
        const int target = CNewUIMyInventory::ToBagSlot(cell, page) + 12;
        if (held->GetOwnerInventory()) return SendPickedItemToInventory(held, target);
        SendRequestEquipmentItem(0, item->posX, item, 0, target);
        return true;
    }
    // The source cell is relative to its page, so it is turned into a slot of the whole bag before
    // being sent.
    const int src = CNewUIMyInventory::ToBagSlot(held->GetSourceSlot(), source);
    const int cell = bag->GetPickedItemTargetCell(held);
    const int page = bag->GetTargetPage();
    CNewUIInventoryCtrl* grid = bag->GetInventoryCtrl(page);
    // A jewel is first tried on the item under it. If that is refused, it falls through to the
    // ordinary move below.
    if (IsJewel(item->type)) {
        if (ApplyJewel(bag, held, src, cell, page)) return true;
    } else if (cell != -1 && grid) {
        const ITEM* there = grid->FindItem(cell);
        if (there && CNewUIInventoryCtrl::IsStackable(item, there))
            SendRequestEquipmentItem(0, src + 12, item, 0, CNewUIMyInventory::ToBagSlot(cell, page) + 12);
    }
    if (cell == -1 || !grid || !grid->CanMove(cell % INVENTORY_COLUMNS, cell / INVENTORY_COLUMNS, item)) return false;
    // Released where it was picked up, the item is put back locally with no request. The page is
    // compared too, because the same cell number exists on each page.
    if (cell == held->GetSourceSlot() && page == source) CNewUIInventoryCtrl::ReturnPickedItem();
    else SendRequestEquipmentItem(0, src + 12, item, 0, CNewUIMyInventory::ToBagSlot(cell, page) + 12);
    return true;
}

void PlayUseSound(const ITEM* item) {
    if (!item) return;
    // Type 7168 has a sound of its own, 7169 to 7177 share another, and other types are silent.
    if (item->type == 7168) PlaySoundEffect(33);
    else if (InRange(item->type, 7169, 7177)) PlaySoundEffect(32);
}
}  // namespace

void SendRequestEventEntry(int kind, int level) {
    // Both values are cut to one byte, so callers have to keep the level from going below zero: -1
    // would be sent as 255.
    SendByteRequest(0x91, {static_cast<uint8_t>(kind), static_cast<uint8_t>(level)});
    CvaskConsoleDebug::GetInstance()->Write(1, "0x91 [SendRequestEventEntry(%d %d)]", kind, level);
}

void SendRequestCustomItemCommand(int wireSlot) {
    const uint32_t v = static_cast<uint32_t>(wireSlot);
    // The slot follows the 0x23 byte as four bytes, lowest first: slot 300 goes out as 2C 01 00
    // 00.
    SendByteRequest(0xFF, {0x23, static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                           static_cast<uint8_t>(v >> 24)});
}

void UseBagItem(int bagSlot) {
    // Quick slots, right clicks and the standby item all pass through here, so this one test
    // covers them. It takes a bag slot without the 12, and the sound plays only after the request
    // was accepted.
    if (!IsTradeAndStorageClosed()) {
        ChatLine(kWindowsOpenText);
        return;
    }
    if (!SendRequestUseItem(bagSlot)) return;  // an earlier use still awaits its answer
    if (CNewUIMyInventory* bag = Inventory()) PlayUseSound(bag->FindItemBySlot(bagSlot, 0));
}

void UseStandbyItem() {
    CNewUIMyInventory* bag = Inventory();
    // The bag turns the stored key back into a slot. A result of -1 means there is nothing to use,
    // and the call ends quietly.
    const int slot = bag ? bag->GetStandbyItemSlot() : -1;
    if (slot != -1) UseBagItem(slot);
}

void UseJewelOnItem(int jewelBagSlot, int targetWireSlot) {
    if (!IsTradeAndStorageClosed()) {
        GetNewUISystemLogWindow()->AddText(g_TextTable.GetText(kWindowsOpenText), 4);
        return;
    }
    // The 12 is added to the jewel's slot alone, since the target arrives as a wire slot. Adding
    // it to both would address the wrong item.
    SendRequestUseItemOn(jewelBagSlot + 12, targetWireSlot);
}

bool CNewUIMyInventory::ProcessBagMouse() {
    // The cast gives null when the window is missing or of another class, and then the bag's own
    // rectangle alone decides.
    CNewUIInvenExpansion* panel = dynamic_cast<CNewUIInvenExpansion*>(CNewUISystem::GetInstance()->GetNewUIWindow(kExpansion));
    if (!IsMouseInRect(GetX(), GetY(), INVENTORY_WIDTH, INVENTORY_HEIGHT) && !(panel && panel->IsMouseOver()))
        return false;
    // One call performs one action. Releasing a held item is tested first; after that, repair mode
    // decides whether a right click uses an item or a left click repairs one.
    if (IsKeyReleased(platform::VK_LBUTTON) && CNewUIInventoryCtrl::GetPickedItem()) return DropOnBag(this);
    if (!IsRepairMode() && IsKeyPressed(platform::VK_RBUTTON)) return RightClickUse(this);
    if (IsRepairMode() && IsKeyPressed(platform::VK_LBUTTON)) return RepairClick(this);
    return false;
}
