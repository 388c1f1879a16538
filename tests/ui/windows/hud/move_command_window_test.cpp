// The move command window: which rows the hero may use, the teleport request of a click, the
// closing ways and the scroll steps of long and short lists.
#include <gtest/gtest.h>

#include <vector>

#include "assets/texture_registry.h"
#include "core/mouse_state.h"
#include "data/move_command_data.h"
#include "fakes/ui_login/ui_windows_calls.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "support/gl_recorder.h"
#include "support/move_list_file.h"
#include "support/scoped_texts.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_scroll_bar.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/hud/move_command_window.h"

namespace {

using test_support::MoveRow;

// An equipment slot with item type -1 is empty. The cases use it for a hero without a helper or
// without wings.
constexpr int kNone = -1;
// The number under which the UI system knows the position strip, which the open move list hides
// and gives back when it closes.
constexpr int kPositionStrip = 48;
// An item's type packs its group and its index, 512 indexes to a group: Item(13, 3) is 13 * 512 +
// 3 = 6659, and Item(12, 7) is 6151.
constexpr int Item(int group, int index) { return group * 512 + index; }

// Gives a test an empty move list, known texts and an unequipped hero, and puts the shared wheel,
// keys and list back afterwards. Its helpers drive the real window 2 through the global mouse and
// key state, so a test sets the hero up first, calls Open and then sends input.
class MoveWindowTest : public hud_test::HudTest {
protected:
    // A fatal failure in the base fixture ends only the base SetUp, so it has to be asked for here
    // before m_Attributes is used.
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        // The program loads no move list of its own: the tests' lists are all it holds.
        ASSERT_TRUE(CMoveCommandData::GetInstance()->GetList().empty());
        // The rows named after these three texts have rules of their own in the tests: text 55
        // needs something that carries the hero, text 37 is closed to helpers 13:2 and 13:3, and
        // text 2686 is closed on a flagged server. "Ravorden Ridge" falls under text 37 though it
        // is longer than the text.
        texts.Set(55, "Vedozi");
        texts.Set(37, "Ravorden");
        texts.Set(2686, "Lurem");
        // An empty slot is -1 and not 0, since 0 is the valid type Item(0, 0). Wings or a mount
        // left in a slot would open rows the cases expect closed.
        for (ITEM& item : m_Attributes->equipment) item.type = kNone;
        m_iSavedWheel = g_iMouseWheel;
    }
    void TearDown() override {
        // The list is a singleton that outlives the test, and the next SetUp asserts that it is
        // empty.
        CMoveCommandData::GetInstance()->Clear();
        CKeyStateTable::GetInstance().Clear();
        g_iMouseWheel = m_iSavedWheel;
        hud_test::HudTest::TearDown();
    }
    // The cast yields null if window 2 is of another class. The helpers use the result unchecked,
    // so a wrong number shows up as a crash.
    static CNewUIMoveCommandWindow* Window() {
        return dynamic_cast<CNewUIMoveCommandWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(2));
    }
    // The list loaded and the window opened as the M key opens it.
    static void Open(const std::vector<MOVE_COMMAND_INFO>& rows) {
        // The rows go in before Show, so that the window opens on them. A failed assertion here
        // leaves Open alone and not the test that called it.
        ASSERT_TRUE(test_support::LoadMoveList(rows));
        CNewUISystem::GetInstance()->Show(2);
        ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(2));
    }
    // The rows need level 1 and no money and differ in their index, which starts at 100. The
    // scroll tests care about their count alone.
    static std::vector<MOVE_COMMAND_INFO> ManyRows(int count) {
        std::vector<MOVE_COMMAND_INFO> rows;
        for (int i = 0; i < count; ++i) rows.push_back(MoveRow(static_cast<uint32_t>(100 + i), "Field", 1, 0));
        return rows;
    }
    // One mouse pass of the window with the left button released at (x, y) in this tick.
    static bool ReleaseAt(int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        // Clearing first makes the two steps a fresh press and release, whatever the keys held
        // before. Clearing again after the pass keeps the release from being seen a second time.
        CKeyStateTable& keys = CKeyStateTable::GetInstance();
        keys.Clear();
        keys.StepKey(platform::VK_LBUTTON, true);
        keys.StepKey(platform::VK_LBUTTON, false);
        // True means the window let the mouse through to what lies behind it, false that it kept
        // the event for itself.
        const bool passed = Window()->UpdateMouseEvent();
        keys.Clear();
        return passed;
    }
    // A wheel notch (+1 up, -1 down) with the cursor at (x, y), then the tick's update.
    static void Wheel(int notch, int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        // The notch is not reset here, so the caller can read from g_iMouseWheel whether the
        // window took it (0) or left it (still the notch).
        g_iMouseWheel = notch;
        CKeyStateTable::GetInstance().Clear();
        Window()->UpdateMouseEvent();
        Window()->Update();
    }
    // Slot 8 holds the helper or mount and slot 7 the wings. Both are written on each call, so a
    // case inherits nothing from the one before.
    void Equip(int helper, int wings) {
        m_Attributes->equipment[8].type = helper;
        m_Attributes->equipment[7].type = wings;
    }
    // The row counts from 0 in the order given to Open. The index is not checked and must lie
    // within the loaded rows.
    static bool Enabled(int row) { return Window()->GetRows()[static_cast<size_t>(row)]->enabled != 0; }

    test_support::ScopedTexts texts;
    nettest::RequestWire wire;
    int m_iSavedWheel = 0;
};

