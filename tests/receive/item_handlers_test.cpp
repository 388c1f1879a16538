// The hero's items from the server: the whole inventory, move answers, pick-ups and statistic fruits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/started_window_system.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/receive_calls.h"
#include "data/event_window_state.h"
#include "receive/item_handlers.h"
#include "receive/shop_handlers.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/items/gamble_system.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/items/storage_inventory.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/personal_shop_prices.h"
#include "ui/windows/shops/purchase_shop_inventory.h"
#include "ui/windows/hud/system_log_window.h"
#include "world/ground_items.h"
#include "frame_and_pools.h"

namespace {

using namespace handler_tests;

// A wire item of group and index (index below 256).
std::vector<uint8_t> WireItem(int group, int index) {
    // Twelve bytes with the index in byte 0 and the group in the upper half of byte 5. The
    // record's type is group * 512 + index, so group 3 and index 9 give 1545.
    std::vector<uint8_t> b(12, 0);
    b[0] = static_cast<uint8_t>(index);
    b[2] = 20;
    b[5] = static_cast<uint8_t>(group << 4);
    b[6] = 0xFF;
    return b;
}

// Runs the item handlers with a started window system and a private hero record. Inventory, shop
// and cursor are shared between tests, so TearDown has to empty them.
class ItemHandlers : public ::testing::Test {
protected:
    test_support::StartedWindowSystem m_Windows;
    void SetUp() override {
        m_SavedHero = g_HeroAttributes;
        m_Hero.reset(new HeroAttributes());
        InitHeroAttributes(m_Hero.get());
        g_HeroAttributes = m_Hero.get();
        m_SavedPending = g_bItemMovePending;
        GetNewUISystemLogWindow()->ClearAllLines();
        g_TextTable.AddText(224, "zen");
        g_TextTable.AddText(918, "picked up");
        // If the start fails, the test body is skipped, but TearDown still runs.
        ASSERT_TRUE(m_Windows.Start());
    }
    void TearDown() override {
        // The cursor outlives the scene's windows.
        CNewUIInventoryCtrl::DeletePickedItem();
        // The grids are emptied before the windows stop, since the inventory is reached through
        // the window system.
        Inventory()->RemoveAllItems();
        GetNewUIMyShopInventory()->RemoveAllItems();
        m_Windows.Stop();
        g_TextTable.RemoveText(224);
        g_TextTable.RemoveText(918);
        GetNewUISystemLogWindow()->ClearAllLines();
        g_bItemMovePending = m_SavedPending;
        g_HeroAttributes = m_SavedHero;
        // Ground item 7 is the one the pick-up test fills. It is global, so it is put back to an
        // empty item.
        g_GroundItems[7].Item = ITEM{};
    }
    static CNewUIMyInventory* Inventory() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }
    static std::string LastLine() {
        CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
        // The newest line, or an empty string when there is none, so a missing message fails as a
        // plain mismatch.
        const auto* line = log->GetLine(log->GetLineCount() - 1);
        return line ? line->text : std::string();
    }

private:
    HeroAttributes* m_SavedHero = nullptr;
    std::unique_ptr<HeroAttributes> m_Hero;
    bool m_SavedPending = false;
};

// The frame carries the new total, not the amount. 00 01 00 02 is 65538, and with 100 already
// owned the line shows a gain of 65438.
TEST_F(ItemHandlers, MoneyIsReadHighByteFirstAndOnlyAGainIsShown) {
    g_HeroAttributes->money = 100;
    const std::vector<uint8_t> gain = C1({0x22, 254, 0x00, 0x01, 0x00, 0x02});
    ReceiveGetItem(gain.data());
    EXPECT_EQ(g_HeroAttributes->money, 65538);
    EXPECT_EQ(LastLine(), "65438 zen picked up");
    // Compares the whole list of calls, so the order counts and an extra call fails too.
    EXPECT_EQ(fakes::Calls(), (std::vector<std::string>{"HuntingLogAddZen 65438", "EndPickupRequest"}));
    GetNewUISystemLogWindow()->ClearAllLines();
    const std::vector<uint8_t> loss = C1({0x22, 254, 0x00, 0x00, 0x00, 0x09});
    ReceiveGetItem(loss.data());
    EXPECT_EQ(g_HeroAttributes->money, 9);
    EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 0);
    // Still one call: the drop to 9 changes the money but is neither shown nor logged as a gain.
    EXPECT_EQ(fakes::Count("HuntingLogAddZen"), 1);
}

