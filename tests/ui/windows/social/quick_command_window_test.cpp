// The quick command pop-up: it opens only on a player within reach, closes when the player walks off
// or leaves, and runs the chosen entry through the command window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "characters/character_table.h"
#include "core/scene_state.h"
#include "fakes/fake_calls.h"
#include "fakes/ui_login/ui_windows_calls.h"
#include "ui/windows/hud_fixture.h"
#include "net/client_info.h"
#include "net/request_wire.h"
#include "ui/windows/social/quick_command_window.h"

namespace {

// Drives the real quick command menu, window 39, against one character record that each test sets
// up near the hero. OpenQuickCommandOn decides whether the menu appears; after that Update closes
// it once the target no longer fits, and UpdateMouseEvent turns a press and release on a row into
// a command. The results are read from the window's visibility, from the bytes on the request wire
// and from the log of fake calls. The character table, the scene flag and the client texts are
// global, so they are saved first and put back afterwards.
constexpr int kTarget = 9;

class QuickCommandTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be checked here before the hero and the tables are used.
        if (HasFatalFailure()) return;
        m_SavedTarget = g_Characters[kTarget];
        m_bSavedSceneReady = g_bSceneReady;
        g_bSceneReady = true;
        g_HeroAttributes->level = 50;
        CHARACTER& t = g_Characters[kTarget];
        // The record is reset as a whole, so that nothing an earlier user of this slot left in it
        // can affect whether the menu opens.
        t = CHARACTER();
        t.Object.Kind = 1;
        t.Object.Live = 1;
        t.Object.Type = 1129;
        t.Key = 0x0102;
        std::strcpy(t.Name, "Ysolde");
        g_iMouseX = 300;
        g_iMouseY = 200;
    }
    void TearDown() override {
        g_Characters[kTarget] = m_SavedTarget;
        g_bSceneReady = m_bSavedSceneReady;
        hud_test::HudTest::TearDown();
    }
    static CNewUIQuickCommandWindow* Menu() {
        // The cast is unchecked: id 39 must stay the id of this window type.
        return static_cast<CNewUIQuickCommandWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(39));
    }
    // Offsets are taken from the hero's current position, so the distances in the tests hold
    // wherever the hero stands.
    static void Place(float dx, float dy) {
        g_Characters[kTarget].Object.Position[0] = g_pHero->Object.Position[0] + dx;
        g_Characters[kTarget].Object.Position[1] = g_pHero->Object.Position[1] + dy;
    }
    CHARACTER m_SavedTarget;
    bool m_bSavedSceneReady = false;
};

TEST_F(QuickCommandTest, OpensWithinReachAndClosesWhenThePlayerGoesAway) {
    struct Case {
        const char* what;
        float dx, dy;
        bool opens;
    };
    // Reach is a straight-line distance with 300 itself excluded: 180 by 180 is about 255 units
    // and opens, although the two offsets add up to 360.
    const Case cases[] = {{"299 units", 299, 0, true}, {"300 units", 0, 300, false}, {"diagonal 250", 180, 180, true}};
    for (const Case& c : cases) {
        Menu()->Close();
        Place(c.dx, c.dy);
        OpenQuickCommandOn(kTarget);
        EXPECT_EQ(CNewUISystem::GetInstance()->IsVisible(39), c.opens) << c.what;
        if (!c.opens) continue;
        EXPECT_EQ(Menu()->GetTarget(), kTarget) << c.what;
        // The menu opens beside the pointer, 10 to the right and 50 up: 300 + 10 = 310 and 200 -
        // 50 = 150.
        EXPECT_EQ(Menu()->GetX(), 310) << c.what;
        EXPECT_EQ(Menu()->GetY(), 150) << c.what;
    }
    struct Away {
        const char* what;
        void (*change)();
    };
    const Away aways[] = {
        {"walked beyond reach", [] { Place(301, 0); }},
        {"left the view", [] { g_Characters[kTarget].Object.Live = 0; }},
        {"record taken by another", [] { std::strcpy(g_Characters[kTarget].Name, "Other"); }},
    };
    for (const Away& a : aways) {
        // Each round restores position, live flag and name, because the round before has spoiled
        // one of them.
        Place(100, 0);
        g_Characters[kTarget].Object.Live = 1;
        std::strcpy(g_Characters[kTarget].Name, "Ysolde");
        OpenQuickCommandOn(kTarget);
        // An Update with nothing changed must leave the menu open; otherwise the closing below
        // would not prove that the change caused it.
        Menu()->Update();
        ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(39)) << a.what;
        a.change();
        Menu()->Update();
        EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(39)) << a.what;
    }
}