// Opens the same five rows once per case and compares their enabled flags. The first case is the
// base line, and most others change one condition of it, so a failure points at a single rule.
TEST_F(MoveWindowTest, EachRowIsEnabledByLevelMoneyPkEquipmentServerAndSworn) {
    // The first row tests level and money. The other four ask for level 1 and no money, so what
    // closes them is their name, the mark or the hero's PK level.
    const std::vector<MOVE_COMMAND_INFO> rows = {MoveRow(1, "Kaldun", 10, 1000), MoveRow(2, "Vedozi", 1, 0),
                                                 MoveRow(3, "Ravorden Ridge", 1, 0), MoveRow(4, "Lurem", 1, 0),
                                                 MoveRow(42, "Sworn Hall", 1, 0)};
    struct Case {
        const char* what;
        // The level and money limits include their own value: level 10 with 1000 zen opens the
        // first row, while level 9 or 999 zen closes it and leaves the other rows as they were.
        int level, money, pk, helper, wings, serverFlag, sworn;
        // One flag per row, in the order of the list. PK level 5 closes all five, even for a rich
        // Sworn hero of level 99 with wings, while level 4 closes none by itself.
        bool expected[5];
    } const cases[] = {
        {"exactly the level and money", 10, 1000, 0, kNone, kNone, 0, 0, {true, false, true, true, false}},
        {"one level short", 9, 1000, 0, kNone, kNone, 0, 0, {false, false, true, true, false}},
        {"one zen short", 10, 999, 0, kNone, kNone, 0, 0, {false, false, true, true, false}},
        {"PK level 5", 99, 99999, 5, Item(13, 3), Item(12, 3), 0, 1, {false, false, false, false, false}},
        {"PK level 4", 10, 1000, 4, kNone, kNone, 0, 1, {true, false, true, true, true}},
        {"wings carry", 10, 1000, 0, kNone, Item(12, 3), 0, 0, {true, true, true, true, false}},
        {"a flying mount carries", 10, 1000, 0, Item(13, 37), kNone, 0, 0, {true, true, true, true, false}},
        {"wings 12:7 do not", 10, 1000, 0, kNone, Item(12, 7), 0, 0, {true, false, true, true, false}},
        {"wings 12:218 do", 10, 1000, 0, kNone, Item(12, 218), 0, 0, {true, true, true, true, false}},
        {"13:2 blocks wings and the town", 10, 1000, 0, Item(13, 2), Item(12, 3), 0, 0,
         {true, false, false, true, false}},
        {"13:3 carries but keeps out of the town", 10, 1000, 0, Item(13, 3), kNone, 0, 0,
         {true, true, false, true, false}},
        {"a flagged server closes text 2686, marks none", 10, 1000, 0, kNone, kNone, 1, 0,
         {true, false, true, false, true}},
        {"a Sworn family opens the marked row", 10, 1000, 0, kNone, kNone, 0, 3, {true, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Attributes->level = static_cast<uint16_t>(c.level);
        m_Attributes->money = c.money;
        m_Hero->PKLevel = static_cast<uint8_t>(c.pk);
        m_Hero->SwornFaction = static_cast<uint8_t>(c.sworn);
        fakes::g_iChosenServerFlag = c.serverFlag;
        Equip(c.helper, c.wings);
        // The window may still be open from the case before. Hiding it makes the Show inside Open
        // a real opening, which comes after the hero's new values are set.
        CNewUISystem::GetInstance()->Hide(2);
        Open(rows);
        for (int r = 0; r < 5; ++r) EXPECT_EQ(Enabled(r), c.expected[r]) << "row " << r;
        // On an unflagged server the last row carries the mark and wants a Sworn hero. On a
        // flagged one the mark is gone, and the row is open to a hero without a family.
        EXPECT_EQ(Window()->GetRows()[4]->marked, c.serverFlag ? 0 : 1);
    }
}

TEST_F(MoveWindowTest, AClickOnAnEnabledRowSendsTheTeleportAndClosesTheWindow) {
    ASSERT_TRUE(wire.Open(238));
    // Level 5 with 5000 zen falls short of the first row's level 10 but meets the second row's
    // level 5 and 3000 zen.
    m_Attributes->level = 5;
    m_Attributes->money = 5000;
    // The second index is 0x00120105, whose low half 0x0105 goes out low byte first as 05 01. The
    // high half 0x0012 does not appear in the expected packet.
    Open({MoveRow(1, "Kaldun", 10, 1000), MoveRow(0x00120105u, "Dungeon", 5, 3000)});
    // The rows start at y 39 and are 12 pixels high, so + 6 hits the middle of the first row (45)
    // and the next click the middle of the second (57). The click is consumed although the row is
    // disabled.
    EXPECT_FALSE(ReleaseAt(40, 39 + 6)) << "a click inside the window is its own";
    EXPECT_TRUE(wire.Quiet()) << "the first row needs level 10";
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(2));
    EXPECT_FALSE(ReleaseAt(40, 39 + 12 + 6));
    // The low 16 bits of the row's index are its destination.
    EXPECT_EQ(wire.Next(10), (std::vector<uint8_t>{0xC1, 0x0A, 0x8E, 0x02, 0, 0, 0, 0, 0x05, 0x01}));
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(2));
    // Outside the window a click belongs to the world.
    CNewUISystem::GetInstance()->Show(2);
    EXPECT_TRUE(ReleaseAt(300, 200));
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(2));
    // The close bar closes without a request, and so does Esc.
    EXPECT_FALSE(ReleaseAt(100, 335));
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(2));
    CNewUISystem::GetInstance()->Show(2);
    PressKeys({platform::VK_ESCAPE});
    // False says that the window took the Esc key. The keys are released right after, so the press
    // does not reach a later check.
    EXPECT_FALSE(Window()->UpdateKeyEvent());
    ReleaseKeys();
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(2));
    // The wire was read empty after the teleport, so silence here proves that neither the close
    // bar nor Esc sent a request.
    EXPECT_TRUE(wire.Quiet());
}

