// Receive handlers of the item, inventory, trade, storage, mix and personal-shop messages.
#include "receive/item_handlers.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "data/event_window_state.h"
#include "core/error_report.h"
#include "data/hero_attributes.h"
#include "data/items/item_names.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "receive/upcalls.h"
#include "ui/framework/event_msgbox_layouts.h"
#include "ui/framework/common_msgbox.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/items/gem_integration_msgbox.h"
#include "ui/windows/items/jewel_mix.h"
#include "ui/windows/npcs/npc_menu_msgbox.h"
#include "data/items/mix_recipes.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/items/storage_inventory.h"
#include "ui/windows/shops/trade.h"
#include "world/followers.h"
#include "world/ground_items.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/frame_reader.h"
#include "net/game_session.h"
#include "net/packet_builder.h"
#include "receive/handler_trace.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/reset_point_msgbox.h"
#include "ui/login/ui_manager.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/events/cursed_temple_enter.h"
#include "ui/windows/events/doppel_ganger_window.h"
#include "ui/windows/items/gamble_system.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/personal_shop_prices.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/shops/purchase_shop_inventory.h"
#include "ui/windows/hud/system_log_window.h"


// A handler whose message changes nothing leaves only its trace line; one that reports a result
// reports the message handled, so the pump logs no strange packet for it.

namespace {

constexpr int kWireItemBytes = 12;
// Wire slots form one number line over three containers: 0 to 11 are worn, 12 to 203 are the bag,
// and the own shop starts at 204. Wire slot 12 is bag cell 0, 203 is cell 191 and 204 is shop cell
// 0.
constexpr int kFirstBagSlot = 12;
constexpr int kFirstShopSlot = 204;
// These three values stand in the slot byte of ReceiveGetItem in place of a real slot: nothing was
// picked up, money was picked up, or an item was taken without a cell of the bag to fill.
constexpr int kNothing = 255;
constexpr int kMoney = 254;
constexpr int kNoBagChange = 253;

// Code that subtracts 12 to get a bag cell relies on this range: below it the result would be
// negative, above it the slot belongs to the shop.
bool IsBagSlot(int slot) { return slot >= kFirstBagSlot && slot < kFirstShopSlot; }

// The inventory window; made with the game-scene windows, so absent before them.
CNewUIMyInventory* Inventory() {
    // Returns null before the game-scene windows exist, so callers test the result before using
    // it.
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? ui->GetNewUIMyInventory() : nullptr;
}

// A wire slot's item to the equipment, the bag or the own shop.
void PutBySlot(int slot, const uint8_t* bytes) {
    // The shop is tried first because it is a window of its own and does not need the inventory.
    // Each container gets its own cell number: wire slot 3 is worn slot 3, 15 is bag cell 3 and
    // 207 is shop cell 3.
    CNewUIMyInventory* inventory = Inventory();
    if (slot >= kFirstShopSlot) GetNewUIMyShopInventory()->InsertItem(slot - kFirstShopSlot, bytes);
    else if (!inventory) return;
    else if (slot < kFirstBagSlot) inventory->EquipItem(slot, bytes);
    else inventory->InsertItem(slot - kFirstBagSlot, bytes);
}

// An item that left an own-shop cell takes its price along, to its new cell or out of the map.
void MoveShopPriceWithItem(int destination) {
    // Has to run before the picked item is deleted or inserted elsewhere, because the held item
    // tells whether the move began in the shop and from which cell.
    const CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    const bool fromShop = held && held->GetOwnerInventory() && held->GetOwnerInventory() == shop->GetInventoryCtrl();
    const int source = fromShop ? held->GetSourceSlot() + kFirstShopSlot : shop->GetSourceSlot();
    CItemPriceMap* prices = GetPersonalShopPrices(GetPersonalShopWindowKind());
    int price = 0;
    // A source below 204 was not a shop cell, and a cell without a price has nothing to carry.
    // Both leave the price map untouched.
    if (source < kFirstShopSlot || !prices || !prices->Find(source, &price)) return;
    // The old entry goes before the new one is written, so a move back to the same cell keeps its
    // price. A price of 5000 moved from 207 to 213 ends up under 213 alone; a move to bag slot 30
    // only erases it.
    prices->Erase(source);
    if (destination >= kFirstShopSlot) ReplaceShopPriceEntry(*prices, destination, price);
}

int PickUpSound(int type) {
    switch (type) {
    case 7181: case 7182: case 7184: case 6159: case 7190: case 6174: case 6175: case 7199: return 69;
    case 7209: return 721;
    default: return 29;
    }
}

void SystemLine(const std::string& text) { GetNewUISystemLogWindow()->AddText(text.c_str(), 3); }

}  // namespace

// The slot byte decides the rest: 255 ends the request, 254 brings the new money total, and other
// values bring twelve item bytes. The item's name is taken from the ground item that was asked
// for, not from the message.
void ReceiveGetItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGetItem");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int slot = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveGetItem] short frame dropped\r\n");
        return;
    }
    if (slot == kNothing) {
        EndPickupRequest();
        return;
    }
    uint8_t bytes[kWireItemBytes] = {};
    // Copies at most what the frame still holds. The buffer is zeroed beforehand because a money
    // message may bring just four of the twelve bytes.
    const size_t have = r.Remaining() < sizeof(bytes) ? r.Remaining() : sizeof(bytes);
    r.Bytes(bytes, have);
    const int pickup = GetPickupItemIndex();
    const bool money = slot == kMoney;
    // Money needs its four bytes; an item its twelve and the ground item it was picked from.
    if (have < (money ? 4u : sizeof(bytes)) || (!money && (pickup < 0 || pickup >= MAX_GROUND_ITEMS))) {
        g_ErrorReport.Write("[ReceiveGetItem] frame dropped\r\n");
        EndPickupRequest();
        return;
    }
    if (money) {
        // The four bytes are big-endian: 00 01 86 A0 is 100000. The top byte is shifted as
        // unsigned, since a value of 0x80 or more would not fit a signed int. The result is the
        // hero's new total and not the amount picked up.
        const int32_t zen = static_cast<int32_t>((static_cast<uint32_t>(bytes[0]) << 24) | (bytes[1] << 16) |
                                                 (bytes[2] << 8) | bytes[3]);
        if (g_HeroAttributes) {
            const int32_t before = g_HeroAttributes->money;
            g_HeroAttributes->money = zen;
            // The gain shown is the new total less the old one: 1500 after 1000 writes a line with
            // 500. The total is stored in any case, but without an increase there is neither a
            // line nor an entry in the hunting log.
            if (zen > before) {
                // The difference of two 32-bit sums needs more than 32 bits.
                const int64_t gain = static_cast<int64_t>(zen) - before;
                char line[256];
                std::snprintf(line, sizeof(line), "%lld %s %s", static_cast<long long>(gain), g_TextTable.GetText(224), g_TextTable.GetText(918));
                SystemLine(line);
                // The hunting log is handed an int, so a gain beyond the 32-bit maximum is cut to
                // that maximum.
                HuntingLogAddZen(static_cast<int>(gain > INT32_MAX ? INT32_MAX : gain));
            }
        }
    } else {
        // With slot 253 the bag stays as it is, but the name line and the sound still follow, as
        // for an item that got a cell.
        if (IsBagSlot(slot) && slot != kNoBagChange && Inventory()) Inventory()->InsertItem(slot - kFirstBagSlot, bytes);
        // Indexing here relies on the range check of pickup above, which covers the item case
        // only. For money the index may be invalid and is not used.
        const ITEM& ground = g_GroundItems[pickup].Item;
        char name[128] = {};
        GetItemName(ground.type, ItemLevelOf(&ground), name, sizeof(name));
        char line[256];
        std::snprintf(line, sizeof(line), "%s %s", name, g_TextTable.GetText(918));
        SystemLine(line);
    }
    PlaySoundEffect(PickUpSound(GetItemTypeFromBytes(bytes)), g_pHero ? &g_pHero->Object : nullptr);
    EndPickupRequest();
}

