// The character information window: the point and quest requests on the wire, the buttons' rules and
// the fruit chances.
#include <gtest/gtest.h>

#include <vector>

#include "data/quest_manager.h"
#include "hud_fixture.h"
#include "net/request_wire.h"
#include "ui/windows/character_info_window.h"
#include "ui/windows/hot_key_window.h"

namespace {

// Plays the character window, window 16, through key steps and mouse passes and checks the point
// and quest requests, the open windows and the recorded drawing. The fixture opens the wire before
// the window, so a request sent on opening is caught. Key state carries over from one step to the
// next, which is how a test tells a fresh press from a held button. The last test calls the fruit
// chance function alone and needs no window.
constexpr int VK_LBUTTON = 1;
constexpr int VK_MBUTTON = 4;
constexpr int VK_ESCAPE = 27;

class CharacterInfoTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(wire.Open(231));
        CNewUISystem::GetInstance()->Show(16);
        ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(16));
    }
    // The quest manager is global. Without this clean-up a fulfilled quest left by one test would
    // be reported when the next one opens the window.
    void TearDown() override {
        g_QuestMng.RemoveQuestFromHeroList(CNewUICharacterInfoWindow::QUEST_REPORTED_ON_OPENING);
        g_QuestMng.SetQuestRequestResult(CNewUICharacterInfoWindow::QUEST_REPORTED_ON_OPENING, 0);
        hud_test::HudTest::TearDown();
    }
    static CNewUICharacterInfoWindow* Window() {
        // The cast is unchecked, so id 16 must stay the id of the character window.
        return static_cast<CNewUICharacterInfoWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(16));
    }
    static void PointAt(const VORN3B::CNewUIButton& b) {
        g_iMouseX = b.GetX() + 4;
        g_iMouseY = b.GetY() + 4;
    }
    // One tick of the window's mouse pass with the key down (pressed in the first, held after) or up.
    static void Step(int vk, bool down) {
        // The table is not cleared after the pass, so calling this again with the key down means
        // held, and a new press needs an up step in between.
        CKeyStateTable::GetInstance().StepKey(vk, down);
        Window()->UpdateMouseEvent();
    }
    // A left click: the button goes down in one tick and up in the next.
    static void Click(const VORN3B::CNewUIButton& b) {
        PointAt(b);
        Step(VK_LBUTTON, true);
        Step(VK_LBUTTON, false);
    }
    static std::vector<uint8_t> PointFrame(uint8_t stat) { return {0xC1, 0x05, 0xF3, 0x06, stat}; }
    nettest::RequestWire wire;
};

TEST_F(CharacterInfoTest, AHeldMiddleButtonSpendsOnePointPerPress) {
    g_HeroAttributes->levelUpPoints = 5;
    PointAt(Window()->GetStatButton(2));
    // Four ticks with the button down cover one press and three held passes. One request must come
    // out, since a point is spent on the press and not on each tick.
    for (int tick = 0; tick < 4; ++tick) Step(VK_MBUTTON, true);
    EXPECT_EQ(wire.Next(5), PointFrame(2));
    EXPECT_TRUE(wire.Quiet());
    Step(VK_MBUTTON, false);
    Step(VK_MBUTTON, true);
    EXPECT_EQ(wire.Next(5), PointFrame(2));
}

TEST_F(CharacterInfoTest, StatisticButtonsActOnlyWithFreePointsAndCommandOnlyForItsClass) {
    struct Case {
        const char* what;
        uint8_t classCode;
        // Signed on purpose: a count below zero must block the buttons just as zero does, so a
        // test for "not zero" would not be enough.
        int32_t points;
        // The button's number is also the last byte of the request. Number 4 is command, which
        // class 4 may use and class 3 may not.
        int button;
        bool sent;
    };
    const Case cases[] = {
        {"strength", 0, 1, 0, true},
        {"energy", 1, 1, 3, true},
        {"no free points", 0, 0, 0, false},
        {"negative points", 0, -1, 1, false},
        {"command of class 4", 4, 2, 4, true},
        {"command of class 3", 3, 2, 4, false},
    };
    for (const Case& c : cases) {
        g_HeroAttributes->classCode = c.classCode;
        g_HeroAttributes->levelUpPoints = c.points;
        Click(Window()->GetStatButton(c.button));
        if (c.sent) EXPECT_EQ(wire.Next(5), PointFrame(static_cast<uint8_t>(c.button))) << c.what;
        else EXPECT_TRUE(wire.Quiet()) << c.what;
        // Spending a point must leave the window open, whether or not the click was accepted.
        EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(16)) << c.what;
    }
}