// Closed by Esc as by its close bar, the list gives the position strip back, and the strip's ping
// runs again.
TEST_F(MoveWindowTest, EscGivesThePositionStripBackWithItsPing) {
    ASSERT_TRUE(wire.Open(237));
    // With the clock under the test's control, the ping depends on the one advance below and not
    // on how long the test runs.
    platform::UseManualClock(70000);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The strip has to be visible beforehand, or its coming back after Esc would prove nothing.
    ASSERT_TRUE(ui->IsVisible(kPositionStrip));
    Open({MoveRow(1, "Kaldun", 1, 0)});
    EXPECT_FALSE(ui->IsVisible(kPositionStrip));
    // One second is enough to make the ping due. After Esc the clock is not moved again, yet the
    // next Tick sends it, so the hidden strip held the ping back and did not use it up.
    platform::ManualClockAdvance(1000);
    Tick();
    EXPECT_TRUE(wire.Quiet()) << "no ping while the strip is hidden";

    PressKeys({platform::VK_ESCAPE});
    EXPECT_FALSE(Window()->UpdateKeyEvent());
    ReleaseKeys();
    EXPECT_FALSE(ui->IsVisible(2));
    EXPECT_TRUE(ui->IsVisible(kPositionStrip));
    Tick();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x71}));
    platform::ResetClockHooks();
}

