// The duel windows: the channel window's buttons by channel state and its watch request, the spectator
// frame's trailing gauges and leave request, and the spectator list's mouse area.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "support/gl_recorder.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/social/duel_msgboxes.h"
#include "ui/windows/social/duel_watch_main_frame_window.h"
#include "ui/windows/social/duel_watch_user_list_window.h"
#include "ui/windows/social/duel_watch_window.h"
#include "ui/windows/hud_fixture.h"
#include "world_behaviours/duel_manager.h"

namespace {

using Bytes = std::vector<uint8_t>;
// CNewUISystem shows, hides and finds the three windows by these ids. TearDown goes through the
// same three, so a test that opens a further window has to hide it itself or add it to that loop.
constexpr int kChannelWindow = 63, kFrame = 64, kList = 65;

class DuelWindows : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so a fatal failure in the base
        // SetUp has to be asked for here before the shared state is touched.
        if (HasFatalFailure()) return;
        CKeyStateTable::GetInstance().Clear();
        g_DuelMgr.Reset();
    }
    void TearDown() override {
        for (int id : {kChannelWindow, kFrame, kList}) CNewUISystem::GetInstance()->Hide(id);
        g_DuelMgr.Reset();
        CKeyStateTable::GetInstance().Clear();
        hud_test::HudTest::TearDown();
    }
};

TEST_F(DuelWindows, OnlyAChannelInUseAndOpenCanBeWatchedAndTheRequestCarriesItsIndex) {
    // The in-use flag alone decides whether a channel is shown, but its button unlocks only with
    // both flags set. Channel 1 is in use but closed, so it is shown and locked; channel 2 is open
    // but unused, so it is hidden and locked.
    const struct {
        int inUse, open;
        bool shown, locked;
    } channels[4] = {{1, 1, true, false}, {1, 0, true, true}, {0, 1, false, true}, {1, 1, true, false}};
    for (int c = 0; c < 4; ++c) g_DuelMgr.SetChannelInfo(c, channels[c].inUse, channels[c].open, "Left", "Right");
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(247));
    CNewUISystem::GetInstance()->Show(kChannelWindow);
    auto* window = Window<CNewUIDuelWatchWindow>(kChannelWindow);
    ASSERT_NE(window, nullptr);
    window->Update();
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(window->IsChannelShown(c), channels[c].shown) << c;
        EXPECT_EQ(window->GetWatchButton(c).IsLocked(), channels[c].locked) << c;
    }
    // The locked channels 1 and 2 are clicked before the open channel 3. A request from either
    // would be first on the wire and fail the comparison below.
    for (int c : {1, 2, 3}) {
        VORN3B::CNewUIButton& b = window->GetWatchButton(c);
        EXPECT_FALSE(Click(window, b.GetX() + 10, b.GetY() + 10)) << "the window takes the click";
    }
    // The wire is read for the encrypted length, while the expectation holds the five plain bytes,
    // the last being the channel's index.
    EXPECT_EQ(wire.Next(nettest::EncryptedSize(5)), (Bytes{0xC1, 0x05, 0xAA, 0x07, 3})) << "channel 4 is index 3";
    EXPECT_TRUE(wire.Quiet()) << "locked buttons ask for nothing";
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(kChannelWindow)) << "it waits for the server's answer";
    // The press alone, with no release, closes the window here, unlike the watch buttons, which
    // take a whole click.
    g_iMouseX = window->GetX() + 170;
    g_iMouseY = window->GetY() + 8;
    CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
    window->UpdateMouseEvent();
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(kChannelWindow));
    EXPECT_EQ(wire.Next(3), (Bytes{0xC1, 0x03, 0x31})) << "closing ends the talk";
}

