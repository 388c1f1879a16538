// The inventory's twelve equipment slots: their places, the equip rule, putting items on and taking them
// off with what follows on the hero, the mouse on the slots and their drawing.
#include <cstring>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "characters/character_cloth.h"
#include "characters/passes/decoration_parts.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/passes/equipment_parts.h"
#include "characters/effects/transform_rings.h"
#include "characters/upcalls.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "data/class_rules.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/items/item_durability.h"
#include "data/items/item_rules.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "data/text_table.h"
#include "data/items/tooltip_tables.h"
#include "data/world_number.h"
#include "items/item_predicates.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/item_use.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/upcalls.h"
#include "world/followers.h"
#include "world/upcalls.h"

namespace {
constexpr int kWorldWithoutMounts = 7;
constexpr int kSkyWorld = 10;
// Both are indexes into the equipment array and rows of kSlotLayout, so these numbers have to
// change together with the table's order.
constexpr int kSlotHelper = 8, kSlotWings = 7;
constexpr int kHorseItem = 6660, kSpiritItem = 6661;
constexpr int kNpcShop = 12;
constexpr int kBattleBuff = 26;

// Slot: x, y, width, height relative to the window, and its background picture.
constexpr int kSlotLayout[12][5] = {
    {15, 87, 46, 66, 31359}, {135, 87, 46, 66, 31360}, {75, 44, 46, 46, 31356}, {75, 87, 46, 66, 31361},
    {75, 150, 46, 46, 31363}, {15, 150, 46, 46, 31362}, {135, 150, 46, 46, 31355}, {120, 44, 61, 46, 31358},
    {15, 44, 46, 46, 31357},  {54, 87, 28, 28, 31365},  {54, 150, 28, 28, 31364}, {114, 150, 28, 28, 31364},
};

// Asked both when an item goes on and when it comes off. For these types the hero's cloth is
// dropped each time, so adding a type here changes both paths.
bool IsCapeType(int t) {
    return t == 6183 || t == 6184 || t == 6193 || t == 6194 || t == 6274 || t == 6279 || t == 6356 || t == 6362 ||
           t == 6686;
}

int StatOf(int32_t base, int32_t added) { return base + added; }

// The kind names the lowest grade of each base class that may wear it (0: none); the third base class
// may also wear what the first two both may.
bool ClassMayWear(const ItemInfo& info, uint8_t classByte) {
    // A grade of 2 for the hero's base class refuses a hero of grade 1 and admits one of grade 2.
    // A hero of base class 3 let in through the first two entries has 0 in their own entry, so no
    // grade is demanded of them.
    const int base = CCharacterManager::GetBaseClass(classByte);
    // The sizeof stands for the number of entries, which holds only while an entry is one byte
    // wide.
    if (base < 0 || base >= static_cast<int>(sizeof info.classGrade)) return false;
    const bool allowed = info.classGrade[base] != 0 || (base == 3 && info.classGrade[0] && info.classGrade[1]);
    return allowed && info.classGrade[base] <= CCharacterManager::GetClassGrade(classByte);
}

// In the sky world the helper slot needs wings on and the wings need a flying helper.
bool SkyWorldAllows(int slot) {
    if (g_MapManager.WorldActive != kSkyWorld || !g_HeroAttributes) return true;
    if (slot == kSlotHelper) return CCharacterManager::IsHeroWearingWings();
    if (slot == kSlotWings) {
        const int helper = g_HeroAttributes->equipment[kSlotHelper].type;
        return helper == 6659 || helper == 6660 || helper == 6693;
    }
    return true;
}

// Also called on empty slots, in which case the manager is asked about type -1.
bool IsChangeRingItem(const ITEM* item) { return GetChangeRingManager()->IsChangeRing(item->type); }

// The cursor copy knows its slot, whatever the worn record said.
void MarkFromEquipment(int slot) {
    ITEM* copy = CNewUIInventoryCtrl::GetPickedItem()->GetItem();
    copy->posX = static_cast<uint8_t>(slot);
    copy->posY = 1;
}
}  // namespace