TEST_F(MoveWindowTest, TheWheelStepsOneRowAtATimeOnlyWhenTheListIsLongerThanTheWindow) {
    struct Case {
        // The window shows 24 rows. With 25 rows a single step takes the thumb down the whole 258
        // pixels, and a second notch adds nothing. With 24 the bar is enabled but has nowhere to
        // go, and with 10 it is disabled.
        int rows;
        bool scrollEnabled;
        int firstStep, secondStep;  // pixels the thumb moves for two wheel notches down
    } const cases[] = {{30, true, 44, 43}, {25, true, 258, 0}, {24, true, 0, 0}, {10, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        CNewUISystem::GetInstance()->Hide(2);
        Open(ManyRows(c.rows));
        EXPECT_EQ(Window()->IsScrollEnabled(), c.scrollEnabled);
        EXPECT_EQ(Window()->GetThumbY(), 37);
        // The number of rows that do not fit, which is also the number of possible steps: 30 rows
        // give 6, 25 give 1.
        const int steps = c.rows > 24 ? c.rows - 24 : 0;
        Wheel(-1, 300, 100);
        EXPECT_EQ(g_iMouseWheel, -1) << "outside the window the notch is left for others";
        EXPECT_EQ(Window()->GetFirstVisibleRow(), 0);
        Wheel(-1, 60, 100);
        EXPECT_EQ(g_iMouseWheel, 0) << "over the window the notch is its own";
        EXPECT_EQ(Window()->GetThumbY(), 37 + c.firstStep);
        EXPECT_EQ(Window()->GetFirstVisibleRow(), steps >= 1 ? 1 : 0);
        Wheel(-1, 60, 100);
        EXPECT_EQ(Window()->GetThumbY(), 37 + c.firstStep + c.secondStep);
        // Two notches move at most as far as there are hidden rows: 2 for 30 rows, 1 for 25 and 0
        // for the short lists.
        EXPECT_EQ(Window()->GetFirstVisibleRow(), steps >= 2 ? 2 : steps);
        // The end is one past the last visible row: 2 + 24 = 26 for 30 rows after two notches, and
        // 0 + 10 for the list of 10.
        EXPECT_EQ(Window()->GetEndVisibleRow(), Window()->GetFirstVisibleRow() + (c.rows < 24 ? c.rows : 24));
        Wheel(+1, 60, 100);
        EXPECT_EQ(Window()->GetFirstVisibleRow(), steps >= 2 ? 1 : 0);
        EXPECT_GE(Window()->GetThumbY(), 37);
        EXPECT_LE(Window()->GetThumbY(), 37 + 258) << "the thumb stays in the track";
    }
    // Opening again starts at the top.
    CNewUISystem::GetInstance()->Hide(2);
    CNewUISystem::GetInstance()->Show(2);
    EXPECT_EQ(Window()->GetThumbY(), 37);
    EXPECT_EQ(Window()->GetFirstVisibleRow(), 0);
}

// Drags the thumb of a 30-row list down two steps and, in a second drag, back up one. Movement too
// small for a step must be carried over, and a drag must survive the cursor leaving the window.
TEST_F(MoveWindowTest, DraggingTheThumbTakesWholeRowStepsAndHoldsTheMouseUntilReleased) {
    Open(ManyRows(30));
    CKeyStateTable& keys = CKeyStateTable::GetInstance();
    // One tick with the button up or down at a point. The keys are not cleared in between, so a
    // second pass with the button down counts as holding it, which a drag needs.
    auto pass = [&](int x, int y, bool down) {
        g_iMouseX = x;
        g_iMouseY = y;
        keys.StepKey(platform::VK_LBUTTON, down);
        const bool passed = Window()->UpdateMouseEvent();
        Window()->Update();
        return passed;
    };
    keys.Clear();
    pass(140, 45, true);  // pressed on the thumb (133 to 148, 37 to 67)
    // The cursor goes from 45 to 95. Of these 50 pixels the first step uses 44, and 6 remain for
    // the next move.
    EXPECT_FALSE(pass(140, 95, true)) << "50 px down: one long step";
    EXPECT_EQ(Window()->GetThumbY(), 37 + 44);
    EXPECT_EQ(Window()->GetFirstVisibleRow(), 1);
    EXPECT_FALSE(pass(300, 140, true)) << "45 more with the 6 left over: one short step; outside, still held";
    EXPECT_EQ(Window()->GetThumbY(), 37 + 44 + 43);
    EXPECT_EQ(Window()->GetFirstVisibleRow(), 2);
    EXPECT_TRUE(pass(300, 140, false)) << "released outside the window: the drag ends";
    keys.Clear();
    // The thumb now covers y 124 to 154, so 130 grabs it again. Moving up 70 pixels uses 43 for
    // the step back, and the remaining 27 are too few for the next step of 44.
    pass(140, 130, true);
    EXPECT_FALSE(pass(140, 60, true)) << "70 px up: one step back, the rest kept";
    EXPECT_EQ(Window()->GetThumbY(), 37 + 44);
    EXPECT_EQ(Window()->GetFirstVisibleRow(), 1);
    pass(140, 60, false);
    keys.Clear();
}

TEST_F(MoveWindowTest, TheThumbIsDrawnOnForTwentyFourRowsAndOffForFewer) {
    // 24 is the boundary: the list just fills the window, and the thumb still gets its enabled
    // look.
    for (int rows : {24, 23}) {
        SCOPED_TRACE(rows);
        CNewUISystem::GetInstance()->Hide(2);
        Open(ManyRows(rows));
        // Cleared after the opening, so that the quads looked at come from this one Render.
        glrec::Clear();
        Window()->Render();
        bool on = false, off = false;
        for (const framework_test::Quad& q : framework_test::RecordedQuads()) {
            // The thumb is recognised by its size of 15 by 30, the other quads being skipped.
            // Checking both looks below also catches a thumb drawn twice or not at all.
            if (q.w != 15 || q.h != 30) continue;
            on = on || q.texture == framework_test::TextureName(VORN3B::TEXTURE_SCROLL_ON);
            off = off || q.texture == framework_test::TextureName(VORN3B::TEXTURE_SCROLL_OFF);
        }
        EXPECT_EQ(on, rows == 24);
        EXPECT_EQ(off, rows != 24);
    }
}

}  // namespace
