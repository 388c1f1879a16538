// The boxes no window creates: the guild member box's lines, frame, leave icon and its code prompt, the
// move-command box's refusals and row limit, and the current-quest box's order, click and request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/request_wire.h"
#include "ui/classic/list_box_fixture.h"
#include "ui/classic/member_command_quest_list_boxes.h"
#include "ui/classic/old_dialog_kind.h"

using namespace classic_test;

namespace {

// Builds the guild member, move-command and current-quest boxes directly in each test and drives
// them without an owning window. Mouse input is given by setting the global cursor and press
// flags, and a box that uses a press clears the flag. Drawing is checked from the recorded
// primitives, turned into rectangles, or from the recorded texts. A press on a leave icon writes
// the global prompt member and dialog kind, so both are saved before each test and put back before
// the base fixture is torn down.
class UncreatedListBoxes : public DerivedListBoxTest {
protected:
    void SetUp() override {
        DerivedListBoxTest::SetUp();
        m_savedPrompt = g_iGuildPromptMember;
        m_savedDialog = g_iOldDialogKind;
    }
    void TearDown() override {
        g_iGuildPromptMember = m_savedPrompt;
        g_iOldDialogKind = m_savedDialog;
        DerivedListBoxTest::TearDown();
    }
    // Members m0 .. m(n-1) added in that order (m0 first), the first named as given.
    static void Fill(CUIGuildListBox& box, int n, const char* first) {
        // The last argument is the member's server counted from 0, and 255 marks a member who is
        // offline.
        box.AddText(first, 0, 0);
        for (int i = 1; i < n; ++i) box.AddText(("m" + std::to_string(i)).c_str(), 0, 255);
    }
    int m_savedPrompt = 0, m_savedDialog = 0;
};

TEST_F(UncreatedListBoxes, TheGuildBoxsLinesFillFromTheTopAndItsFrameHasABarOnlyWhenFull) {
    const struct {
        int rows;
        int topLineY;  // the y of the highest used line
        size_t pictures;
    } cases[] = {{5, 340 - 16 - 13 * 17, 0}, {17, 340 - 16 - 13 * 17, 0}, {20, 340 - 16 - 13 * 17, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        CUIGuildListBox box;
        Fill(box, c.rows, "m0");
        const int lines = box.GetLineNum();
        EXPECT_EQ(box.GetLineY(std::min(c.rows, lines) - 1), c.topLineY);
        EXPECT_EQ(box.GetLineY(0), c.rows > lines ? 340 - 16 : 340 - 16 - 13 * (lines - c.rows));
        glrec::Clear();
        box.RenderFrame();
        EXPECT_EQ(box.GetHeight(), 250);
        const std::vector<Shape> shapes = Shapes();
        // Fatal on a mismatch, because the checks below index the shapes by drawing order.
        ASSERT_EQ(shapes.size(), c.pictures);  // up and down arrows, track, thumb
        if (c.pictures) {
            // The untouched box has its left edge at 460, its bottom at 340 and a width of 170, so
            // positions are counted back from the right edge 630 and up from the bottom.
            EXPECT_DOUBLE_EQ(shapes[0].left, 460 + 170 - 19);
            EXPECT_DOUBLE_EQ(shapes[0].top, 340 - 250 + 8);
            EXPECT_DOUBLE_EQ(shapes[1].top, 340 - 17);  // the down arrow, upside down over y - 17 .. y - 4
            EXPECT_DOUBLE_EQ(shapes[1].height, 13);
            EXPECT_DOUBLE_EQ(shapes[2].left, 460 + 170 - 13 - 6);
            EXPECT_DOUBLE_EQ(shapes[3].left, 460 + 170 - 13 - 5);
            EXPECT_DOUBLE_EQ(shapes[3].width, 11);
        }
        EXPECT_EQ(box.GetSelectLine(), 0);
    }
}

TEST_F(UncreatedListBoxes, TheLeaveIconShowsOnEveryRowOnlyWhenTheHeroHeadsTheList) {
    const struct {
        const char* first;
        size_t icons;
    } cases[] = {{"Hero", 3}, {"Other", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        CUIGuildListBox box;
        box.AddText(c.first, 0, 255);
        box.AddText("m1", 0, 255);
        // The hero is in the list in both cases, first or last, so only the place differs.
        box.AddText(std::string(c.first) == "Hero" ? "m2" : "Hero", 0, 255);
        EXPECT_EQ(box.HeroHeadsList(), std::string(c.first) == "Hero");
        glrec::Clear();
        box.Render();
        size_t icons = 0;
        // Icons are picked out of all the drawn shapes by their left edge, 595, and their size of
        // 13 by 11.
        for (const Shape& shape : Shapes())
            icons += shape.left == 460 + 170 - 35 && shape.width == 13 && shape.height == 11;
        EXPECT_EQ(icons, c.icons);
    }
}

TEST_F(UncreatedListBoxes, AServerNumberIsShownCountedFromOneAndNotForAnOfflineMember) {
    RecordTexts();
    CUIGuildListBox box;
    box.AddText("Other", 0, 0);
    box.AddText("Away", 0, 255);
    box.Render();
    ASSERT_EQ(TextsNamed("(1)").size(), 1u);
    EXPECT_EQ(TextsNamed("(1)")[0].x, 460 + 170 - 60);
    EXPECT_EQ(TextsNamed("(1)")[0].y, TextsNamed("Other")[0].y);
    // The total catches a number drawn for the offline member, which a search for "(1)" would
    // miss.
    EXPECT_EQ(textrec::Texts().size(), 3u);  // two names and one number
}

TEST_F(UncreatedListBoxes, APressOnALeaveIconPromptsForThatMembersCode) {
    const struct {
        int line;  // 0 the lowest: the newest of five
        int mouseX;
        int member;  // -1: the press stays and nothing is prompted
    } cases[] = {{4, 460 + 170 - 32, 0}, {0, 460 + 170 - 21, 4}, {2, 460 + 170 - 20, -1}, {2, 460 + 170 - 33, -1}};
    // Runs on across the cases, because the fake's call count does too.
    int prompts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " at " << c.mouseX);
        CUIGuildListBox box;
        Fill(box, 5, "Hero");
        // Reset for each case, so that a value left by an earlier hit cannot pass for this one's.
        g_iGuildPromptMember = -1;
        g_iOldDialogKind = 0;
        g_iMouseX = c.mouseX;
        g_iMouseY = box.GetLineY(c.line) + 9;
        g_bMouseLeftPressed = true;
        box.MouseDownHook();
        if (c.member >= 0) ++prompts;
        EXPECT_EQ(g_bMouseLeftPressed, c.member < 0);
        EXPECT_EQ(g_iGuildPromptMember, c.member);
        EXPECT_EQ(g_iOldDialogKind, c.member < 0 ? 0 : 125);
        EXPECT_EQ(fakes::Count("OpenMaskedCodeInput"), prompts);
    }
    // The last case misses, so its press is still set and would otherwise carry on.
    g_bMouseLeftPressed = false;
}

TEST_F(UncreatedListBoxes, TheMoveCommandBoxRefusesNamelessAndNegativeRowsAndKeeps150) {
    CUIMoveCommandListBox box;
    box.AddText(-1, "Lurem", "x", 1, 2, 3);
    box.AddText(0, "", "x", 1, 2, 3);
    box.AddText(0, nullptr, "x", 1, 2, 3);
    EXPECT_EQ(box.GetRowCount(), 0);
    // One row more than the limit: w0 is pushed out, and the newest row, w150, stands at the front
    // with 3 * 150 = 450 as its last value.
    for (int i = 0; i < 151; ++i) box.AddText(i, ("w" + std::to_string(i)).c_str(), "t", i, 2 * i, 3 * i);
    ASSERT_EQ(box.GetRowCount(), 150);
    EXPECT_STREQ(box.GetRows().front().Name, "w150");
    EXPECT_STREQ(box.GetRows().back().Name, "w1");  // the oldest was pushed out
    EXPECT_EQ(box.GetRows().front().Value3, 450);
    EXPECT_EQ(box.GetRows().front().Spare, 0);
    // A name or text of the whole field's length or more is cut and stays a text.
    const std::string full(40, 'n');
    box.AddText(7, full.c_str(), full.c_str(), 0, 0, 0);
    // Of 40 characters 31 are kept, followed by the closing zero.
    EXPECT_EQ(std::string(box.GetRows().front().Name), full.substr(0, 31));
    EXPECT_EQ(std::string(box.GetRows().front().Text), full.substr(0, 31));
}

TEST_F(UncreatedListBoxes, AQuestLineClickedOnceAsksForItsQuestOnce) {
    CUICurQuestListBox box;
    box.SetPosition(100, 300);
    for (int q : {11, 22, 33}) box.AddText(q, ("quest " + std::to_string(q)).c_str());
    EXPECT_EQ(box.GetSelectLine(), 0);
    RecordTexts();
    box.Render();
    ASSERT_EQ(textrec::Texts().size(), 3u);
    // The first line added stands at the top, the third at the bottom.
    EXPECT_LT(TextsNamed("quest 11")[0].y, TextsNamed("quest 33")[0].y);
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(231));
    // The click height is taken from where the line was drawn, so the test needs no row arithmetic
    // of its own.
    const int middleY = TextsNamed("quest 22")[0].y;
    // Both presses are used up by the box, but the second, on the quest already asked for, must
    // send nothing.
    for (int click = 0; click < 2; ++click) {
        g_iMouseX = 110;
        g_iMouseY = middleY;
        g_bMouseLeftPressed = true;
        Tick(box);
        EXPECT_FALSE(g_bMouseLeftPressed) << click;
    }
    // The quest number fills the last four bytes, low byte first.
    EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 8, 0xF6, 0x1B, 22, 0, 0, 0}));
    EXPECT_TRUE(wire.Quiet());
    int marked = 0;
    for (const SCurQuestItem& row : box.GetRows()) marked += row.Marked;
    EXPECT_EQ(marked, 1);
}

TEST_F(UncreatedListBoxes, RemovingTheOnlyQuestLeavesNoSelectionAndAnUnknownOneChangesNothing) {
    CUICurQuestListBox box;
    box.AddText(7, "only");
    box.RemoveText(8);
    EXPECT_EQ(box.GetRowCount(), 1);
    // Selects the only line, so that removing it has a selection to clear; 0 stands for none.
    box.SetSelectLine(1);
    box.RemoveText(7);
    EXPECT_EQ(box.GetRowCount(), 0);
    EXPECT_EQ(box.GetSelectLine(), 0);
}

}  // namespace