TEST_F(ItemHandlers, PickedItemGoesToItsBagSlotAndAnUnknownGroundItemDropsTheFrame) {
    // Wire slot 17. The first twelve wire slots are equipment, so this is bag slot 5.
    std::vector<uint8_t> body = {0x22, 12 + 5};
    const std::vector<uint8_t> item = WireItem(3, 9);
    body.insert(body.end(), item.begin(), item.end());
    const std::vector<uint8_t> f = C1(body);
    ReceiveGetItem(f.data());  // no pick-up aimed at a ground item
    EXPECT_EQ(Inventory()->FindItemBySlot(5, 0), nullptr);
    // The request ends even when the item is dropped. Otherwise the pick-up would stay pending.
    EXPECT_EQ(fakes::Count("EndPickupRequest"), 1);
    fakes::SetPickupItemIndex(7);
    // The ground item has the same type as the item in the frame, group 3 and index 9.
    g_GroundItems[7].Item.type = 3 * 512 + 9;
    ReceiveGetItem(f.data());
    ITEM* got = Inventory()->FindItemBySlot(5, 0);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->type, 3 * 512 + 9);
    EXPECT_NE(LastLine().find("picked up"), std::string::npos);
    // Nothing picked up: only the request ends.
    const std::vector<uint8_t> none = C1({0x22, 255});
    ReceiveGetItem(none.data());
    // One for each of the three answers: the dropped item, the stored one and the one that picked
    // nothing up.
    EXPECT_EQ(fakes::Count("EndPickupRequest"), 3);
}

TEST_F(ItemHandlers, FruitResultsByRow) {
    const struct {
        // Result 0 adds the 10 points to the statistic, so energy goes from 50 to 60. Results 3
        // and 6 take them off and return them as level-up points, but only 3 counts them as
        // removed. The other results change nothing.
        int result;
        // Names the statistic. 0 is energy, and with 7 no checked value changes even though the
        // result is 0.
        int code;
        int energy;
        int levelUpPoints;
        int added;
        int removed;
    } rows[] = {
        {0, 0, 60, 0, 10, 0},  {3, 0, 40, 10, 0, 10}, {6, 0, 40, 10, 0, 0},
        {0, 7, 50, 0, 0, 0},   {1, 0, 50, 0, 0, 0},   {0x26, 0, 50, 0, 0, 0},
    };
    for (const auto& row : rows) {
        // Result and code in one number: the row with result 3 and code 0 reports 300.
        SCOPED_TRACE(row.result * 100 + row.code);
        g_HeroAttributes->energy = 50;
        g_HeroAttributes->levelUpPoints = 0;
        g_HeroAttributes->addedPoints = 0;
        g_HeroAttributes->removedPoints = 0;
        // Puts a marker at the end of the call list. Without it, the reset recorded in the row
        // before would satisfy the last check of this row.
        fakes::Record("mark");
        const std::vector<uint8_t> f =
            C1({0x2C, static_cast<uint8_t>(row.result), 10, 0, static_cast<uint8_t>(row.code)});
        ReceiveUseItemResult(f.data());
        EXPECT_EQ(g_HeroAttributes->energy, row.energy);
        EXPECT_EQ(g_HeroAttributes->levelUpPoints, row.levelUpPoints);
        EXPECT_EQ(g_HeroAttributes->addedPoints, row.added);
        EXPECT_EQ(g_HeroAttributes->removedPoints, row.removed);
        EXPECT_EQ(fakes::Calls().back(), "ResetPotionUseDelay");
    }
}

TEST_F(ItemHandlers, MoveAnswersClearThePendingFlagAndPlaceByWireSlot) {
    // Set by hand, as if a move had been sent. A refusal has to clear it just like a success.
    g_bItemMovePending = true;
    const std::vector<uint8_t> refused = C1({0x24, 255, 0});
    EXPECT_TRUE(ReceiveEquipmentItem(refused.data(), false));
    EXPECT_FALSE(g_bItemMovePending);
    // Type -1 is an empty slot, so the refused answer placed nothing, although its slot byte is 0.
    EXPECT_EQ(g_HeroAttributes->equipment[0].type, -1);

    const struct {
        // One wire number covers three places: below 12 the equipment, from 12 the bag and from
        // 204 the own shop. So 52 is bag slot 40 and 207 is shop cell 3.
        int slot;
        int equipment;  // -1: not an equipment slot
        int bag;
        int shop;
    } rows[] = {{2, 2, -1, -1}, {12 + 40, -1, 40, -1}, {204 + 3, -1, -1, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slot);
        g_bItemMovePending = true;
        std::vector<uint8_t> body = {0x24, 0, static_cast<uint8_t>(row.slot)};
        const std::vector<uint8_t> item = WireItem(7, 2);
        body.insert(body.end(), item.begin(), item.end());
        const std::vector<uint8_t> f = C1(body);
        EXPECT_TRUE(ReceiveEquipmentItem(f.data(), false));
        EXPECT_FALSE(g_bItemMovePending);
        if (row.equipment >= 0) { EXPECT_EQ(g_HeroAttributes->equipment[row.equipment].type, 7 * 512 + 2); }
        if (row.bag >= 0) { ASSERT_NE(Inventory()->FindItemBySlot(row.bag, 0), nullptr); }
        if (row.shop >= 0) { ASSERT_NE(GetNewUIMyShopInventory()->FindItem(row.shop), nullptr); }
    }
}