// Gives the slot the cursor item was lifted from, or -1. The mark posY 1 alone is not enough,
// since an item from a bag's second row carries it too; only an item without an owner grid counts
// as lifted from the hero.
int GetLiftedEquipmentSlot() {
    const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    if (!held || held->GetOwnerInventory() || !held->GetItem() || held->GetItem()->posY != 1) return -1;
    return held->GetItem()->posX < MAX_EQUIPMENT ? held->GetItem()->posX : -1;
}

// The stored places are absolute: with the window at x 600, slot 1 gets 600 + 135 = 735. They do
// not follow the window by themselves, so this has to run again after each move.
void CNewUIMyInventory::SetEquipmentSlotInfo() {
    for (int slot = 0; slot < 12; ++slot) {
        const int* l = kSlotLayout[slot];
        m_EquipmentSlots[slot] = {GetX() + l[0], GetY() + l[1], l[2], l[3], l[4]};
    }
}

// Checks in turn the slot, the class, the hero's stats and level, and last the world and what the
// hero is doing. It changes nothing, so the drawing code can also ask it about items already worn,
// to tint those whose requirements are no longer met.
bool CNewUIMyInventory::IsEquipable(int slot, const ITEM* item) {
    if (!item || slot < 0 || slot >= MAX_EQUIPMENT || item->type < 0 || item->type >= MAX_ITEM_TYPES || !g_ItemInfo ||
        !g_HeroAttributes)
        return false;
    const ItemInfo& info = g_ItemInfo[item->type];
    const uint8_t classByte = g_pHero ? g_pHero->Class : g_HeroAttributes->classCode;
    const int base = CCharacterManager::GetBaseClass(classByte);
    const ITEM* equipment = g_HeroAttributes->equipment;
    bool fits = info.equipSlot == slot;
    // An item made for slot 0 may also go into slot 1, but only for some base classes. Classes 1,
    // 3 and 6 need both hands free of two-handed items. Class 5 may use types outside 2560 to
    // 3072, and the remaining classes get no second hand item this way.
    if (!fits && info.equipSlot == 0 && slot == 1) {
        if (base == 1 || base == 3 || base == 6) {
            // Slot 0's type is tested before its twoHanded flag because UnequipItem leaves that
            // flag as it was; an emptied slot may still carry the old value.
            if (info.twoHanded != 0 || (equipment[0].type != -1 && equipment[0].twoHanded)) return false;
            fits = true;
        } else if (base == 5) {
            fits = item->type < 2560 || item->type > 3072;
        }
    } else if (!fits) {
        // An item made for slot 10 also fits slot 11, but not the other way round: one whose
        // record names 11 goes only there.
        fits = info.equipSlot == 10 && slot == 11;
    }
    // For base class 2 the item in slot 1 limits slot 0. With type 2050 in slot 1, slot 0 takes
    // type 2063 and refuses 2049; with 2055 in slot 1 this rule does not apply.
    if (base == 2 && slot == 0) {
        const int left = equipment[1].type;
        if (left >= 2048 && left <= 2559 && left != 2055 && item->type != 2063) fits = false;
    }
    // Base class 6 has no use of slot 5, which is why the drawing skips it too. Its hand items
    // need the monk system's consent on top of the slot rule.
    if (base == 6) {
        if (slot == 5) fits = false;
        if (info.equipSlot == 0 && !g_MonkSystem.CanEquipInHand(slot, item->type)) fits = false;
    }
    if (!fits || !ClassMayWear(info, classByte)) return false;
    const HeroAttributes& h = *g_HeroAttributes;
    // The tooltip's reductions (harmony, then the strength and agility sockets), so that a requirement
    // it shows as met is met here too.
    int strengthReduction = 0, agilityReduction = 0;
    ItemTooltipTables::GetRequirementReductions(&strengthReduction, &agilityReduction, ItemLevelOf(item), item);
    // Only strength and agility are lowered by the reductions. A required strength of 120 with a
    // reduction of 20 is met by 80 base and 25 added points, since 100 is not above 105. Level is
    // compared without any added part.
    if (item->requiredStrength - strengthReduction > StatOf(h.strength, h.addedStrength) ||
        item->requiredAgility - agilityReduction > StatOf(h.agility, h.addedAgility) ||
        item->requiredEnergy > StatOf(h.energy, h.addedEnergy) ||
        item->requiredVitality > StatOf(h.vitality, h.addedVitality) ||
        item->requiredCommand > StatOf(h.command, h.addedCommand) || item->requiredLevel > h.level)
        return false;
    // An item without a pet record counts as pet level 0, so the two pet rules below still work
    // with their base values.
    const int petLevel = [&] {
        const PetInfoRecord* pet = GetPetInfoOfItem(item);
        return pet ? static_cast<int>(pet->level) : 0;
    }();
    // The pet's level counts double here: with a required level of 200 and a pet of level 10 the
    // hero must be at least level 220.
    if (item->type == 6660 && item->requiredLevel + 2 * petLevel > h.level) return false;
    // The command needed grows by 15 with each pet level: a pet of level 3 needs 3 * 15 + 185 =
    // 230, added command included.
    if (item->type == 6661 && ((petLevel * 15 + 185) & 0xFFFF) > StatOf(h.command, h.addedCommand)) return false;
    const int world = g_MapManager.WorldActive;
    const int t = item->type;
    if ((t == 6658 || t == 6659) && world == kWorldWithoutMounts) return false;
    if (t == 6658 && (world == kSkyWorld || IsZedivezEarlyState())) return false;
    // No mount in the chaos castle, nor for a hero under the battle's buff while the ZozAvuz battle runs.
    const bool mountsBarred = CMapManager::IsChaosCastle(world) ||
                              (ZozAvuz34::IsWarState() && g_pHero && g_pHero->Object.Buffs.IsBuffed(kBattleBuff));
    // This returns at once in either case, so the test of the hero's current action below is not
    // reached while mounts are barred.
    if (mountsBarred) return !((t >= 6658 && t <= 6661) || t == 6693);
    // During actions 233 to 236 these helper types cannot go on, though 6661 still can.
    if (g_pHero && ((t >= 6658 && t <= 6660) || t == 6693) && g_pHero->Object.CurrentAction >= 233 &&
        g_pHero->Object.CurrentAction <= 236)
        return false;
    return true;
}

