// Which slot item spins: the mouse over its slot, the cursor item, windows that took the mouse, the lucky coin.
#include <gtest/gtest.h>

#include <memory>

#include "core/mouse_state.h"
#include "data/items/item_record.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/item_slot_drawing.h"
#include "ui/windows/events/registration_lucky_coin.h"

namespace {

// The highlight check is called directly with a slot rectangle and an item type, while the tests
// set the global state it consults: the mouse position, the cursor item, the window that last took
// the mouse and the coin window's flag. Real main-scene windows are made first, and a stub fills
// in for an id that has none. Since this state outlives a test, teardown clears it before the base
// fixture shuts down.
constexpr int T(int group, int index) { return group * 512 + index; }
constexpr int kInGameShop = 66, kLuckyCoin = 61;

// A window that takes the mouse whenever it is open, and stands in for a window id not made here.
class MouseTaker : public VORN3B::CNewUIEmptyWindow {
public:
    explicit MouseTaker(int id) : m_iId(id) {}
    int GetInterfaceId() const override { return m_iId; }
    float GetLayerDepth() override { return 9.0f; }
    // False ends the mouse pass at this window, which the manager then holds as the one using the
    // mouse.
    bool UpdateMouseEvent() override { return false; }

private:
    int m_iId;
};

class ItemSlotHighlightTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui()->CreateMainSceneWindows());
        m_SavedMouse[0] = g_iMouseX;
        m_SavedMouse[1] = g_iMouseY;
        for (int id : {kInGameShop, 90}) {
            // An id that already has a window keeps it; a second one under the same id is not
            // made.
            if (ui()->GetNewUIManager()->FindUIObj(id)) continue;
            m_Made.emplace_back(new MouseTaker(id));
            ASSERT_TRUE(m_Made.back()->Create(ui()->GetNewUIManager()));
        }
        ui()->GetNewUIManager()->ShowAll(false);
    }
    void TearDown() override {
        CNewUIInventoryCtrl::DeletePickedItem();
        // The window is missing if setup stopped early, hence the null check.
        if (auto* coin = Coin()) coin->SetCoinRendering(false);
        ui()->GetNewUIManager()->ShowAll(false);
        // The manager must forget the window that took the mouse before the next line frees the
        // stubs.
        ui()->GetNewUIManager()->ClearActiveMouseUIObj();
        m_Made.clear();
        g_iMouseX = m_SavedMouse[0];
        g_iMouseY = m_SavedMouse[1];
        framework_test::FrameworkTest::TearDown();
    }
    static CNewUISystem* ui() { return CNewUISystem::GetInstance(); }
    static CNewUIRegistrationLuckyCoin* Coin() {
        return dynamic_cast<CNewUIRegistrationLuckyCoin*>(ui()->GetNewUIWindow(kLuckyCoin));
    }
    // Opens the window that takes the mouse and lets one mouse pass run.
    static void TakeMouse() {
        ui()->GetNewUIManager()->Show(90, true);
        ui()->GetNewUIManager()->UpdateMouseEvent();
        // Closing it does not give the mouse back: the manager still reports it as used, so the
        // test sees the effect of the taking and not of an open window.
        ui()->GetNewUIManager()->Show(90, false);
    }
    std::vector<std::unique_ptr<MouseTaker>> m_Made;
    int m_SavedMouse[2] = {};
};

TEST_F(ItemSlotHighlightTest, TheMouseInsideTheTruncatedSlot) {
    const struct {
        int mx, my;
        bool inside;
    } cases[] = {{10, 20, true}, {29, 59, true}, {30, 30, false}, {9, 30, false}, {15, 60, false}, {15, 19, false}};
    // Without truncation a left edge of 10.9 would shut out mouse x 10 and a right edge of 30.9
    // would let in 30, so these two rows tell the ways apart.
    for (const auto& c : cases) {
        g_iMouseX = c.mx;
        g_iMouseY = c.my;
        // x 10.9 is tested from 10; x + width (30) is outside.
        EXPECT_EQ(IsItemSlotHighlighted(10.9f, 20.0f, 20.0f, 40.0f, T(0, 1), false), c.inside) << c.mx << "," << c.my;
    }
}

TEST_F(ItemSlotHighlightTest, AHeldItemStopsGridHighlightsButNotItsOwn) {
    g_iMouseX = 15;
    g_iMouseY = 30;
    EXPECT_TRUE(IsItemSlotHighlighted(10, 20, 20, 40, T(0, 1), false));
    const uint8_t wire[ITEM_WIRE_SIZE] = {1, 0, 20};
    ITEM* sword = ui()->GetNewUIItemMng()->CreateItem(wire);
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, sword));
    EXPECT_FALSE(IsItemSlotHighlighted(10, 20, 20, 40, T(0, 1), false));
    // The last argument marks the item being drawn as the held one, which lifts the block.
    EXPECT_TRUE(IsItemSlotHighlighted(10, 20, 20, 40, T(0, 1), true));  // the cursor item itself
    CNewUIInventoryCtrl::DeletePickedItem();
    // Deleting the cursor item leaves this record alive, so the test gives it up itself.
    ui()->GetNewUIItemMng()->DeleteItem(sword);
}

TEST_F(ItemSlotHighlightTest, AWindowThatTookTheMouseStopsItUnlessTheInGameShopIsOpen) {
    g_iMouseX = 15;
    g_iMouseY = 30;
    TakeMouse();
    ASSERT_TRUE(ui()->IsMouseUsedByUI());
    EXPECT_FALSE(IsItemSlotHighlighted(10, 20, 20, 40, T(0, 1), false));
    ui()->GetNewUIManager()->Show(kInGameShop, true);
    EXPECT_TRUE(IsItemSlotHighlighted(10, 20, 20, 40, T(0, 1), false));
}

TEST_F(ItemSlotHighlightTest, TheLuckyCoinSpinsInItsWindowWithoutTheMouse) {
    ASSERT_NE(Coin(), nullptr);
    // Far outside the slot, which spans x 10 to 29 and y 20 to 59, so only the coin's own rule can
    // answer true.
    g_iMouseX = 500;
    g_iMouseY = 400;
    EXPECT_FALSE(IsItemSlotHighlighted(10, 20, 20, 40, T(14, 100), false));
    Coin()->SetCoinRendering(true);
    EXPECT_TRUE(IsItemSlotHighlighted(10, 20, 20, 40, T(14, 100), false));
    // T(14, 100) is 7268; its neighbour 7267 gets no exception even while the coin is being drawn.
    EXPECT_FALSE(IsItemSlotHighlighted(10, 20, 20, 40, T(14, 99), false));  // only the coin
}

}  // namespace
