// The socket list and the jewel un-mix list of the item windows, and the quest contents box: sorting,
// the slots a double-click may choose, the bundle text, the lowered socket frame, lines kept from the
// top, the scroll bar only when needed, the hovered line and the centred box.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/items/item_record.h"
#include "fakes/ui_windows/ui_classic_calls.h"
#include "ui/classic/list_box_fixture.h"
#include "ui/classic/quest_contents_list_box.h"
#include "ui/classic/unmix_list_boxes.h"

using namespace classic_test;

namespace {

class UnmixListTest : public DerivedListBoxTest {
protected:
    static CUIUnmixgemList& List() { return GetUnmixgemList(); }
    // The un-mix list is the run's one object: emptied and placed for each test, emptied after.
    void SetUp() override {
        DerivedListBoxTest::SetUp();
        List().Clear();
        List().SetPosition(100, 300);
    }
    void TearDown() override {
        List().Clear();
        List().SetPosition(0, 0);
        DerivedListBoxTest::TearDown();
    }
    void DoubleClickLine(int line) {
        List().Render();
        g_iMouseX = 120;
        g_iMouseY = List().GetRowY(line) + 2;
        g_bMouseLeftDoubleClick = true;
        Tick(GetUnmixgemList());
    }
};

}  // namespace

TEST_F(UnmixListTest, SlotsAreShownRisingFromTheTopAndDuplicatesAreIgnored) {
    for (int slot : {30, 12, 55, 30}) List().AddText(slot, 0);
    List().AddText(-1, 0);
    List().AddText(193, 0);
    List().AddText(40, -1);
    const auto& rows = List().GetRows();
    ASSERT_EQ(rows.size(), 3u);
    // Row 0 is the lowest line.
    EXPECT_EQ(rows[2].Slot, 12);
    EXPECT_EQ(rows[1].Slot, 30);
    EXPECT_EQ(rows[0].Slot, 55);
    EXPECT_LT(List().GetRowY(2), List().GetRowY(0));
}

TEST_F(UnmixListTest, ADoubleClickChoosesTheBundleButNotSlot192OrSlot0) {
    const std::pair<int, bool> cases[] = {{192, false}, {0, false}, {30, true}};
    for (const auto& c : cases) {
        List().Clear();
        List().AddText(c.first, 2);
        ASSERT_EQ(List().GetRowCount(), 1) << c.first;
        const int before = fakes::Count("SelectUnmixTarget");
        DoubleClickLine(0);
        EXPECT_EQ(List().GetSelectLine(), 1);
        EXPECT_FALSE(g_bMouseLeftDoubleClick);
        EXPECT_EQ(fakes::Count("SelectUnmixTarget") - before, c.second ? 1 : 0) << c.first;
    }
    EXPECT_NE(std::find(fakes::Calls().begin(), fakes::Calls().end(), "SelectUnmixTarget 30 2"), fakes::Calls().end());
}

TEST_F(UnmixListTest, ABundleOfLevel2ShowsTheJewelNameACommaTwoBlanksAnd30) {
    ITEM bundle{};
    bundle.type = 6174;  // the first packed kind
    fakes::g_pInventorySlots[44] = &bundle;
    SetText(GetJewelInfo(GetJewelIndex(6174, 0, 0), 0), "Bless");
    List().AddText(44, 2);
    List().AddText(45, 1);  // the slot holds nothing: no text
    RecordTexts();
    List().Render();
    ASSERT_EQ(textrec::Texts().size(), 1u);
    EXPECT_EQ(textrec::Texts()[0].text, "Bless,  30");
    EXPECT_EQ(textrec::Texts()[0].x, 100 + 6);
    EXPECT_EQ(textrec::Texts()[0].colour, textrec::Rgba(230, 220, 200));
}

