// The storage window: the charge by level and lock, the page request and its loading wait with the
// time-out, the page list ending the wait, and the exit request when the window closes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/mouse_state.h"
#include "data/text_table.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/inventory_ctrl.h"
#include "ui/windows/my_inventory.h"
#include "ui/windows/storage_inventory.h"

namespace {

// Tests the storage charge as a plain function and the storage window, number 8, through simulated
// mouse input, with a request wire capturing what it sends. A page click sends a request and puts
// the window into a loading state, which ends either with OnPageLoaded or after a fixed number of
// Update calls. Closing the window and right-clicking an item are also checked by the bytes sent.
// A global pending-move flag can hold the window open, so the fixture saves, clears and restores
// it.
constexpr int kPotion = 7169;

// The unlocked figures follow 0.04 times the square of level plus master level, with a minimum of
// 1: 400 * 400 * 0.04 = 6400. The lock adds twice the level without the master levels: 6400 + 2 *
// 300 = 7000. Results from 1000 up drop to hundreds, and those from 100 up to tens.
TEST(StorageCharge, GrowsWithTheLevelsAndTheLockAndIsRounded) {
    const struct {
        int level, master;
        bool locked;
        int charge;
    } cases[] = {
        {300, 100, false, 6400}, {300, 100, true, 7000}, {10, 0, false, 4}, {1, 0, false, 1},
        {176, 0, false, 1200},  // 1,239 rounded down to hundreds
        {119, 0, false, 560},   // 566 rounded down to tens
        {40, 0, true, 140},     // 64 + 80, rounded to tens
        {99, 0, false, 390},    // 392.04
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeStorageCharge(c.level, c.master, c.locked), c.charge)
            << c.level << "+" << c.master << (c.locked ? " locked" : "");
}

class StorageWindow : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        CKeyStateTable::GetInstance().Clear();
        ASSERT_TRUE(wire.Open(244));
        ASSERT_NE(Storage(), nullptr);
        m_SavedPending = g_bItemMovePending;
        // With a move pending the window refuses to close, so every test starts with the flag
        // down.
        g_bItemMovePending = false;
        CNewUISystem::GetInstance()->Show(8);
        // Pages count from 0, so this is the first of three and a next page exists.
        Storage()->SetPageInfo(0, 3);
    }
    void TearDown() override {
        // The flag is restored before Hide, because one left raised by a test would keep the
        // window open. Closing sends a request, and the wire is still there to take it, since
        // members outlive TearDown.
        g_bItemMovePending = m_SavedPending;
        CNewUISystem::GetInstance()->Hide(8);
        Storage()->SetPageInfo(0, 0);
        CKeyStateTable::GetInstance().Clear();
        hud_test::HudTest::TearDown();
    }
    static CNewUIStorageInventory* Storage() { return GetNewUIStorageInventory(); }
    // A click (press and release) on the next-page button.
    static void ClickNextPage() {
        g_iMouseX = Storage()->GetX() + 170;
        g_iMouseY = Storage()->GetY() + 400;
        // Press and release are both stepped before the single mouse pass, so the button must
        // recognise the whole click in one call.
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        Storage()->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
    }
    // The page number sits in the fifth byte and counts from 0, so a click on the first page asks
    // for 1.
    static std::vector<uint8_t> PageRequest(uint8_t page) { return {0xC1, 0x08, 0xFF, 0x00, page, 0, 0, 0}; }
    nettest::RequestWire wire;
    bool m_SavedPending = false;
};

TEST_F(StorageWindow, APageClickWaitsForTheListAndTheListEndsTheWait) {
    ClickNextPage();
    EXPECT_EQ(wire.Next(8), PageRequest(1));
    EXPECT_TRUE(Storage()->IsLoading());
    char title[64];
    Storage()->FormatTitle(title, sizeof title);
    EXPECT_STREQ(title, "Loading...");
    // The locked button sends no second request while the page loads.
    ClickNextPage();
    EXPECT_TRUE(wire.Quiet());
    Storage()->OnPageLoaded();
    // The click itself does not turn the page; this call does, which is why the next click asks
    // for page 2.
    Storage()->SetPageInfo(1, 3);
    EXPECT_FALSE(Storage()->IsLoading());
    ClickNextPage();
    EXPECT_EQ(wire.Next(8), PageRequest(2));
    Storage()->OnPageLoaded();
    // The last page asks for nothing further.
    Storage()->SetPageInfo(2, 3);
    ClickNextPage();
    EXPECT_TRUE(wire.Quiet());
    EXPECT_FALSE(Storage()->IsLoading());
}