// An item moved out of an own-shop cell takes its price along whichever window takes it: to its new
// cell inside the shop, out of the map anywhere else; no price stays behind on the old cell.
TEST_F(ItemHandlers, AShopItemsPriceLeavesItsOldCellWhateverWindowTakesTheItem) {
    constexpr int kOldCell = 204 + 5, kPrice = 4500;
    CNewUISystem::GetInstance()->Show(14);  // the own shop's prices are the current ones
    const struct {
        int window, slot;
        // In the first row the item moves from cell 209 to cell 211 and the price follows it. In
        // the others it leaves the shop, and no price may remain.
        int pricedSlot;  // where the price is afterwards, -1 nowhere
    } rows[] = {{0, 204 + 7, 204 + 7}, {0, 12 + 3, -1}, {1, 3, -1}, {2, 3, -1}, {3, 3, -1}, {5, 3, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "window " << row.window << " slot " << row.slot);
        ClearPersonalShopPrices(1);
        SetPersonalShopItemPrice(kOldCell, kPrice, 1);
        // The answer names only the new place. The old cell is known from this source slot, so it
        // must be set before the frame arrives.
        GetNewUIMyShopInventory()->SetSourceSlot(kOldCell);
        g_bItemMovePending = true;
        std::vector<uint8_t> body = {0x24, static_cast<uint8_t>(row.window), static_cast<uint8_t>(row.slot)};
        const std::vector<uint8_t> item = WireItem(7, 2);
        body.insert(body.end(), item.begin(), item.end());
        const std::vector<uint8_t> f = C1(body);
        EXPECT_TRUE(ReceiveEquipmentItem(f.data(), false));
        int price = 0;
        EXPECT_FALSE(GetPersonalShopPrices(1)->Find(kOldCell, &price)) << "a stale price on the old cell";
        if (row.pricedSlot != -1) {
            EXPECT_TRUE(GetPersonalShopPrices(1)->Find(row.pricedSlot, &price));
            EXPECT_EQ(price, kPrice);
        }
        // Both grids are emptied after each row, so no item of one row occupies a cell in the
        // next.
        GetNewUIMyShopInventory()->RemoveAllItems();
        Inventory()->RemoveAllItems();
    }
    // The source slot and the prices outlive the test, so both are cleared.
    GetNewUIMyShopInventory()->SetSourceSlot(-1);
    ClearPersonalShopPrices(1);
    CNewUISystem::GetInstance()->Hide(14);
}

TEST_F(ItemHandlers, AWornItemLeavesItsSlotOnlyWhenItsMoveIsAnswered) {
    // The same twelve bytes serve as the worn item and as the item in the answer.
    const std::vector<uint8_t> ring = WireItem(7, 2);
    const struct {
        bool refused;
        bool stillWorn;
    } rows[] = {{true, true}, {false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.refused);
        Inventory()->EquipItem(6, ring.data());
        // Lifting puts the item on the cursor but leaves it in equipment slot 6. Only the server's
        // answer decides whether it leaves the slot.
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &g_HeroAttributes->equipment[6]));
        ASSERT_EQ(GetLiftedEquipmentSlot(), 6);
        g_bItemMovePending = true;
        std::vector<uint8_t> body = {0x24, static_cast<uint8_t>(row.refused ? 255 : 0), 12 + 3};
        body.insert(body.end(), ring.begin(), ring.end());
        const std::vector<uint8_t> f = C1(body);
        EXPECT_TRUE(ReceiveEquipmentItem(f.data(), false));
        // The cursor is empty after either answer. A refusal leaves the item worn, a success puts
        // it in bag slot 3.
        EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
        EXPECT_EQ(g_HeroAttributes->equipment[6].type != -1, row.stillWorn);
        EXPECT_EQ(Inventory()->FindItemBySlot(3) != nullptr, !row.refused);
        // Undresses the hero before the next row. After the refused row the item is still worn.
        Inventory()->UnequipAllItems();
        Inventory()->RemoveAllItems();
    }
}

TEST_F(ItemHandlers, InventoryListEmptiesEverythingThenPlacesEachEntry) {
    // An item the list does not mention. It has to disappear, because the list replaces the whole
    // inventory.
    g_HeroAttributes->equipment[4].type = 99;
    std::vector<uint8_t> f = {0xC2, 0, 0, 0xF3, 0x10, 3};
    // One slot for each place: equipment 1, bag slot 63 and shop cell 46.
    for (int slot : {1, 12 + 63, 250}) {
        f.push_back(static_cast<uint8_t>(slot));
        const std::vector<uint8_t> item = WireItem(2, static_cast<int>(slot % 200));
        f.insert(f.end(), item.begin(), item.end());
    }
    // 6 + 3 * 13 = 45 bytes, so the high byte of the size stays 0 and only the low byte is
    // written.
    f[2] = static_cast<uint8_t>(f.size());
    EXPECT_TRUE(ReceiveInventory(f.data(), false));
    EXPECT_EQ(g_HeroAttributes->equipment[4].type, -1);
    EXPECT_EQ(g_HeroAttributes->equipment[1].type, 2 * 512 + 1);
    ASSERT_NE(Inventory()->FindItemBySlot(63, 0), nullptr);
    // Only the bag item counts here. The worn item is not part of the bag.
    EXPECT_EQ(Inventory()->GetTotalItemCount(), 1);
    // Shop slot 46 lies beyond the grid and is ignored. A count past the frame reads what is there.
    f[5] = 200;
    EXPECT_TRUE(ReceiveInventory(f.data(), false));
    EXPECT_EQ(Inventory()->GetTotalItemCount(), 1);
}