// Turns the server's item bytes into a worn record. The item manager makes a temporary record, its
// contents are copied into the slot, the temporary is given back, and OnEquipItem then updates the
// hero.
void CNewUIMyInventory::EquipItem(int slot, const uint8_t* bytes) {
    if (slot < 0 || slot >= MAX_EQUIPMENT || !bytes || !g_HeroAttributes) return;
    CNewUIItemMng* mng = CNewUIItemMng::GetInstance();
    // The old item comes off through UnequipItem rather than being overwritten, so that its
    // followers, pets and cloth go with it. This happens before the new record is made, so the
    // slot stays empty if that fails.
    if (g_HeroAttributes->equipment[slot].type != -1) UnequipItem(slot);
    ITEM* made = mng->CreateItem(bytes);
    if (!made) return;
    // The living pets: the server keeps their values, asked for as the item goes on.
    if (made->type == kHorseItem || made->type == kSpiritItem) {
        if (made->type == kSpiritItem) CreatePetDarkSpirit(g_pHero);
        // The first byte tells the two pets apart, 1 for type 6660 and 0 for 6661, the same
        // numbers UnequipItem hands to ClearPetInfo. The last byte is the slot.
        SendByteRequest(0xA9, {static_cast<uint8_t>(made->type == kHorseItem ? 1 : 0), 0, static_cast<uint8_t>(slot)});
    }
    made->posX = static_cast<uint8_t>(slot);
    made->posY = 1;
    ITEM& e = g_HeroAttributes->equipment[slot];
    e = *made;
    e.refCount = 0;  // the equipment holds records by value
    // The copy must be complete before the temporary record goes, and the next call must get the
    // slot's own record: OnEquipItem compares addresses to recognise the helper slot.
    mng->DeleteItem(made);
    OnEquipItem(&e);
}

