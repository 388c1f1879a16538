// The friend menu's list of chat windows above the friend button: its rows, Enter bringing the
// switch choice forward, and a press on a row raising or minimizing that room.
#include <gtest/gtest.h>

#include "core/mouse_state.h"
#include "fakes/fake_calls.h"
#include "fakes/ui_framework/core_calls.h"
#include "ui/classic/classic_fixture.h"
#include "ui/classic/friend_menu.h"

namespace {

class FriendMenuListTest : public classic_test::ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        if (HasFatalFailure()) return;
        m_pMgr = FriendWindow().GetWindowMgr();
        m_pMgr->Reset();
        GetFriendMenu()->Reset();
        m_iFirst = m_pMgr->AddWindow(WINDOW_TYPE_CHAT_INVITED, 10, 10, "first", 0, 1);
        m_iSecond = m_pMgr->AddWindow(WINDOW_TYPE_CHAT_INVITED, 30, 30, "second", 0, 1);
    }
    void TearDown() override {
        m_pMgr->Reset();
        GetFriendMenu()->Reset();
        ClassicTest::TearDown();
    }
    // A row's middle: the rows stack up from y 435 at x 582, the first listed at the bottom.
    std::pair<int, int> RowPoint(int id) {
        for (int y = 434; y > 300; --y)
            if (GetFriendMenu()->WindowListRowAt(600, y) == id) return {600, y};
        return {0, 0};
    }

    CUIWindowMgr* m_pMgr = nullptr;
    int m_iFirst = 0, m_iSecond = 0;
};

TEST_F(FriendMenuListTest, TheRowsStackUpFromTheFriendButtonOnlyWhileTheListShows) {
    CUIFriendMenu* menu = GetFriendMenu();
    EXPECT_EQ(menu->WindowListRowAt(600, 430), 0);
    menu->SwitchWindow(1);
    EXPECT_EQ(menu->WindowListRowAt(600, 430), m_iFirst);
    const auto second = RowPoint(m_iSecond);
    ASSERT_NE(second.second, 0);
    EXPECT_LT(second.second, 430 - 4);
    EXPECT_EQ(menu->WindowListRowAt(560, 430), 0);  // left of the list
    EXPECT_EQ(menu->WindowListRowAt(600, 436), 0);  // below it
    // A hidden room gets no row.
    m_pMgr->GetWindow(m_iFirst)->SetState(WINDOW_STATE_HIDDEN);
    EXPECT_EQ(menu->WindowListRowAt(600, 430), m_iSecond);
}

TEST_F(FriendMenuListTest, EnterBringsTheChoiceForwardAndAPressOnTheTopRoomsRowMinimizesIt) {
    CUIFriendMenu* menu = GetFriendMenu();
    m_pMgr->PostUIMessage(WINDOW_MSG_ACTIVATE, m_iFirst, nullptr);
    m_pMgr->Update();
    ASSERT_EQ(m_pMgr->GetTopWindowId(), m_iFirst);
    menu->SwitchWindow(1);
    ASSERT_TRUE(menu->IsListShown());
    ASSERT_EQ(menu->GetSwitchChoice(), m_iSecond);
    fakes::g_bKeyPressed[0x0D] = true;
    m_pMgr->Update();
    fakes::g_bKeyPressed[0x0D] = false;
    EXPECT_EQ(m_pMgr->GetTopWindowId(), m_iSecond);
    EXPECT_FALSE(menu->IsListShown());
    // A press on the row of the window on top minimizes it; on another row it comes forward.
    menu->SwitchWindow(1);
    const auto top = RowPoint(m_iSecond);
    ASSERT_NE(top.second, 0);
    g_iMouseX = top.first;
    g_iMouseY = top.second;
    g_bMouseLeftPressed = true;
    m_pMgr->Update();
    EXPECT_FALSE(g_bMouseLeftPressed);
    m_pMgr->Update();
    EXPECT_EQ(m_pMgr->GetWindow(m_iSecond)->GetState(), UI_STATE_HIDDEN);
    EXPECT_FALSE(menu->IsListShown());
}

// The first F5 offers the first listed window that is not in front (the only one when one is listed);
// later presses move on from there. The list fades in over four drawn frames and out after it closes.
TEST_F(FriendMenuListTest, TheFirstSwitchOffersAWindowNotInFrontAndTheListFades) {
    CUIFriendMenu* menu = GetFriendMenu();
    const struct {
        int front;  // 0: the first, 1: the second
        bool one;   // only the first listed
        int firstChoice, secondChoice;
    } cases[] = {{1, false, 0, 1}, {0, false, 1, 0}, {0, true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.front << " " << c.one);
        const int ids[2] = {m_iFirst, m_iSecond};
        if (c.one) menu->RemoveChatWindow(m_iSecond);
        m_pMgr->PostUIMessage(WINDOW_MSG_ACTIVATE, ids[c.front], nullptr);
        m_pMgr->Update();
        ASSERT_EQ(m_pMgr->GetTopWindowId(), ids[c.front]);
        menu->CloseWindowList();
        menu->SwitchWindow(1);
        EXPECT_EQ(menu->GetSwitchChoice(), ids[c.firstChoice]);
        menu->SwitchWindow(1);
        EXPECT_EQ(menu->GetSwitchChoice(), ids[c.secondChoice]);
    }

    menu->CloseWindowList();
    for (int i = 0; i < 4; ++i) menu->RenderWindowList();
    EXPECT_EQ(menu->GetListAlpha(), 0.0f);
    menu->SwitchWindow(1);
    const float opening[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float a : opening) {
        menu->RenderWindowList();
        EXPECT_FLOAT_EQ(menu->GetListAlpha(), a);
    }
    menu->CloseWindowList();
    menu->RenderWindowList();
    EXPECT_FLOAT_EQ(menu->GetListAlpha(), 0.75f);
}

}  // namespace