TEST_F(ItemHandlers, DurabilityRepairAndWarehouseMoney) {
    // Only bag slot 8 is filled. The durability sent for bag slot 9 must not create an item there.
    Inventory()->InsertItem(8, WireItem(1, 1).data());
    for (const auto& [slot, value] : std::vector<std::pair<int, int>>{{3, 17}, {12 + 8, 9}, {12 + 9, 5}}) {
        const std::vector<uint8_t> f = C1({0x2A, static_cast<uint8_t>(slot), static_cast<uint8_t>(value), 0});
        ReceiveDurability(f.data());
    }
    EXPECT_EQ(g_HeroAttributes->equipment[3].durability, 17);
    EXPECT_EQ(Inventory()->FindItemBySlot(8, 0)->durability, 9);
    EXPECT_EQ(Inventory()->FindItemBySlot(9, 0), nullptr);
    EXPECT_EQ(fakes::Count("ResetPotionUseDelay"), 0);

    g_HeroAttributes->money = 500;
    // An amount of zero leaves the money alone. It is not taken as a new total of 0.
    const std::vector<uint8_t> nothing = C1({0x34, 0, 0, 0, 0, 0});
    ReceiveRepair(nothing.data());
    EXPECT_EQ(g_HeroAttributes->money, 500);
    // 2C 01 is 300, low byte first. It replaces the 500, as a subtraction would leave 200.
    const std::vector<uint8_t> paid = C1({0x34, 0, 0x2C, 0x01, 0, 0});
    ReceiveRepair(paid.data());
    EXPECT_EQ(g_HeroAttributes->money, 300);

    // The refused answer carries the same sums as the accepted one, so only the result byte makes
    // the difference.
    const std::vector<uint8_t> refused = C1({0x81, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    ReceiveStorageGold(refused.data());
    EXPECT_EQ(g_HeroAttributes->storageMoney, 0);
    const std::vector<uint8_t> stored = C1({0x81, 1, 1, 0, 0, 0, 2, 0, 0, 0});
    ReceiveStorageGold(stored.data());
    // The first sum goes to the warehouse and the second to the hero.
    EXPECT_EQ(g_HeroAttributes->storageMoney, 1);
    EXPECT_EQ(g_HeroAttributes->money, 2);
}

TEST_F(ItemHandlers, GoldBowmanAnswerKeepsItsTextWhateverTheResult) {
    std::vector<uint8_t> body = {0x9D, 7};
    std::vector<uint8_t> text(64, 'x');
    // A zero after five characters ends the text, and the x characters behind it must not appear.
    text[5] = 0;
    body.insert(body.end(), text.begin(), text.end());
    const std::vector<uint8_t> f = C1(body);
    ReceiveGoldBowmanResult(f.data());
    EXPECT_STREQ(g_szGoldBowmanText, "xxxxx");
    std::vector<uint8_t> cut = f;
    // Byte 4 is the first character of the text. The frame ends inside the text, so it is dropped
    // whole and no 'y' appears.
    cut.resize(40);
    cut[1] = 40;
    cut[4] = 'y';
    ReceiveGoldBowmanResult(cut.data());
    EXPECT_STREQ(g_szGoldBowmanText, "xxxxx");
    // A line without its end keeps 63 characters.
    std::vector<uint8_t> full = {0x9D, 7};
    // 64 characters without an ending zero. The last place is needed for the terminator, so 63
    // remain.
    full.insert(full.end(), 64, 'z');
    ReceiveGoldBowmanResult(C1(full).data());
    EXPECT_EQ(std::string(g_szGoldBowmanText), std::string(63, 'z'));
    // The text is global and would otherwise reach the next test.
    g_szGoldBowmanText[0] = 0;
}

TEST_F(ItemHandlers, ADropAnswerTakesTheItemAwayOrPutsTheCursorItemBack) {
    Inventory()->RemoveAllItems();
    g_HeroAttributes->equipment[3].type = 99;
    ASSERT_TRUE(Inventory()->InsertItem(5, WireItem(7, 2).data()));
    ITEM held{};
    held.type = 99;
    const struct {
        // Results 1 and 2 both confirm the drop. Wire slot 17 is bag slot 5, and 230 is neither
        // equipment nor bag, so nothing is removed, though the request and the cursor are still
        // cleared.
        int result, slot;
        bool equipmentGone, bagGone;
    } rows[] = {{1, 3, true, false}, {2, 12 + 5, false, true}, {1, 230, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slot);
        g_HeroAttributes->equipment[3].type = 99;
        // The second row removes the bag item, so it is put back before the third row checks that
        // it stays.
        if (!Inventory()->FindItemBySlot(5, 0)) { ASSERT_TRUE(Inventory()->InsertItem(5, WireItem(7, 2).data())); }
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &held));
        // The open drop request. -1 means none, and each complete answer has to return it to that.
        g_DropRequest = row.slot;
        const std::vector<uint8_t> f = C1({0x23, static_cast<uint8_t>(row.result), static_cast<uint8_t>(row.slot)});
        ReceiveDropItem(f.data());
        EXPECT_EQ(g_DropRequest, -1);
        EXPECT_EQ(g_HeroAttributes->equipment[3].type, row.equipmentGone ? -1 : 99);
        EXPECT_EQ(Inventory()->FindItemBySlot(5, 0) == nullptr, row.bagGone);
        EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    }
    // Refused: the item taken from equipment slot 2 goes back there.
    g_HeroAttributes->equipment[2].type = -1;
    // The held item remembers where it came from: posX is equipment slot 2, which was emptied
    // above so that the return shows.
    held.posX = 2;
    held.posY = 1;
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &held));
    g_DropRequest = 2;
    const std::vector<uint8_t> refused = C1({0x23, 0, 2});
    ReceiveDropItem(refused.data());
    EXPECT_EQ(g_DropRequest, -1);
    EXPECT_EQ(g_HeroAttributes->equipment[2].type, 99);
    EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr);
    // Short: nothing at all.
    g_DropRequest = 7;
    const std::vector<uint8_t> shortFrame = C1({0x23, 1});
    ReceiveDropItem(shortFrame.data());
    // The short frame has no slot byte. The request stays open, since nothing was answered.
    EXPECT_EQ(g_DropRequest, 7);
    g_DropRequest = -1;
}