// Set back to -1 by each complete answer to a drop, whether the server refused it or not.
int32_t g_DropRequest = -1;

void ReceiveDropItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDropItem");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    const int slot = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveDropItem] short frame dropped\r\n");
        return;
    }
    g_DropRequest = -1;
    // A result of 0 refuses the drop: the held item goes back and neither the equipment nor the
    // bag changes.
    if (result == 0) {
        CNewUIInventoryCtrl::ReturnPickedItem();
        return;
    }
    if (CNewUIMyInventory* inventory = Inventory()) {
        // A worn slot is cleared by its own number, a bag slot by its cell. A slot outside both
        // changes neither container, but the held item is deleted all the same.
        if (slot < kFirstBagSlot) inventory->UnequipItem(slot);
        else if (IsBagSlot(slot)) inventory->DeleteItem(slot - kFirstBagSlot);
    }
    CNewUIInventoryCtrl::DeletePickedItem();
}

// Replaces the item in one bag cell by the one in the message. The slot is checked together with
// the frame length, so nothing is removed unless the replacement has arrived complete.
void ReceiveModifyItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveModifyItem");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int slot = r.Byte();
    uint8_t bytes[kWireItemBytes];
    r.Bytes(bytes, sizeof(bytes));
    if (r.Overrun() || !IsBagSlot(slot)) {
        g_ErrorReport.Write("[ReceiveModifyItem] short frame or slot %d outside the bag dropped\r\n", slot);
        return;
    }
    CNewUIInventoryCtrl::DeletePickedItem();
    if (CNewUIMyInventory* inventory = Inventory()) {
        // The old item is deleted first, so the new one is inserted into cells that are already
        // free.
        inventory->DeleteItem(slot - kFirstBagSlot);
        inventory->InsertItem(slot - kFirstBagSlot, bytes);
    }
    const int type = GetItemTypeFromBytes(bytes);
    // Two item types have a sound of their own. The common sound is left out while the gamble shop
    // is active.
    if (type == 7196 || type == 7279) PlaySoundEffect(727);
    else if (!GetGambleSystem()->IsGambleShop()) PlaySoundEffect(69);
}

bool ReceiveEquipmentItem(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    // ReceiveTradeExit tests this flag. It must be cleared before the deferred end is replayed on
    // leaving this method, or the replay would only be put off again.
    g_bItemMovePending = false;  // the next move may be asked, whatever this answer says
    g_EquipMoveSource = {0, 0, 0};  // and no item is in transit any more
    TraceReceive(packet, "ReceiveEquipmentItem");
    // A trade end that waited for this answer ends the trade once the answer is taken, on every return.
    struct ReplayDeferredTradeExit {
        // Running in a destructor, the replay follows on refusal, on a short frame and on success
        // alike, and after the item has been placed.
        ~ReplayDeferredTradeExit() {
            if (!g_bTradeExitDeferred) return;
            // The mark is cleared before the call, so one stored message ends the trade once.
            g_bTradeExitDeferred = 0;
            ReceiveTradeExit(g_DeferredTradeExit);
        }
    } replay;
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int window = r.Byte();
    const int slot = r.Byte();
    uint8_t bytes[kWireItemBytes];
    r.Bytes(bytes, sizeof(bytes));
    constexpr int kRefused = 255;
    CNewUIStorageInventory* storage = GetNewUIStorageInventory();
    CNewUIMixInventory* mix = GetNewUIMixInventory();
    CNewUITrade* trade = GetNewUITrade();
    // A refusal needs only the window byte at position 3. It is tested before the overrun check
    // because the item bytes may be missing from it.
    if (window == kRefused && r.Position() >= 4) {
        // On a refusal the held item goes back, and the storage, trade and mix windows each drop
        // the move they were waiting for. No price is moved, as that step comes later.
        CNewUIInventoryCtrl::ReturnPickedItem();
        if (storage) storage->CancelAutoMove();
        if (trade) trade->CancelAutoMove();
        if (mix) mix->OnItemMoveFailed();
        return true;
    }
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveEquipmentItem] short frame dropped\r\n");
        return true;
    }
    // Whichever window took it, an item moved out of an own-shop cell takes its price along.
    MoveShopPriceWithItem(slot);
    // A worn item that was moved leaves its slot now that the server has moved it.
    const int lifted = GetLiftedEquipmentSlot();
    // The worn slot is emptied before the item is put down. In the other order, an item put back
    // into its own slot would be equipped and then taken off again. A window number outside the
    // listed ones leaves the worn item in place.
    if (lifted != -1 && Inventory() && (window == 0 || window == 1 || window == 2 || window == 3 || (window >= 5 && window <= 14)))
        Inventory()->UnequipItem(lifted);
    // Window 0 covers the hero's own containers. PutBySlot then chooses between the equipment, the
    // bag and the own shop by the wire slot.
    if (window == 0) {
        CNewUIInventoryCtrl::DeletePickedItem();
        PutBySlot(slot, bytes);
        // Only a move into the bag ends a window's pending move out of its grid.
        const bool intoBag = slot >= 12 && slot <= 203;
        if (storage && intoBag) storage->RemoveAutoMovedItem();
        if (trade && intoBag) trade->RemoveAutoMovedItem();
        if (mix && intoBag) mix->OnItemMovedOut();
    } else if (window == 2) {
        // The storage window takes over the moved item itself. Without that window only the held
        // item is deleted, so that it does not stay in the hand after the server has moved it.
        if (storage) storage->InsertMovedItem(slot, bytes);
        else CNewUIInventoryCtrl::DeletePickedItem();
    } else if ((window == 3 || (window >= 5 && window <= 14)) && mix) {
        // Windows 3 and 5 to 14 all lead to the mix grid. If the mix window is absent they fall
        // through to the last branch, which just clears the hand.
        mix->OnItemMovedIn(slot, bytes);
    } else if (window == 1 && trade) {
        trade->InsertMovedItem(slot, bytes);
    } else if (window == 1 || window == 3 || (window >= 5 && window <= 14)) {
        // The server has accepted the move, but the target window does not exist here: the held
        // item is removed and nothing is drawn.
        CNewUIInventoryCtrl::DeletePickedItem();
    }
    PlaySoundEffect(29);
    return true;
}

