// The friend, member and window name lists and the letter list: new rows on the lowest line and
// selected, the 150-row limit, removal and the selection, the chat-room title, the server column,
// presses and double-clicks, envelopes, dates and check boxes.
#include <gtest/gtest.h>

#include <string>

#include "data/text_table.h"
#include "ui/classic/friend_list_boxes.h"
#include "ui/classic/letter_list.h"
#include "ui/classic/letter_list_box.h"
#include "ui/classic/list_box_fixture.h"

using namespace classic_test;

namespace {

// Drives the friend, window and letter list boxes as a user would and checks rows, selection,
// drawn texts and posted messages. A test places a box, adds rows, renders it, points the global
// mouse at a line, sets a button flag and calls Tick; the box answers through its own state, the
// mouse flags and the message queue of its parent window. New rows go to the front, so row 0 is
// the newest, while the selected line counts from 1 and 0 means none. The letter list is shared by
// the whole process and is emptied before the base class tears down.
class FriendListBoxTest : public DerivedListBoxTest {
protected:
    void TearDown() override {
        GetLetterList()->RemoveAll();
        DerivedListBoxTest::TearDown();
    }
    template <typename Box>
    void Place(Box& box) {
        // The y given here is the bottom edge: with a height of 78 the box covers 222 to 300,
        // which is why the first row's text is expected at 300 - 78 + 3.
        box.SetPosition(100, 300);
        box.SetSize(200, 78);
    }
    // A window of the manager holding the box; answers the window.
    template <typename Box>
    CUIBaseWindow* InWindow(Box& box) {
        // The parent id is what ties the box to the window, whose queue then receives the row
        // messages that MessagesOf() counts.
        CUIWindowMgr* mgr = FriendWindow().GetWindowMgr();
        const int id = mgr->AddWindow(0, 90, 200, "friends");
        box.SetParentId(id);
        return mgr->GetWindow(id);
    }
    // The mouse inside line n's row box (the rows fill from the top while fewer than the lines).
    template <typename Box>
    void PointAtLine(Box& box, int line, int x) {
        g_iMouseX = x;
        g_iMouseY = box.GetRowY(line) + 2;
    }
    static int MessagesOf(CUIBaseWindow* window, int id) {
        // Empties the queue as it counts: messages with other ids are dropped, and a second call
        // sees only what was posted in between.
        int n = 0;
        while (window->HasUIMessage()) {
            window->FetchUIMessage();
            n += window->GetMessageId() == id;
        }
        return n;
    }
};

}  // namespace

TEST_F(FriendListBoxTest, BAddedAfterAShowsOnTheLowestLineSelected) {
    CUIChatPalListBox box;
    Place(box);
    box.AddText("A", 0, 0);
    box.AddText("B", 1, 0);
    box.AddText("", 2, 0);  // no name: no row
    ASSERT_EQ(box.GetRowCount(), 2);
    EXPECT_EQ(box.GetSelectLine(), 1);
    RecordTexts();
    box.Render();
    ASSERT_EQ(TextsNamed("A").size(), 1u);
    ASSERT_EQ(TextsNamed("B").size(), 1u);
    EXPECT_GT(TextsNamed("B")[0].y, TextsNamed("A")[0].y);
    EXPECT_EQ(TextsNamed("B")[0].colour, textrec::Rgba(0, 0, 0));
    EXPECT_EQ(TextsNamed("A")[0].colour, textrec::Rgba(230, 220, 200));
    EXPECT_EQ(TextsNamed("A")[0].y, 300 - 78 + 3);  // two rows fill from the top
}

TEST_F(FriendListBoxTest, The151stNamePushesOutTheOldestButCopiedRowsAreNotTrimmed) {
    CUIChatPalListBox box;
    // Each row past the limit drops the one at the back. After 151 adds "0" is gone, "1" is the
    // oldest and "150" the newest.
    for (int i = 0; i < 151; ++i) box.AddText(std::to_string(i).c_str(), 0, 0);
    ASSERT_EQ(box.GetRowCount(), 150);
    EXPECT_STREQ(box.GetRows().back().Name, "1");
    EXPECT_STREQ(box.GetRows().front().Name, "150");
    box.AddText("ABCDEFGHIJKLMN", 0, 0);
    EXPECT_STREQ(box.GetRows().front().Name, "ABCDEFGHIJ");
    auto& rows = box.GetRowList();
    // The limit belongs to AddText(): rows pushed straight into the row list are all kept, 150 +
    // 20 = 170.
    for (int i = 0; i < 20; ++i) rows.push_back(GUILDLIST_TEXT{0, "x", 0, 0, 0});
    EXPECT_EQ(box.GetRowCount(), 170);
}