TEST_F(DuelWindows, AChangedGaugeTrailsByItsStepAndRestartsAllFourFromWhereTheyStand) {
    // The frame draws its gauges only with a channel watched, so one has to be set before the
    // first Render.
    g_DuelMgr.m_iWatchChannel = 0;
    for (int i = 0; i < 2; ++i) {
        g_DuelMgr.SetHPRatio(i, 100);
        g_DuelMgr.SetSDRatio(i, 100);
    }
    CNewUISystem::GetInstance()->Show(kFrame);
    auto* frame = Window<CNewUIDuelWatchMainFrameWindow>(kFrame);
    ASSERT_NE(frame, nullptr);
    // Render itself moves the gauges by one step, so every call in this test counts as one frame
    // of the animation.
    frame->Render();
    using F = CNewUIDuelWatchMainFrameWindow;
    EXPECT_FLOAT_EQ(frame->GetDisplayedValue(F::HP_1), 1.0f) << "the first frame shows the values as they are";
    g_DuelMgr.SetHPRatio(1, 40);
    // The ratio falls from 1.0 to 0.4, a distance of 0.6, which gives 3 + 2 = 5 pixels of the
    // 236-pixel bar in each frame.
    const float step = 5.0f / 236.0f;  // (trunc(0.6 x 5) + 2) / 236
    int frames = 0;
    float shown = 1.0f;
    // The small margin absorbs float rounding at the target, and the limit of 100 frames ends the
    // loop if the gauge never arrives.
    while (frame->GetDisplayedValue(F::HP_1) > 0.4f + 1e-6f && frames < 100) {
        frame->Render();
        ++frames;
        const float now = frame->GetDisplayedValue(F::HP_1);
        // The last frame is left out because it stops at the target: 28 full steps cover 140/236 =
        // 0.593 of the 0.6, so the 29th is shorter than a step.
        if (now > 0.4f + 1e-6f) { EXPECT_NEAR(shown - now, step, 1e-5f) << frames; }
        shown = now;
    }
    EXPECT_EQ(frames, static_cast<int>(std::ceil(0.6f / step)));
    // Midway down, a change of another gauge restarts every gauge from where it stands.
    g_DuelMgr.SetHPRatio(1, 100);
    frame->Render();
    const float rising = frame->GetDisplayedValue(F::HP_1);
    EXPECT_NEAR(rising - 0.4f, 5.0f / 236.0f, 1e-5f);
    // HP 1 now stands at 0.4 + 5/236 = 0.421, so the distance left is 0.579 and its new step is 2
    // + 2 = 4 pixels. Had it not restarted, it would have moved by 5 again.
    g_DuelMgr.SetSDRatio(0, 90);
    frame->Render();
    // HP 1 restarts from its displayed value: its step is (trunc(|d - 1| x 5) + 2) / 236.
    const float restartStep = (std::trunc(std::fabs(rising - 1.0f) * 5.0f) + 2.0f) / 236.0f;
    EXPECT_NEAR(frame->GetDisplayedValue(F::HP_1) - rising, restartStep, 1e-5f);
    // The SD gauge falls by 0.1, which truncates to 0 and leaves the fixed 2 pixels, here out of
    // 154 instead of 236.
    EXPECT_NEAR(1.0f - frame->GetDisplayedValue(F::SD_0), 2.0f / 154.0f, 1e-5f);
    // A duel reset shows the full bars at once.
    g_DuelMgr.SetGaugeReset(1);
    frame->Render();
    EXPECT_FLOAT_EQ(frame->GetDisplayedValue(F::HP_1), 1.0f);
    EXPECT_FLOAT_EQ(frame->GetDisplayedValue(F::SD_0), 0.9f);
    // Render uses up the reset request, so the frames after it go back to stepping.
    EXPECT_EQ(g_DuelMgr.IsGaugeReset(), 0);
}

TEST_F(DuelWindows, TheFrameGrowsTheScoreMarksTowardsTheMiddleAndShowsNothingMoreWithoutAChannel) {
    constexpr int kMark = 31659, kHpFront = 31660, kHpTrail = 31662;
    CNewUISystem::GetInstance()->Show(kFrame);
    auto* frame = Window<CNewUIDuelWatchMainFrameWindow>(kFrame);
    g_DuelMgr.SetScore(0, 3);
    g_DuelMgr.SetHPRatio(0, 50);
    g_DuelMgr.SetHPRatio(1, 100);
    // Picks one texture's quads from the recording in the order they were drawn. The recording
    // grows until glrec::Clear, which is why it is cleared before each Render that is examined.
    const auto drawn = [](int texture) {
        std::vector<framework_test::Quad> quads;
        for (const auto& q : framework_test::RecordedQuads())
            if (q.texture == framework_test::TextureName(texture)) quads.push_back(q);
        return quads;
    };
    glrec::Clear();
    frame->Render();
    EXPECT_TRUE(drawn(kMark).empty()) << "no channel watched yet";
    EXPECT_TRUE(drawn(kHpFront).empty());
    g_DuelMgr.m_iWatchChannel = 1;
    glrec::Clear();
    frame->Render();
    const std::vector<framework_test::Quad> marks = drawn(kMark);
    ASSERT_EQ(marks.size(), 3u) << "three for the first duellist, none for the second";
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(marks[i].x, 57 + 17 * i, 0.01) << i;
        EXPECT_NEAR(marks[i].y, 460, 0.01) << i;
    }
    const std::vector<framework_test::Quad> bars = drawn(kHpFront);
    ASSERT_EQ(bars.size(), 2u);
    // The first bar keeps its right end at 296 and grows leftwards, so at 50 percent it covers 118
    // of 236 pixels, from 178 on. The second starts at 344 and grows rightwards.
    EXPECT_NEAR(bars[0].x + bars[0].w, 296, 0.01) << "the first duellist's bar ends at the middle";
    EXPECT_NEAR(bars[0].w, 118, 0.01);
    EXPECT_NEAR(bars[1].x, 344, 0.01);
    EXPECT_NEAR(bars[1].w, 236, 0.01);
    // A fall draws the trailing bar where the gauge stands and the front bar at the new value over it.
    g_DuelMgr.SetHPRatio(1, 40);
    glrec::Clear();
    frame->Render();
    const std::vector<framework_test::Quad> trail = drawn(kHpTrail);
    // Only the second duellist's gauge has changed, so just one trailing bar is expected.
    ASSERT_EQ(trail.size(), 1u);
    // One Render after the fall to 40 the trailing bar has lost a single step of 5 pixels, while
    // the front bar is already at 94.4.
    EXPECT_NEAR(trail[0].w, 236 - 5, 0.01);
    EXPECT_NEAR(drawn(kHpFront).back().w, 0.4 * 236, 0.01);
}