void ReceiveDeleteInventory(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteInventory");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int slot = r.Byte();
    const int flag = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveDeleteInventory] short frame dropped\r\n");
        return;
    }
    // 255 lies above the first shop slot but means no slot, so it is excluded. The flag below
    // still counts for such a message.
    if (slot >= kFirstShopSlot && slot != kNothing) GetNewUIMyShopInventory()->DeleteItem(slot - kFirstShopSlot);
    else if (slot < kFirstBagSlot && Inventory()) Inventory()->UnequipItem(slot);
    else if (IsBagSlot(slot) && Inventory()) Inventory()->DeleteItem(slot - kFirstBagSlot);
    // A flag other than 0 also ends the potion delay, independently of whether an item was
    // removed.
    if (flag) ResetPotionUseDelay();
}

void ReceiveDurability(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDurability");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int slot = r.Byte();
    const uint8_t durability = r.Byte();
    const int flag = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveDurability] short frame dropped\r\n");
        return;
    }
    // Worn items are changed directly in the hero's equipment array, bag items through the
    // inventory window. A bag slot with no item, or a missing window, is passed over.
    if (slot < kFirstBagSlot) {
        if (g_HeroAttributes) g_HeroAttributes->equipment[slot].durability = durability;
    } else if (ITEM* item = Inventory() ? Inventory()->FindItemBySlot(slot - kFirstBagSlot, 0) : nullptr) {
        item->durability = durability;
    }
    if (flag) ResetPotionUseDelay();
}

namespace {

// The statistic a fruit changes, with its label text; null past code 4.
int32_t* FruitStatistic(int code, int* label) {
    // Returns a pointer into the hero's attributes, so the caller changes the statistic in place.
    // A result other than null also proves that g_HeroAttributes exists, which
    // ReceiveUseItemResult relies on. The label is set only together with such a result.
    HeroAttributes* h = g_HeroAttributes;
    if (!h) return nullptr;
    switch (code) {
    case 0: *label = 168; return &h->energy;
    case 1: *label = 169; return &h->vitality;
    case 2: *label = 167; return &h->agility;
    case 3: *label = 166; return &h->strength;
    case 4: *label = 1900; return &h->command;
    default: return nullptr;
    }
}

void FruitBox(int label, int points, int kindText) {
    // The text is filled in two rounds: text 379 first gets the statistic's name and the points,
    // and that result then gets the word for added or removed.
    const std::string text = FormatTextName(
        FormatTextNameNumber(g_TextTable.GetText(379), g_TextTable.GetText(label), points).c_str(),
        g_TextTable.GetText(kindText));
    VORN3B::CreateOkMessageBox(text.c_str());
}

void TextBox(int text) { VORN3B::CreateOkMessageBox(g_TextTable.GetText(text)); }

void TextBoxWith(int text, int inner) {
    VORN3B::CreateOkMessageBox(FormatTextName(g_TextTable.GetText(text), g_TextTable.GetText(inner)).c_str());
}

}  // namespace

// Applies the server's answer to a used fruit: result 0 adds points, 3 and 6 take them away, and
// the other known results only open a message box. The points are at byte 4 and the statistic's
// code at byte 6.
void ReceiveUseItemResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveUseItemResult");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    const int points = r.Word();
    const int code = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveUseItemResult] short frame dropped\r\n");
        return;
    }
    constexpr int kAdded = 1412, kRemoved = 1903;
    int label = 0;
    int32_t* stat = FruitStatistic(code, &label);
    HeroAttributes* h = g_HeroAttributes;
    switch (result) {
    case 0:
        // The points go to the statistic and also to the count of added points. An unknown code or
        // missing hero attributes skip both, and no box opens.
        if (stat) {
            *stat += points;
            h->addedPoints = static_cast<uint16_t>(h->addedPoints + points);
            FruitBox(label, points, kAdded);
        }
        break;
    case 3:
    case 6:
        if (stat) {
            *stat -= points;
            // Points taken from a statistic become free level-up points. With code 3, 5 points and
            // result 3, strength 100 becomes 95, 10 free points become 15 and the removed count
            // grows by 5. Result 6 does the same without touching the removed count.
            h->levelUpPoints += points;
            if (result == 3) h->removedPoints = static_cast<uint16_t>(h->removedPoints + points);
            FruitBox(label, points, kRemoved);
        }
        break;
    case 1: TextBox(378); break;
    case 2: TextBoxWith(1904, kAdded); break;
    case 4: case 7: TextBox(1906); break;
    case 5: case 8: TextBoxWith(1904, kRemoved); break;
    case 0x10: TextBox(1909); break;
    case 0x21: case 0x25: TextBox(1911); break;
    case 0x26: TextBox(1912); break;
    default: break;
    }
    // Reached for every result, unknown ones included, so a complete answer always ends the potion
    // delay.
    ResetPotionUseDelay();
}

// Rebuilds all of the hero's item containers from one list: everything is emptied first, then each
// entry is put in by its wire slot. ReceiveSetPriceResult asks for the inventory again when a
// price is refused.
bool ReceiveInventory(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveInventory");
    PacketReader r = FrameReader(packet);
    r.Seek(5);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveInventory] short frame dropped\r\n");
        return true;
    }
    if (CNewUIMyInventory* inventory = Inventory()) {
        // The message is a complete list, so old items must not survive beside it. The clearing
        // waits until the count has been read, so a frame too short for that leaves everything in
        // place.
        inventory->UnequipAllItems();
        inventory->RemoveAllItems();
    }
    GetNewUIMyShopInventory()->RemoveAllItems();
    if (g_pHero) {
        // The hero's followers and his dark spirit are removed together with the old items, before
        // the new entries fill the slots.
        RemoveFollowers(&g_pHero->Object);
        DeletePetDarkSpirit(g_pHero);
    }
    constexpr size_t kEntrySize = 1 + kWireItemBytes;
    // An entry takes 13 bytes: the slot and twelve item bytes. The declared count is limited here
    // because the loop below has no overrun test of its own; with 26 bytes left, two entries can
    // be read.
    const size_t count = r.ClampCount(declared, kEntrySize, 256);
    for (size_t e = 0; e < count; ++e) {
        const int slot = r.Byte();
        uint8_t bytes[kWireItemBytes];
        r.Bytes(bytes, sizeof(bytes));
        // An item still in the hand belongs to the old list. It is dropped before the new item is
        // placed, so it cannot appear a second time.
        CNewUIInventoryCtrl::DeletePickedItem();
        PutBySlot(slot, bytes);
    }
    return true;
}

namespace {
// Talk functions that have a window or box of their own; every other one opens the NPC shop.
// A chat-log line of type 4 with no sender.
void AddChatLine(const char* text) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (CNewUIChatLogWindow* chat = ui ? ui->GetNewUIChatLogWindow() : nullptr) chat->AddText("", text, 4, 0);
}