TEST_F(FriendListBoxTest, RemovingMovesTheSelectionDownOrClearsIt) {
    CUIChatPalListBox one;
    one.AddText("solo", 0, 0);
    one.RemoveText("nobody");
    EXPECT_EQ(one.GetRowCount(), 1);
    one.RemoveText("solo");
    EXPECT_EQ(one.GetRowCount(), 0);
    EXPECT_EQ(one.GetSelectLine(), 0);

    for (const char* removed : {"a", "b", "c"}) {
        CUIChatPalListBox box;
        box.AddText("a", 0, 0);
        box.AddText("b", 0, 0);
        box.AddText("c", 0, 0);
        box.SetSelectLine(3);
        box.RemoveText(removed);
        EXPECT_EQ(box.GetRowCount(), 2) << removed;
        EXPECT_EQ(box.GetSelectLine(), 2) << removed;
    }
    // Rows the owner edited: a removal clears the selection.
    CUIChatPalListBox edited;
    edited.AddText("a", 0, 0);
    edited.AddText("b", 0, 0);
    // The returned list is not used: the call itself stands for the owner's edit, and the
    // selection is expected at 0 although row "b" remains.
    edited.GetRowList();
    edited.RemoveText("a");
    EXPECT_EQ(edited.GetSelectLine(), 0);

    CUIWindowListBox windows;
    windows.AddText(7, "room 7", 0);
    windows.AddText(8, "room 8", 0);
    windows.AddText(9, "room 9", 0);
    windows.SetSelectLine(3);
    // Window rows are found by their number instead of their name; the unknown number 5 further
    // down must leave the rows alone.
    windows.RemoveText(8);
    EXPECT_EQ(windows.GetRowCount(), 2);
    EXPECT_EQ(windows.GetSelectLine(), 2);
    windows.RemoveText(5);
    EXPECT_EQ(windows.GetRowCount(), 2);
}

TEST_F(FriendListBoxTest, TheChatRoomTitleNamesThreeOtherMembersThenDots) {
    struct Case {
        std::vector<const char*> members;  // oldest first
        const char* title;
    };
    // Names are taken oldest first, from the back of the rows, and "Hero" is skipped wherever it
    // stands. The dots follow the third name even when nobody is left to name, as the second case
    // shows.
    const Case cases[] = {
        {{"Hero", "Ann", "Ben", "Cid", "Dee"}, "Ann, Ben, Cid..."},
        {{"Ann", "Hero", "Ben", "Cid"}, "Ann, Ben, Cid..."},
        {{"Ann", "Hero"}, "Ann"},
        {{"Hero"}, ""},
    };
    for (const Case& c : cases) {
        CUIChatPalListBox box;
        for (const char* m : c.members) box.AddText(m, 0, 0);
        // The names are appended, so the text already in the string has to survive.
        std::string title = "Room: ";
        box.AppendMemberNames(&title);
        EXPECT_EQ(title, std::string("Room: ") + c.title) << c.title;
    }
}

TEST_F(FriendListBoxTest, FindByIndex255IsNullEvenWhenARowHasIt) {
    CUIChatPalListBox box;
    box.AddText("Ann", 255, 0);
    box.AddText("Ben", 4, 0);
    EXPECT_EQ(box.FindByIndex(255), nullptr);
    ASSERT_NE(box.FindByIndex(4), nullptr);
    EXPECT_STREQ(box.FindByIndex(4), "Ben");
    EXPECT_EQ(box.FindByIndex(5), nullptr);
}