// Brings the hero in line with an item just put on: body parts, mount or follower, pet, mark and
// cloth. The item should be the record inside the equipment array, already filled in, because the
// parts are built from that array and the pet depends on the record's address.
void CNewUIMyInventory::OnEquipItem(ITEM* item) {
    if (!item || !g_pHero) return;
    CHARACTER* hero = g_pHero;
    SetHeroPartsFromEquipment(hero);
    const int t = item->type;
    if (!CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
        const float* at = hero->Object.Position;
        // Starts as true and is cleared for type 6656, which brings a follower but no flash, and
        // for types that bring nothing here.
        bool mounted = true;
        if (t == 6656) {
            CreateFollowers(7793, at, &hero->Object);
            mounted = false;
        } else if (t == 6658) {
            CreateFollowers(233, at, &hero->Object);
        } else if (t == 6659) {
            CreateFollowers(323, at, &hero->Object);
        } else if (t == 6660) {
            CreateFollowers(226, at, &hero->Object);
        } else if (t == 6693) {
            // Only the low six bits choose the model, and only as exact values. 0x41 leaves 1 and
            // gives 384, whereas 3, with two bits set, matches none of the cases and gives 385.
            const int ex = item->excellent & 0x3F;
            CreateFollowers(ex == 1 ? 384 : ex == 2 ? 386 : ex == 4 ? 387 : 385, at, &hero->Object);
        } else {
            mounted = false;
        }
        // Mounting shows its flash, though not inside a safe zone.
        if (mounted && hero->SafeZone == 0)
            SpawnEffect(EFFECT_MAGIC_GROUND2, at, hero->Object.Angle, hero->Object.Light, 1, &hero->Object, -1, 0, 0, 0,
                        0.0f, -1);
        // A pet item worn in the helper slot brings its pet (the registry knows which items are pets).
        if (g_HeroAttributes && item == &g_HeroAttributes->equipment[kSlotHelper]) {
            // Earlier pets are deleted first, so that putting a helper on again does not leave two
            // of them.
            DeletePets(hero);
            CreatePet(t, MODEL_ITEM + t, at, hero);
        }
    }
    // Shifting by 3 leaves the item level, so this holds for levelOption 24 to 31. A mark kind of
    // 1 to 3 is left alone; kind 4 set here is cleared again by RefreshHeroParts.
    if ((hero->MarkKind == 0 || hero->MarkKind > 3) && t == 6676 && (item->levelOption >> 3) == 3) {
        DeleteCharacterMarks(hero);
        hero->MarkKind = 4;
    }
    if (IsCapeType(t)) DeleteCharacterCloth(hero, &hero->Object, nullptr);
}

// Empties one slot; an empty slot is left as it is. The pet and follower cleanup runs first
// because it reads the item's type, and the hero's parts are refreshed last because they must be
// built from the emptied slot.
void CNewUIMyInventory::UnequipItem(int slot) {
    if (slot < 0 || slot >= MAX_EQUIPMENT || !g_HeroAttributes) return;
    ITEM& e = g_HeroAttributes->equipment[slot];
    if (e.type == -1) return;
    if (g_pHero && e.type == kHorseItem) g_pHero->ClearPetInfo(1);
    // This type is handled wholly here and does not pass through OnUnequipItem, while 6660 has its
    // pet data cleared above and then goes through it as well.
    if (g_pHero && e.type == kSpiritItem) {
        DeletePetDarkSpirit(g_pHero);
        g_pHero->ClearPetInfo(0);
    } else {
        OnUnequipItem(&e);
    }
    // Type -1 is what marks the slot as empty. Fields not reset below, such as durability and
    // twoHanded, keep their old values, so test the type before reading them.
    e.type = -1;
    e.levelOption = 0;
    e.reserved91 = -1;
    e.excellent = 0;
    e.setOption = 0;
    e.socketCount = 0;
    std::memset(e.socketOption, 255, sizeof e.socketOption);
    std::memset(e.socketLevel, 0, sizeof e.socketLevel);
    e.socketBonus = 0;
    RefreshHeroParts();
}