void AddSystemLine(const char* text) {
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(text, 3);
}

// The failure or success line of a mix by its mix type; empty where the type has none.
std::string MixResultText(int mixType, bool success) {
    // Two groups of mix types: some have a finished sentence, others a format that is filled with
    // the name of the thing made. A successful mix of type 7 gives text 2113 filled with text
    // 2063. ReceiveMix writes no line when the result is empty, as for types 3 and 4.
    int format = 0, name = 0;
    switch (mixType) {
    case 0: case 1: case 2: case 10: case 11: return g_TextTable.GetText(success ? 595 : 594);
    case 5: format = success ? 2106 : 2105, name = 2061; break;
    case 6: format = success ? 2106 : 2105, name = 2062; break;
    case 7: format = success ? 2113 : 2112, name = 2063; break;
    case 8: format = success ? 2113 : 2112, name = 2265; break;
    case 9: format = success ? 2113 : 2112, name = 2560; break;
    default: return std::string();
    }
    return FormatTextName(g_TextTable.GetText(format), g_TextTable.GetText(name));
}

// "%s%s %s" of a result's first text, 1816 and 868.
std::string JewelFailureLine(int first) {
    char line[256];
    // A result longer than the buffer is cut to 255 characters and still terminated.
    std::snprintf(line, sizeof line, "%s%s %s", g_TextTable.GetText(first), g_TextTable.GetText(1816),
                  g_TextTable.GetText(868));
    return line;
}

// The mix type a talk function opens the combining window with, -1 for the others.
int TalkMixType(int function) {
    // The same number later selects the result line: ReceiveTalk hands it to the recipe manager,
    // and ReceiveMix asks for it there. Talk function 19 gives mix type 6, for example.
    switch (function) {
    case 3: return 0;
    case 17: return 7;
    case 19: return 6;
    case 21: return 8;
    case 22: return 9;
    default: return -1;
    }
}

// Any function not listed here also opens the NPC shop at the end of ReceiveTalk. A new talk
// function with a window of its own therefore has to be added to this list.
bool HasOwnTalkWindow(int function) {
    switch (function) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 9: case 12: case 13: case 17: case 18: case 19:
    case 20: case 21: case 22: case 23: case 24: case 25: case 32: case 33: case 34: case 35: case 36: case 37:
        return true;
    default: return false;
    }
}
}  // namespace

bool ReceiveTalk(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveTalk");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int function = r.Byte();
    // Only the function byte is required. The overrun test stands before the two value bytes
    // because most functions come without them.
    if (r.Overrun()) return true;
    // Two event functions carry values for their windows; a frame without them gives 0.
    const uint8_t value1 = r.Byte(), value2 = r.Byte();
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Must come before the first window is shown, because it would close that one as well.
    if (ui) ui->HideAll();
    // Function 5 opens the classic interface type 14; a function without a window of its own opens the shop.
    constexpr int kClassicWindow = 5, kResetPoints = 25, kGambleShop = 34, kNpcShop = 12, kMixWindow = 9;
    if (function == kClassicWindow) CUIManager::Open(14);
    if (function == kResetPoints) {
        CLayoutHolder<VORN3B::CResetCharacterPointMsgBoxLayout> box;
        OpenMsgBox(&box);
    }
    // The gamble flag is set before the shop window opens further down. The gamble shop uses the
    // same NPC shop window.
    if (function == kGambleShop) GetGambleSystem()->SetGambleShop(true);
    constexpr int kStorageTalk = 2, kStorageWindow = 8;
    if (function == kStorageTalk && ui) ui->Show(kStorageWindow);
    // The NPCs with windows of their own: the event entries, the castle, the duel channels, the market.
    constexpr int kCursedTempleTalk = 20, kCursedTempleWindow = 30, kDoppelGangerTalk = 35, kDoppelGangerWindow = 67;
    const struct {
        int function, window;
    } kWindowTalks[] = {{4, 19}, {6, 20}, {12, 23}, {kCursedTempleTalk, kCursedTempleWindow}, {33, 63},
                        {kDoppelGangerTalk, kDoppelGangerWindow}, {36, 71}, {37, 76}};
    for (const auto& talk : kWindowTalks)
        if (function == talk.function && ui) ui->Show(talk.window);
    // The table above has already shown the window, and its values are filled in afterwards. The
    // cast gives null when the window is missing or of another class, and the values are then
    // dropped.
    if (function == kCursedTempleTalk && ui)
        if (auto* enter = dynamic_cast<CNewUICursedTempleEnter*>(ui->GetNewUIWindow(kCursedTempleWindow)))
            enter->SetEnterInfo(value1, value2);
    if (function == kDoppelGangerTalk && ui)
        if (auto* doppel = dynamic_cast<CNewUIDoppelGangerWindow*>(ui->GetNewUIWindow(kDoppelGangerWindow)))
            doppel->SetStatusValue(value1);
    const int mixType = TalkMixType(function);
    if (mixType != -1 && ui) {
        // The type is set before the window is shown, so the window opens with the recipes of this
        // NPC and not with those of an earlier talk.
        g_MixRecipeMgr.SetMixType(mixType);
        ui->Show(kMixWindow);
    }
    VORN3B::OpenTalkMenuBox(function);
    constexpr int kWingMixOffer = 18;
    if (function == kWingMixOffer) {
        CLayoutHolder<VORN3B::CVezivodeMsgBoxLayout> offer;
        OpenMsgBox(&offer);
    }
    constexpr int kJewelTalk = 9, kCastleTax = 13;
    // The jewel menu is not opened while an earlier jewel mix is still waiting for its answer. The
    // function is in the list of HasOwnTalkWindow, so the shop does not open in its place.
    if (function == kJewelTalk && !g_bJewelMixWaiting) {
        if (ui) ui->HideAll();
        VORN3B::OpenJewelMixMenu();
    }
    if (function == kCastleTax) SendByteRequest(0xB2, {0x00});
    // The gamble shop, function 34, is listed as having its own window and needs its separate test
    // here. Function 1 is not listed and reaches the shop through the second test.
    if ((function == kGambleShop || !HasOwnTalkWindow(function)) && ui) ui->Show(kNpcShop);
    PlaySoundEffect(25);
    PlaySoundEffect(28);
    return true;
}

