// A press on a message box's button while the hero follows someone: hero control takes the press
// flag in the same tick, and the box still answers only when the button is let go.
#include <gtest/gtest.h>

#include "core/scene_state.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/framework_fixture.h"

using namespace VORN3B;

namespace {

class BoxPressWhileFollowing : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        for (int i : {0, kFriend}) {
            CHARACTER& c = g_Characters[i];
            c.Reset();
            c.Object.Buffs.ClearBuffs();
            c.Object.Live = 1;
            c.Object.Alpha = 1.0f;
            c.Object.CurrentAction = 1;
        }
        savedHero_ = g_pHero;
        g_pHero = &g_Characters[0];
        g_iSceneState = 5;
        g_WarpWaitTicks = 0;
        ClearHeroSelections();
    }
    void TearDown() override {
        Boxes()->DeleteAllMsgBoxes();
        g_FollowTarget = -1;
        for (int i : {0, kFriend}) g_Characters[i].Reset();
        g_pHero = savedHero_;
        g_iSceneState = 0;
        framework_test::FrameworkTest::TearDown();
    }
    // One logic tick as the game scene runs it: the windows and boxes first, then hero control.
    static void GameTick() {
        Tick();
        ControlHero();
    }
    static constexpr int kFriend = 7;
    CHARACTER* savedHero_ = nullptr;
};

TEST_F(BoxPressWhileFollowing, TheBoxAnswersOnTheReleaseNotWhenHeroControlTakesThePress) {
    auto* box = [] {
        CNewUIMessageBoxFactory::TContainer<CNewUICommonMessageBox> container;
        return Boxes()->AddMsgBox(&container);
    }();
    ASSERT_NE(box, nullptr);
    box->Create(MSGBOX_COMMON_TYPE_OK, "Notice", 0xFFFFFFFFu, false);
    g_FollowTarget = kFriend;
    g_iMouseX = static_cast<int>(box->GetOkButton().GetX()) + 5;
    g_iMouseY = static_cast<int>(box->GetOkButton().GetY()) + 5;
    GameTick();  // the cursor enters the box
    g_bMouseLeftPressed = g_bMouseLeftHeld = true;
    GameTick();
    EXPECT_FALSE(g_bMouseLeftPressed) << "hero control takes the press while it follows";
    EXPECT_EQ(g_FollowTarget, -1);
    for (int tick = 0; tick < 3; ++tick) GameTick();  // held
    EXPECT_EQ(Boxes()->GetCurrentMsgBox(), box) << "answered while the button is still held";
    EXPECT_EQ(box->GetOkButton().GetState(), 2) << "the button shows pressed while held";
    g_bMouseLeftHeld = false;
    g_bMouseLeftReleased = true;
    GameTick();  // the click
    g_bMouseLeftReleased = false;
    GameTick();
    GameTick();
    EXPECT_TRUE(Boxes()->IsEmpty()) << "the release on OK answers the box";
}

}  // namespace