// The counterpart of OnEquipItem, called while the record still holds its type. Cape types need
// only their cloth dropped and leave early; for the rest the followers and the helper slot's pets
// are removed.
void CNewUIMyInventory::OnUnequipItem(ITEM* item) {
    if (!item || !g_pHero) return;
    if (IsCapeType(item->type)) {
        DeleteCharacterCloth(g_pHero, &g_pHero->Object, nullptr);
        return;
    }
    if (IsHelperPetItem(item)) RemoveFollowers(&g_pHero->Object);
    if (g_HeroAttributes && item == &g_HeroAttributes->equipment[kSlotHelper]) DeletePets(g_pHero);
}

// The marks are deleted while MarkKind still has its old value, and only then are kinds 4 and 5
// set back to 0. Kinds of 6 and above keep their marks.
void CNewUIMyInventory::RefreshHeroParts() {
    if (!g_pHero) return;
    if (g_pHero->MarkKind < 6) {
        DeleteCharacterMarks(g_pHero);
        if (g_pHero->MarkKind == 4 || g_pHero->MarkKind == 5) g_pHero->MarkKind = 0;
    }
    SetHeroPartsFromEquipment(g_pHero);
}

// Each filled slot goes through the full removal, hero refresh included.
void CNewUIMyInventory::UnequipAllItems() {
    if (!g_HeroAttributes) return;
    for (int slot = 0; slot < MAX_EQUIPMENT; ++slot) UnequipItem(slot);
}