TEST_F(ItemHandlers, AModifiedItemReplacesItsBagSlotAndSlotsOutsideTheBagAreDropped) {
    Inventory()->RemoveAllItems();
    Inventory()->SetExpansionPageCount(4);  // every expansion page opened
    // Bag slot 7 is already taken, so the first row has to replace an item instead of failing on a
    // full cell.
    ASSERT_TRUE(Inventory()->InsertItem(7, WireItem(7, 2).data()));
    ITEM held{};
    held.type = 5;
    // Created once before the loop, so the first row shows that an accepted change clears the
    // cursor. The later rows find it already empty.
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &held));
    const struct {
        // The bag covers wire slots 12 to 203, that is bag slots 0 to 191. 11 is the last
        // equipment slot and 204 the first shop cell, and both are refused.
        int slot, bag;
        bool taken;
    } rows[] = {{12 + 7, 7, true}, {12 + 100, 100, true}, {203, 191, true}, {11, -1, false}, {204, -1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slot);
        std::vector<uint8_t> body = {0xF3, 0x14, static_cast<uint8_t>(row.slot)};
        const std::vector<uint8_t> item = WireItem(3, 9);
        body.insert(body.end(), item.begin(), item.end());
        const std::vector<uint8_t> f = C1(body);
        ReceiveModifyItem(f.data());
        if (row.bag >= 0) {
            ASSERT_NE(Inventory()->FindItemBySlot(row.bag, 0), nullptr);
            EXPECT_EQ(Inventory()->FindItemBySlot(row.bag, 0)->type, 3 * 512 + 9);
        }
        if (row.taken) { EXPECT_EQ(CNewUIInventoryCtrl::GetPickedItem(), nullptr); }
    }
    // Bag slots 7, 100 and 191. A count of 4 would mean that the item in slot 7 was added and not
    // replaced.
    EXPECT_EQ(Inventory()->GetTotalItemCount(), 3);
    EXPECT_EQ(g_HeroAttributes->equipment[11].type, -1);
    // Names bag slot 0 but carries two of the twelve item bytes, so no half-read item may appear
    // there.
    const std::vector<uint8_t> shortFrame = C1({0xF3, 0x14, 12, 1, 2});
    ReceiveModifyItem(shortFrame.data());
    EXPECT_EQ(Inventory()->FindItemBySlot(0, 0), nullptr);
}