TEST_F(FriendListBoxTest, TheServerColumnShowsTheServerNumberOrItsState) {
    SetText(1039, "offline");
    SetText(1041, "unknown");
    SetText(1042, "server %d");
    // Server numbers are shown one higher than stored, so 3 reads "server 4". Of the high values
    // tried, only 253 reads "unknown"; 252, 254 and 255 read "offline".
    const std::pair<uint8_t, const char*> cases[] = {{3, "server 4"}, {0, "server 1"}, {253, "unknown"},
                                                     {255, "offline"}, {254, "offline"}, {252, "offline"}};
    for (const auto& c : cases) {
        CUIChatPalListBox box;
        Place(box);
        box.SetShowServer(1);
        box.AddText("Ann", 0, c.first);
        RecordTexts();
        box.Render();
        ASSERT_EQ(textrec::Texts().size(), 2u);
        EXPECT_EQ(textrec::Texts()[1].text, c.second) << int(c.first);
        EXPECT_EQ(textrec::Texts()[1].x, 100 + 3 + box.SumColumnWidths(1) + 4);
    }
}

TEST_F(FriendListBoxTest, APressFlipsTheMarkAndADoubleClickPostsMessage13Once) {
    CUIChatPalListBox box;
    Place(box);
    CUIBaseWindow* window = InWindow(box);
    box.AddText("Ann", 0, 0);
    box.AddText("Ben", 0, 0);
    box.Render();
    PointAtLine(box, 1, 120);
    g_bMouseLeftPressed = true;
    Tick(box);
    EXPECT_EQ(box.GetSelectLine(), 2);
    EXPECT_EQ(box.GetRows()[1].Marked, 1);
    EXPECT_FALSE(g_bMouseLeftPressed);
    // Drains whatever the press posted, so that the count after the double-click covers the
    // double-click alone.
    MessagesOf(window, UI_MSG_ROW_ACTIVATED);
    g_bMouseLeftDoubleClick = true;
    Tick(box);
    EXPECT_FALSE(g_bMouseLeftDoubleClick);  // a second control does not see it
    EXPECT_EQ(box.GetRows()[1].Marked, 1);
    EXPECT_EQ(MessagesOf(window, UI_MSG_ROW_ACTIVATED), 1);

    CUIWindowListBox windows;
    Place(windows);
    CUIBaseWindow* tab = InWindow(windows);
    windows.AddText(11, "room", 0);
    windows.Render();
    PointAtLine(windows, 0, 120);
    // In the window list a single press is already enough to post the activation, unlike in the
    // friend list above.
    g_bMouseLeftPressed = true;
    Tick(windows);
    EXPECT_EQ(windows.GetRows()[0].Marked, 1);
    EXPECT_EQ(MessagesOf(tab, UI_MSG_ROW_ACTIVATED), 1);
}

TEST_F(FriendListBoxTest, AReadLetterShowsTheTallerEnvelopeOneUnitHigher) {
    CUILetterListBox box;
    Place(box);
    box.AddText("Ann", "unread", "2026-12-01", "10:00", 0);
    box.AddText("Ben", "read", "2026-12-02", "11:00", 1);
    RecordTexts();
    glrec::Clear();
    box.Render();
    // The envelope quads: 13 wide at x + 11; heights and tops by the read flag.
    std::vector<std::pair<double, double>> envelopes;  // top, height
    // Picks the envelopes out of all recorded shapes by their left edge, 100 + 11 = 111, and their
    // width, so moving or resizing that column's picture needs this filter changed as well.
    for (const Shape& shape : Shapes())
        if (shape.left == 111 && shape.width == 13) envelopes.emplace_back(shape.top, shape.height);
    ASSERT_EQ(envelopes.size(), 2u);
    // Drawn from the lowest line: Ben's (read) on line 0, then Ann's (unread) on line 1.
    EXPECT_EQ(envelopes[0].second, 10);
    EXPECT_EQ(envelopes[0].first, box.GetRowY(0) - 2);
    // Both envelopes end on the same line: the read one at row y - 2 + 10 and the unread one at
    // row y - 1 + 9, each row y + 8.
    EXPECT_EQ(envelopes[1].second, 9);
    EXPECT_EQ(envelopes[1].first, box.GetRowY(1) - 1);
}

