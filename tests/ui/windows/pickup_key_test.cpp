// The hot-key window's pick-up key: Space picks up the first near ground item at once, unless an
// item is held, the chat input is open, the cursor is on the bottom frame or the shortcuts are locked.
#include <gtest/gtest.h>

#include "data/object_records.h"
#include "fakes/fake_calls.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/hud/hot_key_window.h"
#include "world/ground_items.h"

namespace {

// The hero is an object of the fixture and ground items are laid around it, so distances can be
// read from the offsets alone. A fake records the pick-ups, and each test counts them after
// pressing Space.
class PickupKeyTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
        m_pSavedHero = g_pHero;
        m_Hero.Object.Position[0] = 10000.0f;
        m_Hero.Object.Position[1] = 10000.0f;
        // The client's pointer now leads into the fixture, so TearDown must put the old one back
        // before this object is gone.
        g_pHero = &m_Hero;
        // Above the bottom frame and, with x at 100, left of the side windows, so the cursor
        // blocks nothing until a test moves it.
        g_iMouseY = 200;
        m_iSavedMouseX = g_iMouseX;
        g_iMouseX = 100;
    }
    void TearDown() override {
        ClearGroundItems();
        GetNewUIHotKey()->SetLocked(false);
        g_pHero = m_pSavedHero;
        g_iMouseX = m_iSavedMouseX;
        framework_test::FrameworkTest::TearDown();
    }
    // The index is the place in the ground table, which decides the order of the search. The
    // height is left alone and set by the test that needs it.
    static void Lay(int index, float dx, float dy, bool visible = true) {
        OBJECT& o = g_GroundItems[index].Object;
        o.Live = 1;
        o.Visible = visible ? 1 : 0;
        o.Position[0] = 10000.0f + dx;
        o.Position[1] = 10000.0f + dy;
    }
    static void PressSpace() {
        PressKeys({32});
        // The tick runs while Space is down. Releasing it afterwards makes the next call a new
        // press.
        Tick();
        ReleaseKeys();
    }
    CHARACTER m_Hero{};
    CHARACTER* m_pSavedHero = nullptr;
    int m_iSavedMouseX = 0;
};

TEST_F(PickupKeyTest, SpacePicksTheFirstNearVisibleItemInTableOrder) {
    Lay(2, 400.0f, 0.0f);
    Lay(5, 100.0f, 100.0f, false);
    Lay(8, 200.0f, 200.0f);  // 283 units off
    // Much nearer than item 8 but later in the table, so a search for the nearest would pick this
    // one and fail.
    Lay(9, 10.0f, 0.0f);
    PressSpace();
    ASSERT_EQ(fakes::Count("PickUpGroundItemNow"), 1);
    EXPECT_EQ(fakes::Calls().back(), "PickUpGroundItemNow 8");
}

TEST_F(PickupKeyTest, NothingIsPickedFarAwayLockedOrWithTheCursorOnTheFrame) {
    // Each offset alone is below 300, so only the true distance puts the item out of reach.
    Lay(3, 290.0f, 80.0f);  // 300.8 units off
    PressSpace();
    EXPECT_EQ(fakes::Count("PickUpGroundItemNow"), 0);
    // At the hero's feet, so from here on the distance cannot be what stops the pick-up.
    Lay(4, 0.0f, 0.0f);
    // 429 is the first line that counts as the frame; 428, used below, is still free.
    g_iMouseY = 429;
    PressSpace();
    EXPECT_EQ(fakes::Count("PickUpGroundItemNow"), 0) << "on the bottom frame";
    g_iMouseY = 428;
    GetNewUIHotKey()->SetLocked(true);
    PressSpace();
    EXPECT_EQ(fakes::Count("PickUpGroundItemNow"), 0) << "locked";
    GetNewUIHotKey()->SetLocked(false);
    CNewUISystem::GetInstance()->GetNewUIManager()->Show(33, true);
    PressSpace();
    EXPECT_EQ(fakes::Count("PickUpGroundItemNow"), 0) << "the chat input is open";
    CNewUISystem::GetInstance()->GetNewUIManager()->Show(33, false);
    PressSpace();
    // The one pick-up comes from the last press: the refused ones were dropped and not kept for
    // later.
    EXPECT_EQ(fakes::Count("PickUpGroundItemNow"), 1);
}

TEST_F(PickupKeyTest, TheReachCountsHeightAndTheCursorMustBeLeftOfTheSideWindows) {
    // On the ground the item is 250 away and within reach; only the height of 200 takes it out.
    Lay(1, 250.0f, 0.0f);
    g_GroundItems[1].Object.Position[2] = 200.0f;  // 320 units off through the height
    PressSpace();
    EXPECT_EQ(fakes::Count("PickUpGroundItemNow"), 0);
    g_GroundItems[1].Object.Position[2] = 100.0f;  // 269 units
    // The free width is the first column of the side windows, so one pixel less must work again.
    g_iMouseX = GetFreeScreenWidth();
    PressSpace();
    EXPECT_EQ(fakes::Count("PickUpGroundItemNow"), 0) << "over the side windows";
    g_iMouseX = GetFreeScreenWidth() - 1;
    PressSpace();
    EXPECT_EQ(fakes::Count("PickUpGroundItemNow"), 1);
}

}  // namespace