TEST_F(ItemHandlers, APeriodItemsExpiryGoesToItsEquipmentOrBagItem) {
    Inventory()->RemoveAllItems();
    ASSERT_TRUE(Inventory()->InsertItem(9, WireItem(7, 2).data()));
    // Builds the frame with a 16-bit slot and a 32-bit expiry, both low byte first. The wide slot
    // matters for 0x1234, whose low byte alone would be 0x34, a bag slot.
    const auto Info = [](int slot, uint32_t expiry) {
        return C1({0xD2, 0x12, 0, 0, static_cast<uint8_t>(slot), static_cast<uint8_t>(slot >> 8),
                   static_cast<uint8_t>(expiry), static_cast<uint8_t>(expiry >> 8), static_cast<uint8_t>(expiry >> 16),
                   static_cast<uint8_t>(expiry >> 24)});
    };
    g_HeroAttributes->equipment[4].endTime = 0;
    ReceivePeriodItemInfo(Info(4, 0x12345678).data());
    EXPECT_EQ(g_HeroAttributes->equipment[4].endTime, 0x12345678u);
    ReceivePeriodItemInfo(Info(12 + 9, 0x01020304).data());
    EXPECT_EQ(Inventory()->FindItemBySlot(9, 0)->endTime, 0x01020304u);
    // An empty bag slot, a slot past the bag and a short frame change nothing.
    for (int slot : {12 + 10, 204, 0x1234}) ReceivePeriodItemInfo(Info(slot, 7).data());
    EXPECT_EQ(Inventory()->GetTotalItemCount(), 1);
    std::vector<uint8_t> shortFrame = Info(4, 9);
    // The expiry fills bytes 8 to 11, so ten bytes cut it in half.
    shortFrame.resize(10);
    shortFrame[1] = 10;
    ReceivePeriodItemInfo(shortFrame.data());
    EXPECT_EQ(g_HeroAttributes->equipment[4].endTime, 0x12345678u);
    // This handler gets a complete, valid frame and still must not store its expiry of 9.
    ReceivePeriodItemIgnored(Info(4, 9).data());
    EXPECT_EQ(g_HeroAttributes->equipment[4].endTime, 0x12345678u);
}

TEST_F(ItemHandlers, ASaleAnswerPaysOrPutsTheItemBackAndSaysWhy) {
    g_TextTable.AddText(733, "cannot sell");
    CNewUISystem* ui = CNewUISystem::GetInstance();
    auto* shop = dynamic_cast<CNewUINPCShop*>(ui->GetNewUIWindow(12));
    ASSERT_NE(shop, nullptr);
    CNewUIChatLogWindow* chat = ui->GetNewUIChatLogWindow();
    chat->ClearAllLines();
    ITEM held{};
    held.type = 99;
    // posX is the equipment slot the item returns to after a refusal.
    held.posX = 6;
    held.posY = 1;
    const struct {
        int result;
        bool paid, backInSlot, said, closed;
    } rows[] = {{7, true, false, false, false}, {0, false, true, false, false},
                {255, false, true, true, false}, {254, false, true, true, true}};  // closing gives it back
    for (const auto& row : rows) {
        SCOPED_TRACE(row.result);
        chat->ClearAllLines();
        g_HeroAttributes->money = 5;
        // Slot 6 is emptied first, so type 99 found there afterwards must be the returned item.
        g_HeroAttributes->equipment[6].type = -1;
        // Marks a sale as waiting. Each answer has to clear the mark, or the next sale would stay
        // blocked.
        shop->SetSellPending(1);
        ui->Show(13);
        ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &held));
        // 10 27 is 10000, low byte first. It is the new total, so the 5 already owned are not
        // added.
        const std::vector<uint8_t> f = C1({0x33, static_cast<uint8_t>(row.result), 0x10, 0x27, 0, 0});
        ReceiveSell(f.data());
        EXPECT_EQ(g_HeroAttributes->money, row.paid ? 10000 : 5);
        EXPECT_FALSE(shop->IsSellPending()) << "every answer ends the sale, a refusal too";
        EXPECT_EQ(g_HeroAttributes->equipment[6].type, row.backInSlot ? 99 : -1);
        EXPECT_EQ(chat->GetLineCount(4), row.said ? 1 : 0);
        if (row.said) {
            EXPECT_EQ(chat->GetLine(4, 0)->text, "cannot sell");
            // The line is filed under the hero's name, or under an empty name when there is no
            // hero.
            EXPECT_EQ(chat->GetLine(4, 0)->id, std::string(g_pHero ? g_pHero->Name : ""));
        }
        EXPECT_EQ(ui->IsVisible(13), !row.closed);
        // Clears whatever a row left on the cursor before the next one lifts its item.
        CNewUIInventoryCtrl::DeletePickedItem();
    }
    // A sale without its zen is dropped whole.
    g_HeroAttributes->money = 5;
    // Only two of the four money bytes are there, so the sum must not be put together from them.
    const std::vector<uint8_t> shortSale = C1({0x33, 7, 1, 2});
    ReceiveSell(shortSale.data());
    EXPECT_EQ(g_HeroAttributes->money, 5);
    ui->HideAll();
    chat->ClearAllLines();
    g_TextTable.RemoveText(733);
}

