// The friend system's window manager: the cascade of new windows, the refusals, the z-order and focus
// after minimizing and closing, F6, and the friend window's level rule and saved geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/hero_attributes.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "fakes/ui_framework/core_calls.h"
#include "fakes/ui_windows/ui_classic_calls.h"
#include "support/scoped_texts.h"
#include "ui/classic/classic_fixture.h"
#include "ui/classic/friend_window.h"

namespace {

// Runs each test against a window manager that has just been reset and a hero of level 6, the
// lowest level in these tests at which the friend window opens. A test lowers m_Hero.level to see
// the refusal.
class WindowMgrTest : public classic_test::ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // asked for here before the host is used.
        if (HasFatalFailure()) return;
        m_pSavedHero = g_HeroAttributes;
        m_Hero = HeroAttributes{};
        m_Hero.level = 6;
        // The global now points into the fixture, so a test can change m_Hero and the manager sees
        // it at once. TearDown must put the old pointer back before the fixture dies.
        g_HeroAttributes = &m_Hero;
        m_Texts.Set(TEXT_FRIEND_LEVEL_TOO_LOW, "level too low");
        m_pMgr = FriendWindow().GetWindowMgr();
        m_pMgr->Reset();
    }
    void TearDown() override {
        m_pMgr->Reset();
        m_Texts.Restore();
        g_HeroAttributes = m_pSavedHero;
        ClassicTest::TearDown();
    }
    // Needs the id of an existing window, as the result of GetWindow is used unchecked; callers
    // rule out 0 first.
    std::pair<int, int> At(int id) { return {m_pMgr->GetWindow(id)->GetX(), m_pMgr->GetWindow(id)->GetY()}; }
    // The messages a window has waiting, oldest first.
    static std::vector<int> Waiting(CUIBaseWindow* w) {
        // Reading empties the queue, so a second call returns only what was posted since the
        // first.
        std::vector<int> ids;
        while (w->HasUIMessage()) {
            w->FetchUIMessage();
            ids.push_back(w->GetMessageId());
        }
        return ids;
    }

    HeroAttributes m_Hero{};
    HeroAttributes* m_pSavedHero = nullptr;
    test_support::ScopedTexts m_Texts;
    // Borrowed from the friend window host; the fixture resets it but never deletes it.
    CUIWindowMgr* m_pMgr = nullptr;
};

TEST_F(WindowMgrTest, NewWindowsCascadeDownAndRightUntilTheBottomStopsThem) {
    // Question windows are 150 x 100.
    const std::pair<int, int> expected[] = {{0, 332}, {20, 352}, {40, 372}, {60, 372}};
    // Each step adds 20 to x and y. From (40, 372) another step down would put the lower edge at
    // 392 + 100 = 492, so only x moves on, to 60.
    for (const auto& place : expected) {
        const int id = m_pMgr->AddWindow(WINDOW_TYPE_QUESTION_FREE, -1, -1, "q");
        ASSERT_NE(id, 0);
        EXPECT_EQ(At(id), place);
    }
}

TEST_F(WindowMgrTest, AWindowThatCanStepNeitherWayJumpsOrIsRefused) {
    // Plain windows are 213 x 170: at (420, y) neither step fits.
    struct Case {
        int y;
        std::pair<int, int> lands;  // (0, 0): refused
    } cases[] = {{300, {1, 1}}, {304, {5, 5}}, {309, {0, 0}}};
    // At y 300 the blocker ends at 633 across and 470 down, and a step of 20 would reach 653 and
    // 490. The new window then jumps to y - 299 on both axes: 300 gives 1, 304 gives 5. At 309 it
    // gets no place.
    for (const Case& c : cases) {
        m_pMgr->Reset();
        const int blocker = m_pMgr->AddWindow(0, 420, c.y, "blocker", 0, 1);
        ASSERT_EQ(At(blocker), std::make_pair(420, c.y));
        const int id = m_pMgr->AddWindow(0, 420, c.y, "new");
        if (c.lands.first == 0) {
            EXPECT_EQ(id, 0) << c.y;
            // A refusal returns id 0 and leaves only the blocker in the z-order.
            EXPECT_EQ(m_pMgr->GetZOrder().size(), 1u);
        } else {
            ASSERT_NE(id, 0) << c.y;
            EXPECT_EQ(At(id), c.lands) << c.y;
        }
    }
}