// One message fills three different grids. Kinds 3 and 5 go to the mix window; for any other kind
// the window that is open now decides, the NPC shop before the storage.
void ReceiveTradeInventory(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeInventory");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int kind = r.Byte();
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveTradeInventory] short frame dropped\r\n");
        return;
    }
    constexpr int kMixList = 3, kMixRestoreList = 5, kNpcShop = 12, kStorageWindow = 8;
    constexpr size_t kEntrySize = 1 + kWireItemBytes;
    if (kind == kMixList || kind == kMixRestoreList) {
        // Kind 5 differs from kind 3 only by this additional chat line. Both then refill the mix
        // grid.
        if (kind == kMixRestoreList) AddChatLine(g_TextTable.GetText(1208));
        PlaySoundEffect(87);
        PlaySoundEffect(68);
        CNewUIMixInventory* mix = GetNewUIMixInventory();
        if (!mix) return;
        mix->SetMixState(CNewUIMixInventory::MIX_FINISHED);
        // The list replaces the contents of the mix grid, so a list with no entries leaves it
        // empty.
        mix->RemoveAllItems();
        const size_t count =
            r.ClampCount(declared, kEntrySize, CNewUIMixInventory::COLUMNS * CNewUIMixInventory::ROWS);
        for (size_t e = 0; e < count; ++e) {
            const int slot = r.Byte();
            uint8_t bytes[kWireItemBytes];
            r.Bytes(bytes, sizeof(bytes));
            mix->InsertItem(slot, bytes);
        }
        return;
    }
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // If neither window is visible both pointers are null, and the loop below reads no entries at
    // all.
    CNewUINPCShop* shop = ui && ui->IsVisible(kNpcShop) ? GetNewUINPCShop() : nullptr;
    CNewUIStorageInventory* storage =
        !shop && ui && ui->IsVisible(kStorageWindow) ? GetNewUIStorageInventory() : nullptr;
    // The NPC shop's grid size limits the number of entries, and this limit also applies when the
    // storage receives them.
    const size_t count = r.ClampCount(declared, kEntrySize, CNewUINPCShop::COLUMNS * CNewUINPCShop::ROWS);
    for (size_t e = 0; e < count && (shop || storage); ++e) {
        const int slot = r.Byte();
        uint8_t bytes[kWireItemBytes];
        r.Bytes(bytes, sizeof(bytes));
        // A slot past the grid is refused there.
        if (shop) shop->InsertItem(slot, bytes);
        else storage->InsertItem(slot, bytes);
    }
    // Called once after the last entry, and also for an empty page, so the storage window learns
    // that the answer has arrived.
    if (storage) storage->OnPageLoaded();
}

void ReceiveBuy(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBuy");
    g_iBuyPendingPrice = 0;  // whatever the result, the next purchase may be asked
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int slot = r.Byte();
    constexpr int kRefused = 255, kCloseAll = 254, kCannotBuyText = 732;
    // 255 refuses the purchase and ends here, without a sound or a message.
    if (r.Overrun() || slot == kRefused) return;
    // The bought item comes with its twelve bytes; a frame short of them puts nothing in the bag.
    uint8_t bytes[kWireItemBytes] = {};
    const bool whole = r.Remaining() >= sizeof(bytes);
    if (whole) r.Bytes(bytes, sizeof(bytes));
    // Needs both a complete item and a slot inside the bag. The special value 254 is outside the
    // bag range and so never inserts anything.
    if (whole && IsBagSlot(slot) && Inventory()) Inventory()->InsertItem(slot - kFirstBagSlot, bytes);
    PlaySoundEffect(29);
    // 254 closes the open windows and explains it with a chat line under the hero's name. Every
    // other slot value is finished at this point.
    if (slot != kCloseAll) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui) ui->HideAll();
    CNewUIChatLogWindow* chat = ui ? ui->GetNewUIChatLogWindow() : nullptr;
    if (chat) chat->AddText(g_pHero ? g_pHero->Name : "", g_TextTable.GetText(kCannotBuyText), 4, 0);
}

void ReceiveSell(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSell");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    const uint32_t zen = r.Dword();
    constexpr int kRefused = 0, kRefusedSay = 255, kCloseAll = 254, kCannotSellText = 733;
    // A result other than 0, 254 and 255 counts as a sale. 255 differs from 0 only by the chat
    // line that explains the refusal.
    const bool sold = result != kRefused && result != kRefusedSay && result != kCloseAll;
    // Only a sale needs the zen; a refusal is whole with its result byte.
    if (r.Position() < 4 || (sold && r.Overrun())) {
        g_ErrorReport.Write("[ReceiveSell] short frame dropped\r\n");
        return;
    }
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Every answer ends the sale, a refusal too: else no later sale, close box or Escape would work.
    if (CNewUINPCShop* shop = GetNewUINPCShop()) shop->SetSellPending(false);
    CNewUIChatLogWindow* chat = ui ? ui->GetNewUIChatLogWindow() : nullptr;
    const char* heroName = g_pHero ? g_pHero->Name : "";
    // Both refusals put the held item back where it came from. An actual sale deletes it further
    // down.
    if (result == kRefused || result == kRefusedSay) CNewUIInventoryCtrl::ReturnPickedItem();
    if (result == kCloseAll && ui) ui->HideAll();
    if ((result == kRefusedSay || result == kCloseAll) && chat) chat->AddText(heroName, g_TextTable.GetText(kCannotSellText), 4, 0);
    if (!sold) return;
    CNewUIInventoryCtrl::DeletePickedItem();
    // The value is the hero's new total after the sale and not the price of the item.
    if (g_HeroAttributes) g_HeroAttributes->money = static_cast<int32_t>(zen);
    PlaySoundEffect(29);
}

void ReceiveRepair(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRepair");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int32_t zen = r.Int();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveRepair] short frame dropped\r\n");
        return;
    }
    // A sum of 0 changes nothing, so it never overwrites the hero's money. Any other value is his
    // new total after the repair.
    if (zen == 0 || !g_HeroAttributes) return;
    g_HeroAttributes->money = zen;
    // The derived values are worked out anew after the repair, which also does not happen for a
    // sum of 0.
    RecalculateHeroAttributes();
    PlaySoundEffect(37);
}

bool ReceiveTrade(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveTrade");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    // Ten bytes come from the wire and the eleventh stays 0, so a name that uses all ten
    // characters is still terminated.
    char name[11] = {};
    r.Bytes(reinterpret_cast<uint8_t*>(name), 10);
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveTrade] short frame dropped\r\n");
        return true;
    }
    if (CNewUITrade* trade = GetNewUITrade()) trade->OnTradeRequest(name);
    return true;
}

void ReceiveTradeResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeResult");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    char name[11] = {};
    r.Bytes(reinterpret_cast<uint8_t*>(name), 10);
    const int level = r.Word();
    const uint32_t guildKey = r.Dword();
    // A refusal is whole with its result byte.
    if (r.Position() < 4 || (result == 1 && r.Overrun())) {
        g_ErrorReport.Write("[ReceiveTradeResult] short frame dropped\r\n");
        return;
    }
    if (CNewUITrade* trade = GetNewUITrade()) trade->ProcessTradeResult(result, name, level, guildKey);
}

void ReceiveTradeYourInventoryDelete(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeYourInventoryDelete");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int slot = r.Byte();
    if (r.Overrun()) return;
    if (CNewUITrade* trade = GetNewUITrade()) trade->RemovePartnerItem(slot);
}

void ReceiveTradeYourInventory(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeYourInventory");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int slot = r.Byte();
    uint8_t item[12] = {};
    r.Bytes(item, sizeof item);
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveTradeYourInventory] short frame dropped\r\n");
        return;
    }
    if (CNewUITrade* trade = GetNewUITrade()) trade->AddPartnerItem(slot, item);
}