// A bought item goes into the bag slot its answer names; a refusal or a slot outside the bag puts nothing
// there, and 254 closes every window with its line. Each answer frees the next purchase.
TEST_F(ItemHandlers, ABuyAnswerPutsTheBoughtItemInItsBagSlot) {
    g_TextTable.AddText(732, "cannot buy");
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIChatLogWindow* chat = ui->GetNewUIChatLogWindow();
    const std::vector<uint8_t> item = WireItem(3, 9);
    const struct {
        uint8_t slot;
        int bagSlot;  // where the item is found after the answer; -1 nowhere
        bool closed;
    } rows[] = {{12 + 5, 5, false}, {255, -1, false}, {10, -1, false}, {254, -1, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.slot));
        Inventory()->RemoveAllItems();
        chat->ClearAllLines();
        ui->Show(12);
        // A price above zero stands for an open purchase. It has to be 0 after each answer,
        // refusals included.
        g_iBuyPendingPrice = 500;
        std::vector<uint8_t> body = {0x32, row.slot};
        body.insert(body.end(), item.begin(), item.end());
        const std::vector<uint8_t> f = C1(body);
        ReceiveBuy(f.data());
        EXPECT_EQ(g_iBuyPendingPrice, 0);
        // -1 means no item and -2 an item of the wrong type, so both mistakes can be told apart
        // from a real slot.
        int found = -1;
        for (int slot = 0; slot < 64; ++slot)
            if (const ITEM* got = Inventory()->FindItemBySlot(slot, 0)) found = got->type == 3 * 512 + 9 ? slot : -2;
        EXPECT_EQ(found, row.bagSlot);
        EXPECT_EQ(ui->IsVisible(12), !row.closed);
        EXPECT_EQ(chat->GetLineCount(4), row.closed ? 1 : 0);
    }
    ui->HideAll();
    chat->ClearAllLines();
    g_TextTable.RemoveText(732);
}

// C2 3F 05 with result 1, the title and the entries (wire slot, price) as listed; the count as given.
std::vector<uint8_t> ShopList(const std::vector<std::pair<int, int32_t>>& entries, int count, size_t framedEntries) {
    // 55 header bytes with the title at 18 and the count at 54. Each entry takes 20 bytes: the
    // slot, the twelve item bytes from 1 and the price from 16.
    std::vector<uint8_t> f(55, 0);
    f[0] = 0xC2;
    f[3] = 0x3F;
    f[4] = 0x05;
    f[5] = 1;
    std::memcpy(f.data() + 18, "Fine blades", 11);
    // The claimed count is independent of the entries really added, so a test can claim 40 and
    // send 2.
    f[54] = static_cast<uint8_t>(count);
    for (size_t i = 0; i < framedEntries && i < entries.size(); ++i) {
        std::vector<uint8_t> e(20, 0);
        e[0] = static_cast<uint8_t>(entries[i].first);
        const std::vector<uint8_t> item = WireItem(14, 3);
        std::copy(item.begin(), item.end(), e.begin() + 1);
        std::memcpy(e.data() + 16, &entries[i].second, 4);
        f.insert(f.end(), e.begin(), e.end());
    }
    // The size is written last, once all entries are in. Its high byte comes first.
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    return f;
}

TEST_F(ItemHandlers, AShopListTakesItsPricedItemsAndAPriceOfNoneClosesTheShopWindows) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIPurchaseShopInventory* shop = ui->GetNewUIPurchaseShopInventory();
    ASSERT_NE(shop, nullptr);
    const struct {
        const char* name;
        std::vector<std::pair<int, int32_t>> entries;
        int count;
        size_t framed;
        // The number of entries before the first price that is not above zero. Reading ends there,
        // so the entry for 208 is lost too, although its price is valid.
        int items;
        bool open;
    } lists[] = {
        {"whole", {{204, 100}, {206, 250}, {235, 9}}, 3, 3, 3, true},
        {"a free item stops the list", {{204, 100}, {206, 250}, {207, 0}, {208, 5}}, 4, 4, 2, false},
        {"a negative price too", {{204, -7}}, 1, 1, 0, false},
        {"a count beyond the frame", {{204, 100}, {206, 250}}, 40, 2, 2, true},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        ui->HideAll();
        const std::vector<uint8_t> f = ShopList(l.entries, l.count, l.framed);
        ReceivePersonalShopItemList(f.data());
        // A list cut short closes the shop window, which empties its grid; the prices read stay.
        EXPECT_EQ(shop->GetInventoryCtrl()->GetNumberOfItems(), l.open ? l.items : 0);
        EXPECT_EQ(ui->IsVisible(15), l.open);
        EXPECT_EQ(ui->IsVisible(13), l.open);
        EXPECT_EQ(shop->m_strShopTitle, "Fine blades");
        for (size_t i = 0; i < l.entries.size(); ++i) {
            int price = 0;
            const bool kept = static_cast<int>(i) < l.items;
            // The third list expects no price for cell 204, although the second gave it 100. A
            // price from an earlier list must not survive.
            EXPECT_EQ(GetPersonalShopPrices(2)->Find(l.entries[i].first, &price), kept) << i;
            if (kept) { EXPECT_EQ(price, l.entries[i].second) << i; }
        }
    }
    ui->HideAll();
    shop->RemoveAllItems();
    ClearPersonalShopPrices(2);
}