TEST_F(WindowMgrTest, AModalWindowRefusesTheModalAndLetterTypesOnly) {
    const int input = m_pMgr->AddWindow(WINDOW_TYPE_TEXT_INPUT, 10, 10, "name", 0, 1);
    ASSERT_NE(input, 0);
    EXPECT_EQ(g_iModalWindowId, input);
    for (int type : {4, 5, 7, 8}) EXPECT_EQ(m_pMgr->AddWindow(type, 100, 100, "t"), 0) << type;
    for (int type : {1, 2, 6, 9, 10}) EXPECT_NE(m_pMgr->AddWindow(type, 100, 100, "t"), 0) << type;
    EXPECT_EQ(m_pMgr->AddWindow(11, 100, 100, "t"), 0);
    EXPECT_NE(m_pMgr->AddWindow(WINDOW_TYPE_FRIEND, 100, 100, "f"), 0);
    EXPECT_EQ(m_pMgr->AddWindow(WINDOW_TYPE_FRIEND, 200, 100, "f"), 0);  // one friend window
    // Posting only queues the request; the window closes and the modal id clears when Update takes
    // the message.
    m_pMgr->PostUIMessage(WINDOW_MSG_CLOSE, input, nullptr);
    m_pMgr->Update();
    EXPECT_EQ(g_iModalWindowId, 0);
    EXPECT_NE(m_pMgr->AddWindow(WINDOW_TYPE_NOTICE, 100, 100, "n"), 0);
}

TEST_F(WindowMgrTest, MinimizingTheTopActivatesTheOneBelowOrHandsTheKeyboardToTheGame) {
    const int low = m_pMgr->AddWindow(0, 10, 10, "low", 0, 1);
    const int high = m_pMgr->AddWindow(0, 30, 30, "high", 0, 1);
    EXPECT_EQ(m_pMgr->GetTopWindowId(), high);
    // Drops what opening the window posted, so the later check sees only the activation caused by
    // minimizing the other one.
    Waiting(m_pMgr->GetWindow(low));
    m_pMgr->PostUIMessage(WINDOW_MSG_MINIMIZE, high, nullptr);
    m_pMgr->Update();
    EXPECT_EQ(m_pMgr->GetWindow(high)->GetState(), UI_STATE_HIDDEN);
    // The z-order runs from the bottom window at the front to the top one at the back.
    EXPECT_EQ(m_pMgr->GetZOrder().front(), high);  // to the bottom
    EXPECT_EQ(m_pMgr->GetTopWindowId(), low);
    EXPECT_EQ(Waiting(m_pMgr->GetWindow(low)), std::vector<int>{UI_MSG_WINDOW_ACTIVATED});
    // With the last one minimized too, nothing is activated and the game keeps the keyboard.
    platform::EditField* box = platform::CreateEditField(0, 0, 0, 40, 12);
    // Gives the focus to a field first, so that the null focus below proves the manager took it
    // away.
    platform::SetFocusEditField(box);
    m_pMgr->PostUIMessage(WINDOW_MSG_MINIMIZE, low, nullptr);
    m_pMgr->Update();
    // The other window is hidden too, so it must not be picked as the next one to activate.
    EXPECT_TRUE(Waiting(m_pMgr->GetWindow(high)).empty());
    EXPECT_EQ(platform::GetFocusEditField(), nullptr);
    platform::DestroyEditField(box);
    // Activation restores a minimized window and brings it to the top; send-to-back puts it under.
    m_pMgr->PostUIMessage(WINDOW_MSG_ACTIVATE, high, nullptr);
    m_pMgr->Update();
    EXPECT_EQ(m_pMgr->GetWindow(high)->GetState(), 0);
    EXPECT_EQ(m_pMgr->GetTopWindowId(), high);
    m_pMgr->PostUIMessage(WINDOW_MSG_TO_BACK, high, nullptr);
    m_pMgr->Update();
    EXPECT_EQ(m_pMgr->GetZOrder().front(), high);
}