void ReceiveTradeMyGold(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeMyGold");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    if (r.Overrun()) return;
    if (CNewUITrade* trade = GetNewUITrade()) trade->ProcessMyZenResult(result);
}

void ReceiveTradeYourGold(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeYourGold");
    PacketReader r = FrameReader(packet);
    // The sum lies at byte 4 and byte 3 is not read. It is the partner's whole offer, set and not
    // added.
    r.Seek(4);
    const uint32_t zen = r.Dword();
    if (r.Overrun()) return;
    if (CNewUITrade* trade = GetNewUITrade()) trade->SetPartnerZen(zen);
}

void ReceiveTradeYourResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeYourResult");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int state = r.Byte();
    if (r.Overrun()) return;
    if (CNewUITrade* trade = GetNewUITrade()) trade->SetPartnerAccept(state);
}

// Room for one postponed trade end. ReceiveTradeExit fills it, and ReceiveEquipmentItem empties it
// when the answer to the hero's move arrives.
int32_t g_bTradeExitDeferred = 0;
// Four bytes are enough because the result at byte 3 is the last one ReceiveTradeExit reads. The
// replay passes this buffer to it as if it were the received frame.
uint8_t g_DeferredTradeExit[4] = {};

void ReceiveTradeExit(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTradeExit");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveTradeExit] short frame dropped\r\n");
        return;
    }
    // The hero's own move is unanswered: the end waits for that answer; a second one is lost.
    if (g_bItemMovePending) {
        if (!g_bTradeExitDeferred) {
            std::memcpy(g_DeferredTradeExit, packet, sizeof g_DeferredTradeExit);
            g_bTradeExitDeferred = 1;
        }
        return;
    }
    if (CNewUITrade* trade = GetNewUITrade()) trade->ProcessTradeEnd(result);
}

void ReceiveStorageGold(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveStorageGold");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    const int32_t storage = r.Int();
    const int32_t zen = r.Int();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveStorageGold] short frame dropped\r\n");
        return;
    }
    // Both sums are new totals and are stored together. With a result of 0 neither the storage's
    // money nor the hero's is touched.
    if (result == 0 || !g_HeroAttributes) return;
    g_HeroAttributes->storageMoney = storage;
    g_HeroAttributes->money = zen;
}

void ReceiveStorageClear(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveStorageClear");
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIStorageInventory* storage = GetNewUIStorageInventory();
    constexpr int kStorageWindow = 8;
    // The contents are cleared only while the storage window is open. Otherwise the message has no
    // effect.
    if (storage && ui->IsVisible(kStorageWindow)) storage->RemoveAllItems();
}

void ReceiveStorageLock(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveStorageLock");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    const uint8_t first = r.Byte();
    const uint8_t second = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveStorageLock] short frame dropped\r\n");
        return;
    }
    CNewUIStorageInventory* storage = GetNewUIStorageInventory();
    if (!storage) return;
    // The lock result is processed first, and the two page values are set for every result, also
    // when the result was a refusal.
    storage->ProcessLockResult(result);
    storage->SetPageInfo(first, second);
}

// Only the result byte is mandatory. The item bytes are read after its check, and their absence is
// remembered in hasItem instead of dropping the message.
void ReceiveMix(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMix");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveMix] short frame dropped\r\n");
        return;
    }
    uint8_t bytes[kWireItemBytes];
    r.Bytes(bytes, sizeof(bytes));
    const bool hasItem = !r.Overrun();
    CNewUIMixInventory* mix = GetNewUIMixInventory();
    // The type was stored by ReceiveTalk when the window was opened. It selects the wording of the
    // success and failure lines.
    const int type = g_MixRecipeMgr.GetMixType();
    auto setState = [&](int state) {
        if (mix) mix->SetMixState(state);
    };
    // Empties the grid of its ingredients even when no item came with the message. A result item
    // goes into cell 0.
    auto putResult = [&] {
        if (!mix) return;
        mix->RemoveAllItems();
        if (hasItem) mix->InsertItem(0, bytes);
    };
    switch (result) {
    // After a failure the window is ready again, and the reason goes to the chat log. A success
    // goes to the system log instead. A mix type without a text gives no line in either case.
    case 0: {
        setState(CNewUIMixInventory::MIX_READY);
        const std::string text = MixResultText(type, false);
        if (!text.empty()) AddChatLine(text.c_str());
        break;
    }
    case 1: {
        // The state changes before the result is placed in the grid, the same order as in
        // ReceiveTradeInventory.
        setState(CNewUIMixInventory::MIX_FINISHED);
        const std::string text = MixResultText(type, true);
        if (!text.empty()) AddSystemLine(text.c_str());
        putResult();
        PlaySoundEffect(87);
        PlaySoundEffect(69);
        break;
    }
    case 2:
    // Results 2 and 11 share one text and leave the ingredients in the grid, because putResult is
    // not called.
    case 11:
        setState(CNewUIMixInventory::MIX_READY);
        AddChatLine(g_TextTable.GetText(596));
        break;
    case 4:
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(649));
        setState(CNewUIMixInventory::MIX_FINISHED);
        break;
    case 9:
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(689));
        setState(CNewUIMixInventory::MIX_FINISHED);
        break;
    // Places the result like a success, but without a line or a sound.
    case 100:
        setState(CNewUIMixInventory::MIX_FINISHED);
        putResult();
        break;
    default: setState(CNewUIMixInventory::MIX_FINISHED); break;
    }
}

void ReceiveMixExit(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMixExit");
}

void ReceiveMixRate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMixRate");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int rate = r.Int();
    const int zen = r.Int();
    const int tax = r.Int();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveMixRate] short frame dropped\r\n");
        return;
    }
    CNewUIMixInventory* mix = GetNewUIMixInventory();
    if (!mix) return;
    // The three values are set together and only from a complete frame of 16 bytes, so the window
    // never shows a rate beside the zen of an earlier answer.
    mix->m_iServerRate = rate;
    mix->m_iServerZen = zen;
    mix->m_iServerTax = tax;
}

void ReceiveCreateShopTitleViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateShopTitleViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(5);
    const int count = r.Byte();
    if (r.Overrun()) return;
    // The count is the server's word: entries stop at the frame's end.
    for (int i = 0; i < count; ++i) {
        // Each entry takes 38 bytes, two for the key and 36 for the title. An entry cut off by the
        // end of the frame is left out, while the ones before it stay.
        const int key = r.WordBE();
        char title[37] = {};
        r.Text(title, sizeof title, 36);
        if (r.Overrun()) break;
        // The top bit of the key is not part of the number used for the search: 0x8123 looks for
        // character 0x0123. The title manager receives the key as it was sent.
        const int index = FindCharacterByKey(key & 0x7FFF);
        if (index >= 0 && index < MAX_CHARACTERS) GetPersonalShopTitleMng()->AddShopTitle(key, &g_Characters[index], title);
    }
}

void ReceiveSetPriceResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSetPriceResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    // A result of 1 accepts the price and needs no action. A refusal counts only while the hero's
    // own shop, window kind 1, is open.
    if (r.Overrun() || result == 1 || GetPersonalShopWindowKind() != 1) return;
    // A refused price: the held item and its price go, and the whole inventory comes again.
    CNewUIInventoryCtrl::DeletePickedItem();
    // The price lies under the cell the item was going to, or under its own cell when it was re-priced.
    const CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    const int cell = shop->GetTargetSlot() != -1 ? shop->GetTargetSlot() : shop->GetSourceSlot();
    // Prices are kept under wire slots and not under cells: cell 5 has its price under 209.
    if (CItemPriceMap* prices = GetPersonalShopPrices(1)) prices->Erase(cell + kFirstShopSlot);
    // The held item has just been deleted here although the server still has it. ReceiveInventory
    // then empties and refills all containers from the list that this asks for.
    SendRequestInventory();
    g_ErrorReport.Write("@ [Fault] ReceiveSetPriceResult (result : %d)\n", result);
}

void ReceiveCreatePersonalShop(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreatePersonalShop");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    if (r.Overrun()) return;
    if (result != 1) {
        g_ErrorReport.Write("@ [Fault] ReceiveCreatePersonalShop (result : %d)\n", result);
        return;
    }
    CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    // The shop counts as open only after the server has confirmed it with result 1. The title
    // shown over the hero is the one from the shop window.
    shop->SetShopOpened(true);
    GetPersonalShopTitleMng()->AddShopTitle(g_HeroKey, g_pHero, shop->GetTitle());
}

void ReceiveDestroyPersonalShop(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDestroyPersonalShop");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    const int key = r.WordBE();
    if (r.Overrun()) return;
    if (result != 1) {
        g_ErrorReport.Write("@ [Fault] ReceiveDestroyPersonalShop (result : %d)\n", result);
        return;
    }
    const int index = FindCharacterByKey(key & 0x7FFF);
    if (index < 0 || index >= MAX_CHARACTERS) return;
    CHARACTER* owner = &g_Characters[index];
    // The message also comes for other players' shops. Only the hero's own changes the state of
    // his shop window, while the title is removed for any owner.
    if (owner == g_pHero) GetNewUIMyShopInventory()->SetShopOpened(false);
    GetPersonalShopTitleMng()->RemoveShopTitle(owner);
}

namespace {

// The listed items of a viewed shop into its grid and their prices into the map; with `reject`, a price
// of 0 or less ends the list and closes the shop windows (false).
bool ReadShopEntries(PacketReader& r, int count, CNewUIPurchaseShopInventory* shop, CItemPriceMap* prices, bool reject) {
    constexpr int kEntrySize = 20, kShopCells = CNewUIPurchaseShopInventory::COLUMNS * CNewUIPurchaseShopInventory::ROWS;
    // The count is the server's word: entries stop at the frame's end and at the grid's 32 cells.
    for (int i = 0; i < count && i < kShopCells; ++i) {
        // An entry is found by its number and not by where the last read ended. Entry 0 has its
        // slot at byte 55, its item at 56 to 67 and its price at 71; entry 1 starts at 75 with its
        // price at 91.
        r.Seek(55 + kEntrySize * i);
        const int slot = r.Byte();
        uint8_t item[12] = {};
        r.Bytes(item, sizeof item);
        r.Seek(71 + kEntrySize * i);
        const int32_t price = static_cast<int32_t>(r.Dword());
        if (r.Overrun()) break;
        // ReceivePersonalShopItemList asks for this test and stops when it fails.
        // ReceiveRefreshItemList passes false and keeps such entries. Items placed before the
        // rejected one stay in the grid, which is closed.
        if (reject && price <= 0) {
            g_ErrorReport.Write("@ ReceivePersonalShopItemList - item price less than zero(%d)\n", price);
            for (int id : {13, 14, 15}) CNewUISystem::GetInstance()->Hide(id);
            return false;
        }
        // The grid counts cells from 0 and the price map uses the wire slot. Slot 206 puts the
        // item into cell 2 and its price under 206.
        shop->InsertItem(slot - kFirstShopSlot, item);
        if (prices) ReplaceShopPriceEntry(*prices, slot, price);
    }
    return true;
}

}  // namespace

void ReceivePersonalShopItemList(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePersonalShopItemList");
    PacketReader r = FrameReader(packet);
    r.Seek(5);
    const int result = r.Byte();
    const int sellerKey = r.WordBE();
    r.Seek(18);
    char title[37] = {};
    r.Text(title, sizeof title, 36);
    const int count = r.Byte();
    // Result 3 is answered with just its result byte, so a frame is dropped here only when that
    // byte is missing. The full length is tested below, together with result 1.
    if (r.Position() < 6) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (result == 3) {
        if (CNewUIChatLogWindow* chat = ui ? ui->GetNewUIChatLogWindow() : nullptr)
            chat->AddText("", g_TextTable.GetText(1120), 4, 0);
        return;
    }
    CNewUIPurchaseShopInventory* shop = ui ? ui->GetNewUIPurchaseShopInventory() : nullptr;
    // Opening the shop needs a complete header and the window. A failure is written to the report
    // and leaves the windows that are open as they are.
    if (result != 1 || r.Overrun() || !shop) {
        g_ErrorReport.Write("@ [Fault] ReceivePersonalShopItemList (result : %d)\n", result);
        return;
    }
    // Closing a warehouse that is not open would still tell the server the hero left it.
    for (int id : {8, 13})
        if (ui->IsVisible(id)) ui->Hide(id);
    shop->m_strShopTitle = title;
    // The items and the title of the shop viewed before are replaced before the window is shown,
    // so they do not appear under the new seller.
    shop->RemoveAllItems();
    ui->Show(15);
    ui->Show(13);
    // Prices of the previous shop lie under the same slot numbers and would otherwise remain for
    // cells that the new shop leaves empty.
    ClearPersonalShopPrices(2);
    // A rejected list ends here with the windows already hidden, so the shop is not tied to the
    // seller's character below.
    if (!ReadShopEntries(r, count, shop, GetPersonalShopPrices(2), true)) return;
    shop->m_iShopCharacterIndex = FindCharacterByKey(sellerKey & 0x7FFF);
}

void ReceivePurchaseItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePurchaseItem");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    r.Seek(7);
    uint8_t item[12] = {};
    r.Bytes(item, sizeof item);
    const int bagSlot = r.Byte();
    // Only the result byte must be present, because refusals may come without an item. Result 1
    // tests the complete length for itself.
    if (r.Position() < 5) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIChatLogWindow* chat = ui ? ui->GetNewUIChatLogWindow() : nullptr;
    switch (result) {
    case 1: {
        if (r.Overrun() || !ui) return;
        CNewUIPurchaseShopInventory* shop = ui->GetNewUIPurchaseShopInventory();
        // With the shop still on screen only the bought cell and its price go. If the window was
        // closed meanwhile, the whole price map of the viewed shop is cleared. The item enters the
        // bag in both cases.
        if (shop && ui->IsVisible(15)) {
            const int cell = shop->GetSelectedCell();
            // The price and the item must leave the same cell, so the selection is read once,
            // before the deletion. Cell 3 has its price under 207.
            if (CItemPriceMap* prices = GetPersonalShopPrices(2)) prices->Erase(cell + 204);
            shop->DeleteItem(cell);
        } else {
            ClearPersonalShopPrices(2);
        }
        // The item goes to the bag only for a bag slot; wire slot 12 is cell 0.
        if (bagSlot >= 12 && bagSlot <= 203)
            if (CNewUIMyInventory* bag = ui->GetNewUIMyInventory()) bag->InsertItem(bagSlot - 12, item);
        break;
    }
    case 6:
        if (chat) chat->AddText("", g_TextTable.GetText(1166), 4, 0);
        // Result 6 ends the visit: both shop windows close and no item moves. Results 7 and 8 keep
        // them open and only return the held item.
        if (ui) {
            ui->Hide(14);
            ui->Hide(15);
        }
        break;
    case 7:
    case 8:
        if (chat) chat->AddText("", g_TextTable.GetText(result == 7 ? 423 : 375), 4, 0);
        CNewUIInventoryCtrl::ReturnPickedItem();
        break;
    default:
        g_ErrorReport.Write("@ [Fault] ReceivePurchaseItem (result : %d)\n", result);
        CNewUIInventoryCtrl::ReturnPickedItem();
        break;
    }
}

void ReceivePersonalShopSoldNotice(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePersonalShopSoldNotice");
    PacketReader r = FrameReader(packet);
    r.Seek(5);
    char buyer[11] = {};
    // Reads at most ten characters into eleven bytes, which leaves room for the terminator of a
    // full-length name.
    r.Text(buyer, sizeof(buyer), 10);
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceivePersonalShopSoldNotice] short frame dropped\r\n");
        return;
    }
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow())
        log->AddText(FormatTextName(g_TextTable.GetText(1122), buyer).c_str(), 3);
}

void ReceiveShopTitleChange(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveShopTitleChange");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int key = r.WordBE();
    char title[37] = {};
    r.Text(title, sizeof title, 36);
    char name[11] = {};
    r.Text(name, sizeof name, 10);
    if (r.Overrun()) return;
    // The search ignores the top bit of the key, as in the other shop messages. A key that is not
    // found gives an index outside the table and ends the call.
    const int index = FindCharacterByKey(key & 0x7FFF);
    if (index < 0 || index >= MAX_CHARACTERS) return;
    CHARACTER* owner = &g_Characters[index];
    // A title for whoever holds the key now only when the name is the one it was sent for.
    if (std::strncmp(owner->Name, name, 10) != 0) return;
    GetPersonalShopTitleMng()->AddShopTitle(key, owner, title);
}

void ReceivePersonalShopClosed(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePersonalShopClosed");
    // Only a buyer looking into another player's shop is told; the owner closed it himself.
    if (GetPersonalShopWindowKind() != 2) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui) return;
    // Window kind 2 is another player's shop. Both windows that belong to it are closed, and the
    // chat line tells the buyer why.
    ui->Hide(14);
    ui->Hide(15);
    if (CNewUIChatLogWindow* chat = ui->GetNewUIChatLogWindow()) chat->AddText("", g_TextTable.GetText(1126), 4, 0);
}

void ReceiveRefreshItemList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRefreshItemList");
    PacketReader r = FrameReader(packet);
    r.Seek(5);
    const int result = r.Byte();
    r.Seek(54);
    // The header has the same layout as in ReceivePersonalShopItemList, with the count at byte 54
    // and entries from 55, so both can use ReadShopEntries.
    const int count = r.Byte();
    if (r.Overrun()) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIPurchaseShopInventory* shop = ui ? ui->GetNewUIPurchaseShopInventory() : nullptr;
    if (result != 1) {
        g_ErrorReport.Write("@ [Fault] ReceiveRefreshItemList (result : %d)\n", result);
        return;
    }
    // A refresh that arrives after the viewed shop was closed is only noted in the report. Filling
    // the grid then would prepare items for a window that nobody is looking at.
    if (GetPersonalShopWindowKind() != 2 || !shop) {
        g_ErrorReport.Write("@ [Notice] ReceiveRefreshItemList (InventoryCtrl Count Items(%d))\n",
                            shop && shop->GetInventoryCtrl() ? shop->GetInventoryCtrl()->GetNumberOfItems() : 0);
        return;
    }
    // The list is complete, so the grid is emptied first, and a cell sold since the last list
    // stays empty.
    shop->RemoveAllItems();
    CItemPriceMap* prices = GetPersonalShopPrices(2);
    ReadShopEntries(r, count, shop, prices, false);
}

void ReceiveGemIntegrationResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGemIntegrationResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    if (r.Overrun()) return;
    switch (result) {
    // A success opens its result box and returns, so the selection is not cleared here. The
    // failure codes write a line and then clear it, and an unknown code does neither.
    case 1: {
        CLayoutHolder<VORN3B::CGemIntegrationUnityResultMsgBoxLayout> box;
        OpenMsgBox(&box);
        return;
    }
    case 0: case 2: case 3: AddSystemLine(JewelFailureLine(1801).c_str()); break;
    case 4: AddSystemLine(g_TextTable.GetText(1817)); break;
    case 5: AddSystemLine(g_TextTable.GetText(1811)); break;
    default: return;
    }
    ClearJewelMixSelection();
}

// Works like ReceiveGemIntegrationResult for the opposite operation, with its own result codes:
// the same number can mean something else, as 5 does here.
void ReceiveGemUnmixResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGemUnmixResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    if (r.Overrun()) return;
    switch (result) {
    case 1: {
        CLayoutHolder<VORN3B::CGemIntegrationDisjointResultMsgBoxLayout> box;
        OpenMsgBox(&box);
        return;
    }
    case 0: case 5: AddSystemLine(JewelFailureLine(1800).c_str()); break;
    case 2: case 3: case 4: case 6: AddSystemLine(g_TextTable.GetText(1812)); break;
    case 7: AddSystemLine(g_TextTable.GetText(1815)); break;
    case 8: AddSystemLine(g_TextTable.GetText(1811)); break;
    default: return;
    }
    // Reached after the known failures only, since success and unknown codes have already
    // returned.
    ClearJewelMixSelection();
}

void ReceiveGoldBowmanResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGoldBowmanResult");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    char text[64];
    r.Bytes(text, sizeof(text));
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveGoldBowmanResult] short frame dropped\r\n");
        return;
    }
    // Results 0 to 4 map to consecutive texts, so 3 shows text 889. Result 5 has a text elsewhere
    // in the table, and higher results open no box. The text of the message is stored for all of
    // them.
    if (result <= 4) TextBox(886 + result);
    else if (result == 5) TextBox(899);
    // The line keeps 63 characters: its last byte always ends it.
    std::memcpy(g_szGoldBowmanText, text, sizeof g_szGoldBowmanText);
    g_szGoldBowmanText[sizeof g_szGoldBowmanText - 1] = 0;
}