TEST_F(CharacterInfoTest, TheMasterButtonOpensTheTreeOnlyForAThirdClassAndIsHandledEitherWay) {
    struct Case {
        const char* what;
        uint8_t classCode;
        bool opens;
    };
    const Case cases[] = {
        {"first class", 0x00, false},
        {"second class", 0x08, false},
        {"third class", 0x18, true},
    };
    for (const Case& c : cases) {
        CNewUISystem::GetInstance()->Hide(58);
        CNewUISystem::GetInstance()->Hide(16);
        // The class changes while the window is hidden, so the Show that follows works out the
        // master button's lock for the new class.
        g_HeroAttributes->classCode = c.classCode;
        CNewUISystem::GetInstance()->Show(16);
        EXPECT_EQ(Window()->GetMasterButton().IsLocked(), !c.opens) << c.what;
        PointAt(Window()->GetMasterButton());
        Step(VK_LBUTTON, true);
        // The release is stepped by hand, not through Step, because the result of the mouse pass
        // is needed. False means the click was used, and that holds for the locked button too.
        CKeyStateTable::GetInstance().StepKey(VK_LBUTTON, false);
        EXPECT_FALSE(Window()->UpdateMouseEvent()) << c.what;
        EXPECT_EQ(CNewUISystem::GetInstance()->IsVisible(58), c.opens) << c.what;
    }
}

TEST_F(CharacterInfoTest, OpeningReportsTheFulfilledQuestOnce) {
    const uint32_t quest = CNewUICharacterInfoWindow::QUEST_REPORTED_ON_OPENING;
    // The fixture has already opened the window, so it must be hidden first. The quest is then
    // marked as fulfilled before the opening that should report it.
    CNewUISystem::GetInstance()->Hide(16);
    g_QuestMng.SetCurrentQuest(quest);
    g_QuestMng.SetQuestRequestResult(quest, 1);
    CNewUISystem::GetInstance()->Show(16);
    EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 0x08, 0xF6, 0x10, 0x09, 0x00, 0x01, 0x00}));
    CNewUISystem::GetInstance()->Hide(16);
    CNewUISystem::GetInstance()->Show(16);
    // The quest is still set as fulfilled in this test, so the silence comes from the report
    // having been made once.
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(CharacterInfoTest, EscapeAndTheCornerCloseTheWindowAndAClickInsideIsConsumed) {
    const int x = Window()->GetX(), y = Window()->GetY();
    g_iMouseX = x + 100;
    g_iMouseY = y + 300;
    EXPECT_FALSE(Window()->UpdateMouseEvent());
    // Ten pixels left of the window the pass returns true, which leaves the mouse to others.
    // Inside it returns false even where there is no button.
    g_iMouseX = x - 10;
    EXPECT_TRUE(Window()->UpdateMouseEvent());
    PressKeys({VK_ESCAPE});
    EXPECT_FALSE(Window()->UpdateKeyEvent());
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(16));
    ReleaseKeys();
    CNewUISystem::GetInstance()->Show(16);
    // This point lies in the upper right corner, where a press closes the window.
    g_iMouseX = x + 170;
    g_iMouseY = y + 8;
    PressKeys({VK_LBUTTON});
    EXPECT_FALSE(Window()->UpdateMouseEvent());
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(16));
}