TEST_F(WindowMgrTest, F6MinimizesEveryWindowButTheModalOneAndTheFriendWindowThenCloses) {
    const int plain = m_pMgr->AddWindow(0, 10, 10, "plain", 0, 1);
    m_pMgr->ToggleFriendWindow(390, 259);
    const int friends = m_pMgr->GetFriendWindowId();
    ASSERT_NE(friends, 0);
    const int modal = m_pMgr->AddWindow(WINDOW_TYPE_QUESTION, 100, 100, "q", 0, 1);
    m_pMgr->Update();  // the opening's activation
    // 0x75 is the F6 key code. The fake key stays down until cleared, so it is released after one
    // update to count as a single press.
    fakes::g_bKeyPressed[0x75] = true;
    m_pMgr->Update();
    fakes::g_bKeyPressed[0x75] = false;
    EXPECT_EQ(m_pMgr->GetWindow(plain)->GetState(), UI_STATE_HIDDEN);
    EXPECT_EQ(m_pMgr->GetWindow(modal)->GetState(), 0);
    // While the modal window stands, the friend window stays minimized; then the next update closes it.
    m_pMgr->Update();
    EXPECT_EQ(m_pMgr->GetFriendWindowId(), friends);
    m_pMgr->PostUIMessage(WINDOW_MSG_CLOSE, modal, nullptr);
    m_pMgr->Update();
    m_pMgr->Update();
    EXPECT_EQ(m_pMgr->GetFriendWindowId(), 0);
    EXPECT_FALSE(m_pMgr->IsWindow(friends));
    EXPECT_GE(fakes::Count("HideWindow"), 1);
}

TEST_F(WindowMgrTest, TheFriendWindowNeedsLevelSixAndTellsTheLogOnce) {
    struct Case {
        int level;
        bool logHasText;
        bool opens;
        int logLines;
    } cases[] = {{5, false, false, 1}, {5, true, false, 0}, {6, false, true, 0}};
    for (const Case& c : cases) {
        // Toggling an open friend window closes it, so each case has to start without one.
        m_pMgr->Reset();
        // The count runs on from case to case; only the difference belongs to this one. At level 5
        // the refusal adds a line when the log lacks the text and none when it is already there.
        const int before = fakes::Count("AddSystemLogLine");
        m_Hero.level = static_cast<uint16_t>(c.level);
        fakes::g_bChatLogHasText = c.logHasText;
        m_pMgr->ToggleFriendWindow(390, 259);
        EXPECT_EQ(m_pMgr->GetFriendWindowId() != 0, c.opens) << c.level;
        EXPECT_EQ(fakes::Count("AddSystemLogLine") - before, c.logLines) << c.level << c.logHasText;
    }
}

TEST_F(WindowMgrTest, ClosingTheFriendWindowKeepsItsPlaceSizeAndPageForTheNextOpening) {
    m_pMgr->ToggleFriendWindow(390, 259);
    auto* window = dynamic_cast<CUIFriendWindow*>(m_pMgr->GetFriendWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetX(), 390);
    EXPECT_EQ(window->GetY(), 259);
    // Place, size and page are all set to values unlike those of a first opening, so a default
    // cannot pass for a saved one.
    window->SetPosition(120, 40);
    window->SetSize(300, 260);
    window->SetCurrentTab(2);
    m_pMgr->ToggleFriendWindow(390, 259);  // open and idle: closes
    EXPECT_EQ(m_pMgr->GetFriendWindow(), nullptr);
    m_pMgr->ToggleFriendWindow(390, 259);
    // The first window is gone after the close, so the pointer must be fetched again. The 390, 259
    // passed to this opening give way to the saved place.
    window = dynamic_cast<CUIFriendWindow*>(m_pMgr->GetFriendWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(std::make_pair(window->GetX(), window->GetY()), std::make_pair(120, 40));
    EXPECT_EQ(std::make_pair(window->GetWidth(), window->GetHeight()), std::make_pair(300, 260));
    EXPECT_EQ(window->GetCurrentTab(), 2);
    // A reset forgets the page but not the place.
    m_pMgr->CloseFriendWindow();
    m_pMgr->Reset();
    m_pMgr->ToggleFriendWindow(390, 259);
    window = dynamic_cast<CUIFriendWindow*>(m_pMgr->GetFriendWindow());
    ASSERT_NE(window, nullptr);
    // The page was 2 before the close, so 0 comes from the reset, while x is still the saved 120.
    EXPECT_EQ(window->GetCurrentTab(), 0);
    EXPECT_EQ(window->GetX(), 120);
}

}  // namespace