// Handles a button release over the pointed slot. Left places the cursor item, repairs, or lifts
// the worn item; right sends the worn item to the bag. Moves between slots are only requested
// here: the equipment array itself changes when EquipItem and UnequipItem are called.
bool CNewUIMyInventory::ProcessEquipmentMouse() {
    const int p = m_iPointedSlot;
    if (p == -1 || !g_HeroAttributes) return false;
    ITEM* slotItem = &g_HeroAttributes->equipment[p];
    CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    if (IsKeyReleased(platform::VK_LBUTTON)) {
        if (held && held->GetItem()) {
            ITEM* c = held->GetItem();
            if (c->periodItem && c->expired) {
                AddChatLogText(g_TextTable.GetText(2285));
                CNewUIInventoryCtrl::ReturnPickedItem();
                ClearLButtonState();
                return false;
            }
            // While a move is pending this is skipped, and the test for an occupied slot below
            // catches the click, as the lifted item's record is still in place.
            if (p == GetLiftedEquipmentSlot() && !g_bItemMovePending) {
                // Back onto the slot it never left: no request.
                CNewUIInventoryCtrl::ReturnPickedItem();
                return true;
            }
            if (slotItem->type != -1) return true;  // an occupied slot keeps the held item on the cursor
            // Slots 10 and 11 may hold one such ring between them. The worn record stays during a
            // lift, so moving the ring from 10 to 11 is refused as well.
            if (IsChangeRingItem(c) && (IsChangeRingItem(&g_HeroAttributes->equipment[10]) ||
                                        IsChangeRingItem(&g_HeroAttributes->equipment[11]))) {
                AddChatLogText(g_TextTable.GetText(3089));
                CNewUIInventoryCtrl::ReturnPickedItem();
                ClearLButtonState();
                return false;
            }
            if (IsEquipable(p, c)) {
                const int page = GetInventoryCtrlIndex(held->GetOwnerInventory());
                if (page != -1) {
                    // Requests number the equipment slots 0 to 11 and the bag from 12 on, so cell
                    // 5 of the first page is sent as 17.
                    SendRequestEquipmentItem(0, ToBagSlot(held->GetSourceSlot(), page) + 12, c, 0, p);
                    return true;
                }
                // Out of the storage, the trade, the own shop or the combining grid straight onto the hero.
                if (SendPickedItemToInventory(held, p)) return true;
                // What is left is an item lifted from another equipment slot. It has no owner
                // grid, and its posX, written by MarkFromEquipment, is the source slot of the
                // request.
                if (!held->GetOwnerInventory() && c->posY == 1 && !g_bItemMovePending) {
                    if (held->GetSourceSlot() == p) {
                        CNewUIInventoryCtrl::ReturnPickedItem();
                    } else {
                        SendRequestEquipmentItem(0, c->posX, c, 0, p);
                        return true;
                    }
                }
            }
        } else if (IsRepairMode() == 1) {
            if (slotItem->type == -1 || IsUnrepairableItem(slotItem)) return true;
            CNewUISystem* ui = CNewUISystem::GetInstance();
            const auto* shop = dynamic_cast<const CNewUINPCShop*>(ui->GetNewUIWindow(kNpcShop));
            // The last argument says which way the repair goes: 0 through an open repair shop, 1
            // through the inventory's own repair when that is enabled. The cast gives null if the
            // registered window is of another class.
            if (ui->IsVisible(kNpcShop) && shop && shop->IsRepairShop()) SendRequestRepair(p, 0);
            else if (m_bRepairEnabled) SendRequestRepair(p, 1);
            return true;
        } else if (slotItem->type != -1 && SkyWorldAllows(p) && CNewUIInventoryCtrl::CreatePickedItem(nullptr, slotItem)) {
            // The item stays worn until the server answers the move of the copy that follows the cursor.
            MarkFromEquipment(p);
        }
    }
    if (!IsKeyReleased(platform::VK_RBUTTON)) return false;
    if (!SkyWorldAllows(p)) return false;
    if (IsRepairMode() || g_bItemMovePending || CNewUIInventoryCtrl::GetPickedItem()) return false;
    ClearRButtonState();
    if (slotItem->type == -1) return false;
    // Room is looked for before anything is lifted, so a full bag leaves the worn item and the
    // cursor untouched.
    const int bagSlot = FindEmptySlotForItem(slotItem);
    if (bagSlot == -1) return false;
    // Copied before the lift, so the request describes the item as it was worn, whatever happens
    // to the slot's record in between.
    ITEM sent = *slotItem;
    if (CNewUIInventoryCtrl::CreatePickedItem(nullptr, slotItem)) {
        // Hidden and still worn until the answer takes it off or gives it back.
        MarkFromEquipment(p);
        CNewUIInventoryCtrl::GetPickedItem()->HidePickedItem();
    }
    SendRequestEquipmentItem(0, p, &sent, 0, bagSlot + 12);
    return true;
}

// The tooltip is drawn in the item models' pass, above them.
constexpr float kSlotTooltipDepth = 5.5f;