TEST_F(CharacterInfoTest, TheirKeysOpenAndCloseTheCharacterWindows) {
    struct Case {
        const char* what;
        int key;
        uint8_t classCode;
        int window;
        bool opens;
    };
    const Case cases[] = {
        {"C", 0x43, 0x00, 16, true},
        {"D", 0x44, 0x00, 10, true},
        {"A, third class", 0x41, 0x18, 58, true},
        {"A, second class", 0x41, 0x08, 58, false},
    };
    CNewUISystem* ui = CNewUISystem::GetInstance();
    for (const Case& c : cases) {
        // The fixture opens window 16, so it must be closed here for the first key press to open
        // it and not close it.
        ui->Hide(c.window);
        // The shortcut case sets the class on the hero object, while the button tests set it in
        // the attributes.
        g_pHero->Class = c.classCode;
        PressKeys({c.key});
        EXPECT_FALSE(GetNewUIHotKey()->UpdateKeyEvent()) << "the key is used: " << c.what;
        EXPECT_EQ(ui->IsVisible(c.window), c.opens) << c.what;
        ReleaseKeys();
        // A second-class hero's key is used up but opens nothing, so there is no window to close
        // again.
        if (!c.opens) continue;
        // The same key closes it again; the open tree takes its own key before the shortcuts.
        PressKeys({c.key});
        if (c.window == 58) EXPECT_FALSE(ui->GetNewUIWindow(58)->UpdateKeyEvent()) << c.what;
        else GetNewUIHotKey()->UpdateKeyEvent();
        EXPECT_FALSE(ui->IsVisible(c.window)) << "again: " << c.what;
        ReleaseKeys();
    }
}

TEST_F(CharacterInfoTest, PointButtonsAreDrawnOnTheirRowsOnlyWhilePointsRemain) {
    struct Case {
        const char* what;
        uint8_t classCode;
        int32_t points;
        std::vector<double> rows;  // the tops of the drawn buttons
    };
    const Case cases[] = {
        {"four statistics", 0, 2, {122, 177, 242, 297}},
        {"with command", 4, 2, {122, 177, 242, 297, 352}},
        {"no points", 4, 0, {}},
    };
    for (const Case& c : cases) {
        g_HeroAttributes->classCode = c.classCode;
        g_HeroAttributes->levelUpPoints = c.points;
        // Earlier drawing is dropped, so the recorded quads come from this one Render.
        glrec::Clear();
        Window()->Render();
        std::vector<double> rows;
        for (const framework_test::Quad& q : framework_test::RecordedQuads()) {
            // The point buttons are recognised by their texture, and other quads of the window are
            // skipped. Their tops are taken relative to the window, so the expected rows hold
            // wherever it stands.
            if (q.texture != framework_test::TextureName(31405)) continue;
            EXPECT_NEAR(q.x, Window()->GetX() + 160, 0.01) << c.what;
            EXPECT_NEAR(q.w, 16, 0.01) << c.what;
            rows.push_back(q.y - Window()->GetY());
        }
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

// Up to 10 used points the chance is 100 whatever the limit, as 10 of 11 shows. Above that the
// share decides: 20 of 200 is 10% and gives 70, 22 is 11% and gives 60, 62 is 31% and gives 50,
// and 102 is 51% and gives 40. A limit of 0 must not fail, and 11 of 0 gives 70.
TEST(FruitChance, FallsWithTheShareOfTheLimitUsed) {
    struct Case {
        int count, limit, chance;
    };
    const Case cases[] = {
        {0, 0, 100},   {10, 11, 100}, {11, 0, 70},   {11, 200, 70}, {20, 200, 70}, {22, 200, 60},
        {60, 200, 60}, {62, 200, 50}, {100, 200, 50}, {102, 200, 40}, {300, 200, 40},
    };
    for (const Case& c : cases) EXPECT_EQ(GetFruitChance(c.count, c.limit), c.chance) << c.count << "/" << c.limit;
}

}  // namespace