TEST_F(FriendListBoxTest, ATenCharacterDateDrawsItsLastEightAndATwoCharacterDateNothing) {
    CUILetterListBox box;
    Place(box);
    box.AddText("Ann", "one", "2026-12-01", "", 0);
    box.AddText("Ben", "two", "26", "", 0);
    box.AddText("ABCDEFGHIJKL", "three", "", "", 0);
    RecordTexts();
    box.Render();
    ASSERT_EQ(TextsNamed("26-12-01").size(), 1u);
    EXPECT_EQ(TextsNamed("26-12-01")[0].alignment, 3);
    EXPECT_EQ(TextsNamed("26-12-01")[0].x, 100 + box.SumColumnWidths(2));
    // Sender, subject and one date only: the two-character date drew nothing.
    EXPECT_EQ(textrec::Texts().size(), 7u);
    // The 12-character sender was cut to 10 characters when it was added, so the text to look for
    // is the shortened one.
    ASSERT_EQ(TextsNamed("ABCDEFGHIJ").size(), 1u);
    EXPECT_EQ(TextsNamed("ABCDEFGHIJ")[0].alignment, 2);  // a long sender shows its end
    EXPECT_EQ(TextsNamed("ABCDEFGHIJ")[0].boxWidth, box.GetColumnWidth(1) - 4);
}

TEST_F(FriendListBoxTest, ATenCharacterSenderAndTheShownDateFitTheirColumns) {
    CUILetterListBox box;
    // The sender's box is its column less the 4 units it starts in; the date is centred in its own.
    EXPECT_LE(MeasureTextWidth("ZZZZZZZZZZ"), box.GetColumnWidth(1) - 4);
    EXPECT_LE(MeasureTextWidth("26-12-28"), box.GetColumnWidth(2));
    EXPECT_GE(box.GetColumnWidth(1), MeasureColumnWidth(g_TextTable.GetText(1028))) << "the heading fits too";
}

TEST_F(FriendListBoxTest, ACheckBoxPressMarksTheRowAndTheLetterAPressOnTheSenderOnlySelects) {
    CUILetterListBox box;
    Place(box);
    for (const char* s : {"Ann", "Ben", "Cid"}) box.AddText(s, "hello", "2026-12-01", "", 0);
    // The letter list holds the letters the rows stand for.
    for (const LETTERLIST_TEXT& row : box.GetRows())
        GetLetterList()->AddLetter(row.LetterIndex, row.Sender, row.Subject, row.Date, row.Time, row.Read);
    // Row 2 is the oldest, "Ann". Its index is read back from the row because AddText() is not
    // given one.
    const int third = box.GetRows()[2].LetterIndex;
    box.SetSelectLine(1);
    box.Render();
    PointAtLine(box, 2, 100 + 4);
    g_bMouseLeftPressed = true;
    Tick(box);
    EXPECT_EQ(box.GetRows()[2].Marked, 1);
    EXPECT_EQ(box.GetSelectLine(), 3);
    ASSERT_NE(GetLetterList()->GetLetter(third), nullptr);
    EXPECT_EQ(GetLetterList()->GetLetter(third)->Marked, 1);

    box.SetSelectLine(1);
    PointAtLine(box, 2, 100 + 40);
    g_bMouseLeftPressed = true;
    Tick(box);
    EXPECT_EQ(box.GetSelectLine(), 3);
    EXPECT_EQ(box.GetRows()[2].Marked, 1);
    EXPECT_EQ(GetLetterList()->GetLetter(third)->Marked, 1);
}

TEST_F(FriendListBoxTest, ADoubleClickOnTheSubjectPostsOnceAndOnTheCheckBoxNothing) {
    CUILetterListBox box;
    Place(box);
    CUIBaseWindow* tab = InWindow(box);
    box.AddText("Ann", "hello", "2026-12-01", "", 0);
    box.Render();
    PointAtLine(box, 0, 100 + 5);
    g_bMouseLeftDoubleClick = true;
    Tick(box);
    EXPECT_TRUE(g_bMouseLeftDoubleClick);  // left to other controls
    EXPECT_EQ(MessagesOf(tab, UI_MSG_ROW_ACTIVATED), 0);
    // The double-click flag is still set from the check box attempt, so moving the pointer to the
    // subject and ticking again is enough.
    PointAtLine(box, 0, 100 + 150);
    Tick(box);
    EXPECT_FALSE(g_bMouseLeftDoubleClick);
    EXPECT_EQ(MessagesOf(tab, UI_MSG_ROW_ACTIVATED), 1);
}