// Draws each slot's background and warning tint, then the colour over the pointed slot while an
// item is held, and finally queues the tooltip.
void CNewUIMyInventory::RenderEquippedItems() {
    if (!g_HeroAttributes) return;
    const uint8_t classByte = g_pHero ? g_pHero->Class : g_HeroAttributes->classCode;
    const int base = CCharacterManager::GetBaseClass(classByte);
    for (int slot = 0; slot < 12; ++slot) {
        // Slots these classes do not use are left out altogether, background included.
        if ((base == 3 && slot == 2) || (base == 6 && slot == 5)) continue;
        const EquipmentSlotInfo& s = m_EquipmentSlots[slot];
        EnableAlphaBlend(true);
        RenderImage(s.texture, static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.width),
                    static_cast<float>(s.height));
        DisableAlphaBlend();
        const ITEM& item = g_HeroAttributes->equipment[slot];
        if (item.type == -1) continue;
        const int level = ItemLevelOf(&item);
        if ((slot == 10 || slot == 11) && ((item.type == 6676 && level == 1) || level == 2)) continue;
        if (item.periodItem && !item.expired) continue;
        const int maximum = g_ItemInfo && item.type >= 0 && item.type < MAX_ITEM_TYPES
                                ? GetItemMaxDurability(&item, &g_ItemInfo[item.type], level)
                                : 0;
        float tint[3] = {1, 0, 0};
        bool tinted = true;
        // Ordered from worst to best, so the first match wins. With a maximum of 100, durability 0
        // stays pure red, 1 to 20 is slightly lighter, 21 to 30 orange and 31 to 50 yellow. Above
        // that the slot turns red only if IsEquipable now refuses the item.
        if (item.durability == 0) {
        } else if (item.durability <= maximum * 0.2f) {
            tint[1] = 0.15f;
        } else if (item.durability <= maximum * 0.3f) {
            tint[1] = 0.5f;
        } else if (item.durability <= maximum * 0.5f) {
            tint[1] = 1;
        } else {
            tinted = !IsEquipable(slot, &item);
        }
        if (!tinted) continue;
        EnableAlphaBlend(true);
        gl.Color4f(tint[0], tint[1], tint[2], 0.25f);
        RenderColorRect(static_cast<float>(s.x + 1), static_cast<float>(s.y), static_cast<float>(s.width - 4),
                        static_cast<float>(s.height - 4));
        EndRenderColor();
        DisableAlphaBlend();
    }
    const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    if (held && held->GetItem() && m_iPointedSlot != -1 && !(base == 6 && m_iPointedSlot == 5)) {
        const int p = m_iPointedSlot;
        // An occupied slot is shown as refused even if the held item could be worn there, which
        // agrees with ProcessEquipmentMouse keeping the item on the cursor.
        if (g_HeroAttributes->equipment[p].type != -1 || !IsEquipable(p, held->GetItem())) {
            const EquipmentSlotInfo& s = m_EquipmentSlots[p];
            EnableAlphaBlend(true);
            gl.Color4f(0.9f, 0.1f, 0.1f, 0.4f);
            RenderColorRect(static_cast<float>(s.x + 1), static_cast<float>(s.y), static_cast<float>(s.width - 4),
                            static_cast<float>(s.height - 4));
            EndRenderColor();
            DisableAlphaBlend();
        }
    }
    // Sets the colour back to opaque white so that the tints above do not carry over to what is
    // drawn next.
    gl.Color4f(1, 1, 1, 1);
    if (m_iPointedSlot != -1)
        if (VORN3B::CNewUI3DRenderMng* mng = m_ModelPlace.GetMng())
            mng->RenderUI2DEffect(kSlotTooltipDepth, RenderUI2DCallback, reinterpret_cast<uintptr_t>(this),
                                  static_cast<uint32_t>(m_iPointedSlot), 0);
}

void CNewUIMyInventory::RenderEquipmentToolTip(int slot) {
    // The pointed slot is tested again because the tooltip is drawn later than it was queued, and
    // the mouse may have left the slot by then.
    if (m_iPointedSlot == -1 || slot < 0 || slot >= MAX_EQUIPMENT || !g_HeroAttributes) return;
    ITEM& item = g_HeroAttributes->equipment[slot];
    if (item.type == -1) return;
    item.displaySlot = static_cast<uint8_t>(slot);
    const EquipmentSlotInfo& s = m_EquipmentSlots[slot];
    // The tooltip is anchored at the middle of the slot: for slot 0 that is 15 + 23 = 38 across
    // and 87 + 33 = 120 down from the window's corner.
    const int x = s.x + s.width / 2, y = s.y + s.height / 2;
    if (IsRepairMode() == 1)
        BuildRepairPriceText(x, y, &item);
    else
        BuildItemTooltipText(x, y, &item, false, 0, false);
}