TEST_F(UnmixListTest, TheSocketFrameIsDrawn15UnitsBelowItsLayoutBox) {
    CUISocketListBox box;
    EXPECT_EQ(box.GetX(), 275);
    EXPECT_EQ(box.GetY(), 360);
    box.AddText(0, "1: empty");
    box.AddText(1, "2: strength");
    EXPECT_EQ(box.GetSelectLine(), 1);
    glrec::Clear();
    RecordTexts();
    box.Render();
    // The back from (x - 1, y - h + 14), w + 1 by h + 2.
    const auto shapes = Shapes();
    ASSERT_FALSE(shapes.empty());
    EXPECT_EQ(shapes[0].left, 274);
    EXPECT_EQ(shapes[0].top, 360 - 65 + 14);
    EXPECT_EQ(shapes[0].width, 161);
    EXPECT_EQ(shapes[0].height, 67);
    // The rows stay on the layout.
    ASSERT_EQ(TextsNamed("2: strength").size(), 1u);
    EXPECT_EQ(TextsNamed("2: strength")[0].y, box.GetRowY(0));
    EXPECT_EQ(box.GetRowY(0), 360 - 65 + 13 + 3);
    box.RemoveText(0);
    EXPECT_EQ(box.GetRowCount(), 1);
    EXPECT_EQ(box.GetRows()[0].SocketIndex, 1);
}

namespace {

SQuestContents QuestLine(const char* text, int kind, ITEM* item) {
    SQuestContents line{};
    line.font = g_hFontNormal;
    line.colour = 0xFF00FF00u;
    std::snprintf(line.text, sizeof line.text, "%s", text);
    line.entryKind = static_cast<uint32_t>(kind);
    line.item = item;
    return line;
}

}  // namespace

TEST_F(UnmixListTest, QuestLinesAddedInTurnReadFromTheTopWithTheViewAtTheFarEnd) {
    CUIQuestContentsListBox box;
    box.SetPosition(100, 300);
    box.SetLineNum(2);
    for (const char* t : {"first", "second", "third"}) {
        box.AddText(QuestLine(t, 0, nullptr), 1);
        EXPECT_EQ(box.GetScrollOffset(), box.GetRowCount() > 2 ? box.GetRowCount() - 2 : 0) << t;
    }
    box.SetLineNum(16);
    box.SetScrollOffset(0);
    RecordTexts();
    box.Render();
    ASSERT_EQ(textrec::Texts().size(), 3u);
    EXPECT_LT(TextsNamed("first")[0].y, TextsNamed("second")[0].y);
    EXPECT_LT(TextsNamed("second")[0].y, TextsNamed("third")[0].y);
    EXPECT_EQ(TextsNamed("first")[0].colour, 0xFF00FF00u);
}

TEST_F(UnmixListTest, TheQuestBoxDrawsItsScrollBarOnlyAbove16Lines) {
    for (int count : {16, 20}) {
        CUIQuestContentsListBox box;
        box.SetPosition(100, 300);
        for (int i = 0; i < count; ++i) box.AddLine(g_hFontNormal, 0xFFFFFFFFu, 1, "line");
        RecordTexts();
        glrec::Clear();
        box.Render();
        // Rows draw only texts: every primitive is the bar's.
        if (count <= 16) EXPECT_TRUE(Shapes().empty()) << count;
        else EXPECT_FALSE(Shapes().empty()) << count;
    }
}

TEST_F(UnmixListTest, TheHoveredQuestLineIsSelectedForOneUpdateOnly) {
    CUIQuestContentsListBox box;
    box.SetPosition(100, 300);
    box.AddText(QuestLine("a", 0, nullptr), 3);
    box.AddText(QuestLine("b", 0, nullptr), 3);
    box.Render();
    g_iMouseX = 120;
    g_iMouseY = box.GetRowY(0) + 2;
    Tick(box);
    EXPECT_EQ(box.GetSelectLine(), 1);
    g_iMouseY = 10;
    Tick(box);
    EXPECT_EQ(box.GetSelectLine(), 0);
    // Alignment 3 centres the text in the width - 18 box that starts at x + 5.
    RecordTexts();
    box.Render();
    ASSERT_EQ(TextsNamed("a").size(), 1u);
    EXPECT_EQ(TextsNamed("a")[0].x, 105);
    EXPECT_EQ(TextsNamed("a")[0].boxWidth, 174 - 18);
    EXPECT_EQ(TextsNamed("a")[0].alignment, 3);
}