TEST_F(ItemHandlers, TheWarehouseLockTakesItsStateAndValues) {
    auto* storage = dynamic_cast<CNewUIStorageInventory*>(CNewUISystem::GetInstance()->GetNewUIWindow(8));
    ASSERT_NE(storage, nullptr);
    const struct {
        // Results 1 and 12 give state 1, and 0 and 11 give state 0. Only 12 also counts as opened.
        int result, state;
        bool opened;
    } rows[] = {{1, 1, false}, {12, 1, true}, {0, 0, false}, {11, 0, false}};
    for (const auto& row : rows) {
        const std::vector<uint8_t> f = C1({0x83, static_cast<uint8_t>(row.result), 4, 9});
        ReceiveStorageLock(f.data());
        EXPECT_EQ(storage->m_iLockState, row.state) << row.result;
        EXPECT_EQ(storage->m_bLockOpened, row.opened) << row.result;
        // The two values are stored for every result in the table, not only for the locking ones.
        EXPECT_EQ(storage->m_byLockValues[0], 4) << row.result;
        EXPECT_EQ(storage->m_byLockValues[1], 9) << row.result;
    }
    // The second value is missing, so the first one, 5, must not be stored either.
    const std::vector<uint8_t> shortFrame = C1({0x83, 1, 5});
    ReceiveStorageLock(shortFrame.data());
    EXPECT_EQ(storage->m_byLockValues[0], 4);
    storage->m_iLockState = 0;
    storage->m_byLockValues[0] = storage->m_byLockValues[1] = 0;
}

TEST_F(ItemHandlers, TheWarehouseClearEmptiesTheOpenWarehouseOnly) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIStorageInventory* storage = GetNewUIStorageInventory();
    ASSERT_NE(storage, nullptr);
    ASSERT_TRUE(storage->InsertItem(3, WireItem(7, 2).data()));
    // The message has no body beyond its code, so what happens depends only on whether the
    // warehouse window is open.
    const std::vector<uint8_t> f = C1({0x82});
    ui->HideAll();
    ReceiveStorageClear(f.data());
    EXPECT_EQ(storage->GetInventoryCtrl()->GetNumberOfItems(), 1) << "a closed warehouse keeps its grid";
    ui->Show(8);
    ReceiveStorageClear(f.data());
    EXPECT_EQ(storage->GetInventoryCtrl()->GetNumberOfItems(), 0);
    ui->HideAll();
}

}  // namespace

namespace {

using namespace handler_tests;

// A C2 frame: the size high byte first, then the body.
std::vector<uint8_t> C2(std::vector<uint8_t> body) {
    // The size includes the three header bytes: a body of 42 bytes gives 45, sent as 00 2D.
    const size_t size = body.size() + 3;
    body.insert(body.begin(), {0xC2, static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size & 0xFF)});
    return body;
}

TEST_F(ItemHandlers, TheTalkAnswerOpensTheShopForFunctionsWithoutAWindowOfTheirOwn) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const struct {
        int function;
        // Function 34 opens the same shop window but switches it to gambling. 2 and 25 must leave
        // the shop closed.
        bool shop, gamble;
    } rows[] = {{0, true, false}, {1, true, false}, {14, true, false}, {38, true, false},
                {34, true, true}, {2, false, false}, {25, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.function);
        ui->HideAll();
        ASSERT_TRUE(ReceiveTalk(C1({0x30, static_cast<uint8_t>(row.function)}).data(), false));
        EXPECT_EQ(ui->IsVisible(12), row.shop);
        EXPECT_EQ(GetGambleSystem()->IsGambleShop(), row.gamble);
        if (row.shop) { EXPECT_TRUE(ui->IsVisible(13)) << "the inventory opens beside the shop"; }
        // Some functions may leave a message box open, and it must not carry over into the next
        // row.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    }
    ui->HideAll();
    EXPECT_FALSE(GetGambleSystem()->IsGambleShop()) << "closing the shop ends the gamble";
}

TEST_F(ItemHandlers, TheStockListFillsTheOpenShopAndNothingElse) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUINPCShop* shop = GetNewUINPCShop();
    ASSERT_NE(shop, nullptr);
    // The third byte is the entry count. Each entry is a slot byte and twelve item bytes, so this
    // body is 3 + 3 * 13 = 42 bytes long.
    std::vector<uint8_t> body = {0x31, 0, 3};
    for (int slot : {0, 119, 200}) {
        body.push_back(static_cast<uint8_t>(slot));
        const std::vector<uint8_t> item = WireItem(14, 1);
        body.insert(body.end(), item.begin(), item.end());
    }
    ui->HideAll();
    ReceiveTradeInventory(C2(body).data());
    EXPECT_EQ(shop->GetInventoryCtrl()->GetNumberOfItems(), 0) << "a list for a closed shop is dropped";
    ui->Show(12);
    ReceiveTradeInventory(C2(body).data());
    EXPECT_EQ(shop->GetInventoryCtrl()->GetNumberOfItems(), 2) << "a slot past the 120 of the grid is refused";
    EXPECT_NE(shop->GetInventoryCtrl()->FindItem(119), nullptr);
    // A count larger than the frame holds reads only the entries that are there.
    body[2] = 200;
    // The grid is emptied first, so the two items counted below come from this frame and not from
    // the one before.
    shop->GetInventoryCtrl()->RemoveAllItems();
    ReceiveTradeInventory(C2(body).data());
    EXPECT_EQ(shop->GetInventoryCtrl()->GetNumberOfItems(), 2);
    ui->HideAll();
}

}  // namespace