TEST_F(DuelWindows, LeaveAsksOnlyWithAWatchedChannelAndTheFrameLetsTheWorldHaveTheRest) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(247));
    CNewUISystem::GetInstance()->Show(kFrame);
    auto* frame = Window<CNewUIDuelWatchMainFrameWindow>(kFrame);
    // A false result means the window has taken the click. The button keeps it from the world even
    // when there is nothing to leave.
    EXPECT_FALSE(Click(frame, 610, 460)) << "the leave click is consumed without a channel";
    EXPECT_TRUE(wire.Quiet());
    g_DuelMgr.m_iWatchChannel = 2;
    EXPECT_FALSE(Click(frame, 610, 460));
    EXPECT_EQ(wire.Next(nettest::EncryptedSize(5)), (Bytes{0xC1, 0x05, 0xAA, 0x09, 2}));
    EXPECT_TRUE(Click(frame, 300, 445)) << "a click on the gauges reaches the world";
}

TEST_F(DuelWindows, TheSpectatorListTakesTheMouseOverItsRowsAndTheStripBelow) {
    auto* list = Window<CNewUIDuelWatchUserListWindow>(kList);
    ASSERT_NE(list, nullptr);
    const int x = list->GetX(), y = list->GetY();
    // The strip reaches from the list's y to 9 pixels below it, and the rows stack upwards from
    // there, 18 pixels each. Two watchers therefore take the mouse from -36 on, but not at -37.
    const struct {
        int watchers, dy;
        bool taken;
    } cases[] = {{0, 5, true}, {0, -1, false}, {0, 10, false}, {2, -36, true}, {2, -37, false}, {2, 9, true}};
    for (const auto& c : cases) {
        g_DuelMgr.ClearWatchers();
        for (int i = 0; i < c.watchers; ++i) g_DuelMgr.AddWatcher(("W" + std::to_string(i)).c_str());
        g_iMouseX = x + 20;
        g_iMouseY = y + c.dy;
        // UpdateMouseEvent returns false when the list takes the mouse, hence the negation.
        EXPECT_EQ(!list->UpdateMouseEvent(), c.taken) << c.watchers << " at " << c.dy;
    }
}

TEST_F(DuelWindows, TheDuelBoxesLayTheirPictureUnderTheFramesTopAndPlaceTheirButtons) {
    CLayoutHolder<VORN3B::CDuelMsgBoxLayout> invitation;
    ASSERT_TRUE(OpenMsgBox(&invitation));
    auto* box = dynamic_cast<VORN3B::CDuelMsgBox*>(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->GetOkButton().GetX(), box->GetX() + 30.0f);
    EXPECT_FLOAT_EQ(box->GetCancelButton().GetX(), box->GetX() + 145.0f);
    EXPECT_FLOAT_EQ(box->GetOkButton().GetY(), box->GetY() + 172.0f);
    glrec::Clear();
    box->Render();
    std::vector<double> order;
    // The quads form the outer loop, so the textures are collected in drawing order and not in the
    // order of the inner list.
    for (const auto& q : framework_test::RecordedQuads())
        for (int t : {VORN3B::TEXTURE_MSGBOX_BACK, VORN3B::TEXTURE_MSGBOX_DUEL_WINDOW, VORN3B::TEXTURE_MSGBOX_TOP})
            if (q.texture == framework_test::TextureName(t)) order.push_back(t);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], VORN3B::TEXTURE_MSGBOX_BACK);
    EXPECT_EQ(order[1], VORN3B::TEXTURE_MSGBOX_DUEL_WINDOW);
    EXPECT_EQ(order[2], VORN3B::TEXTURE_MSGBOX_TOP) << "the top is drawn over the picture";
    // The invitation has to go first, so that the current box fetched below is the result box.
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();

    CLayoutHolder<VORN3B::CDuelResultMsgBoxLayout> result;
    ASSERT_TRUE(OpenMsgBox(&result));
    auto* resultBox =
        dynamic_cast<VORN3B::CDuelResultMsgBox*>(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox());
    ASSERT_NE(resultBox, nullptr);
    EXPECT_FLOAT_EQ(resultBox->GetOkButton().GetX(), resultBox->GetX() + 88.0f);
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
}

}  // namespace