TEST_F(QuickCommandTest, AReleaseOnAnEntryRunsItAndClosesTheMenu) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(235));
    Place(50, 0);
    OpenQuickCommandOn(kTarget);
    ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(39));
    const int x = Menu()->GetX(), y = Menu()->GetY();
    g_iMouseX = x + 50;
    // Rows start 38 below the window's top and are 20 high; the extra 5 puts the pointer inside
    // the row, not on its edge.
    g_iMouseY = y + 38 + 20 * CNewUIQuickCommandWindow::PARTY + 5;
    CKeyStateTable::GetInstance().StepKey(1, true);
    // The press only marks the row as hovered. The command waits for the release, and false means
    // the menu has taken the mouse event.
    EXPECT_FALSE(Menu()->UpdateMouseEvent());
    EXPECT_EQ(Menu()->GetHovered(), CNewUIQuickCommandWindow::PARTY);
    CKeyStateTable::GetInstance().StepKey(1, false);
    EXPECT_FALSE(Menu()->UpdateMouseEvent());
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(39));
    // The party request carries the target's key 0x0102, high byte first. The length asked for is
    // the encrypted one, while the comparison is with the plain bytes.
    EXPECT_EQ(wire.Next(nettest::EncryptedSize(5)), (std::vector<uint8_t>{0xC1, 0x05, 0x40, 0x01, 0x02}));
}

TEST_F(QuickCommandTest, TheWebEntryOpensTheChosenGroupsPageForTheName) {
    char saved[CLIENT_INFO_TEXT_COUNT][CLIENT_INFO_TEXT_SIZE];
    std::memcpy(saved, g_ClientInfo.m_szText, sizeof saved);
    std::strcpy(g_ClientInfo.m_szText[0], "http://one.test/?c=");
    std::strcpy(g_ClientInfo.m_szText[1], "http://two.test/?c=");
    struct Case {
        int group;
        std::vector<std::string> calls;
    };
    // Group g takes prefix g - 1; none chosen and group 0 open nothing.
    const Case cases[] = {{-1, {}}, {0, {}}, {1, {"OpenUrlInBrowser http://one.test/?c=<Ysolde>"}},
                          {2, {"OpenUrlInBrowser http://two.test/?c=<Ysolde>"}}};
    Place(50, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        fakes::g_iSelectedServerGroup = c.group;
        OpenQuickCommandOn(kTarget);
        ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(39));
        g_iMouseX = Menu()->GetX() + 50;
        g_iMouseY = Menu()->GetY() + 38 + 20 * CNewUIQuickCommandWindow::WEB_PAGE + 5;
        CKeyStateTable::GetInstance().StepKey(1, true);
        Menu()->UpdateMouseEvent();
        // The log is shared and keeps growing, so only calls made from the release onwards are
        // counted, and of those only the ones that start with the browser call's name.
        const size_t before = fakes::Calls().size();
        CKeyStateTable::GetInstance().StepKey(1, false);
        EXPECT_FALSE(Menu()->UpdateMouseEvent());
        EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(39));
        std::vector<std::string> calls;
        for (size_t i = before; i < fakes::Calls().size(); ++i)
            if (fakes::Calls()[i].rfind("OpenUrlInBrowser", 0) == 0) calls.push_back(fakes::Calls()[i]);
        EXPECT_EQ(calls, c.calls);
    }
    std::memcpy(g_ClientInfo.m_szText, saved, sizeof saved);
}

}  // namespace