TEST_F(StorageWindow, APageListThatNeverComesStopsTheWaitAfterTheTimeOut) {
    ClickNextPage();
    ASSERT_EQ(wire.Next(8), PageRequest(1));
    // The loop runs one Update fewer than the limit, so the window must still be waiting; the
    // single call after it reaches the limit.
    for (int tick = 1; tick < CNewUIStorageInventory::LOADING_TIMEOUT_TICKS; ++tick) Storage()->Update();
    EXPECT_TRUE(Storage()->IsLoading()) << "still inside the wait";
    Storage()->Update();
    EXPECT_FALSE(Storage()->IsLoading()) << "the bag's mouse would be swallowed for good";
    // The page button works again.
    ClickNextPage();
    // The same page is requested again, since a wait that timed out leaves the current page
    // unchanged.
    EXPECT_EQ(wire.Next(8), PageRequest(1));
}

TEST_F(StorageWindow, ClosingEmptiesTheGridAndLeavesTheWarehouseUnlessAMoveWaits) {
    // Slot 9 is column 1, row 1 of a grid 8 wide: 1 * 8 + 1.
    ASSERT_TRUE(Storage()->InsertItem(9, hud_test::PotionBytes(kPotion, 0, 1).data()));
    g_bItemMovePending = true;
    CNewUISystem::GetInstance()->Hide(8);
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(8)) << "a move waits for its answer";
    // A refused close must not send the exit request either, or the server would leave the
    // warehouse while the window stays open.
    EXPECT_TRUE(wire.Quiet());
    g_bItemMovePending = false;
    CNewUISystem::GetInstance()->Hide(8);
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(8));
    EXPECT_EQ(Storage()->GetInventoryCtrl()->GetNumberOfItems(), 0);
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x82}));
}

TEST_F(StorageWindow, ARightClickMovesAWarehouseItemIntoTheBagOneMoveAtATime) {
    ASSERT_TRUE(Storage()->InsertItem(9, hud_test::PotionBytes(kPotion, 0, 1).data()));  // column 1, row 1
    const auto rightClick = [] {
        // The grid starts at 15, 36 inside the window with cells of 20; the extra 10 aims at the
        // middle of the cell.
        g_iMouseX = Storage()->GetX() + 15 + 1 * 20 + 10;
        g_iMouseY = Storage()->GetY() + 36 + 1 * 20 + 10;
        CKeyStateTable::GetInstance().StepKey(platform::VK_RBUTTON, true);
        Storage()->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
    };
    rightClick();
    const std::vector<uint8_t> move = wire.Next(nettest::EncryptedSize(19));
    // This has to be an assertion that stops the test, because the bytes are indexed up to 18
    // below.
    ASSERT_EQ(move.size(), 19u);
    EXPECT_EQ(move[2], 0x24);
    EXPECT_EQ(move[3], 2) << "from the warehouse";
    EXPECT_EQ(move[4], 9);
    EXPECT_EQ(move[17], 0) << "into the inventory";
    EXPECT_GE(move[18], 12) << "a bag slot";
    EXPECT_TRUE(Storage()->IsAutoMoving());
    // Lowering the pending flag leaves the window's own auto-move state as the reason the second
    // click sends nothing.
    g_bItemMovePending = false;
    rightClick();
    EXPECT_TRUE(wire.Quiet()) << "the first move is still on its way";
    // The server's answer for the bag slot takes the item out of the warehouse.
    Storage()->RemoveAutoMovedItem();
    EXPECT_EQ(Storage()->GetInventoryCtrl()->GetNumberOfItems(), 0);
    EXPECT_FALSE(Storage()->IsAutoMoving());
}

}  // namespace
