// The chat-room message box and the letter body box inside a window of the friend system: names and
// colours, the one-line rule, wrapping with the name on the first line only, re-wrapping on a resize,
// and a letter shown from its first line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/classic/chat_list_boxes.h"
#include "ui/classic/list_box_fixture.h"

using namespace classic_test;

namespace {

const char* kLong = "the quick brown fox jumps over the lazy dog and runs far away into the hills";

class ChatListBoxTest : public DerivedListBoxTest {
protected:
    // A chat window of the manager, 220 wide, whose box is 20 narrower than its client area.
    template <typename Box>
    int PutInWindow(Box& box, int windowWidth) {
        CUIWindowMgr* mgr = FriendWindow().GetWindowMgr();
        const int id = mgr->AddWindow(0, 100, 50, "room");
        mgr->GetWindow(id)->SetSize(windowWidth, 200);
        box.SetParentId(id);
        box.SetResizeRule(1, -20, 80);
        box.SetPosition(105, 300);
        return id;
    }
};

}  // namespace

TEST_F(ChatListBoxTest, AnEmptyNameDrawsNoNamePartAndTheTextStartsAtX8) {
    CUISimpleChatListBox box;
    PutInWindow(box, 220);
    box.AddText("", "hello", 3, 0);
    box.AddText("", "", 1, 0);  // nothing at all: ignored
    box.AddText("Bob", "hi", 1, 7);
    ASSERT_EQ(box.GetRows().size(), 2u);
    EXPECT_EQ(box.GetLines().front().Value, 7);
    RecordTexts();
    box.Render();
    const auto& texts = textrec::Texts();
    ASSERT_EQ(texts.size(), 3u);
    // Drawn from the lowest line up: Bob's two parts on line 0, then "hello" on line 1.
    EXPECT_EQ(texts[0].text, "Bob: ");
    EXPECT_EQ(texts[0].x, 105 + 8);
    EXPECT_EQ(texts[0].y, 300 - 16);
    EXPECT_EQ(texts[0].colour, textrec::Rgba(100, 150, 255));
    EXPECT_EQ(texts[1].text, "hi");
    EXPECT_EQ(texts[1].y, 300 - 16);
    EXPECT_EQ(texts[1].colour, textrec::Rgba(70, 165, 210));
    EXPECT_EQ(texts[2].text, "hello");
    EXPECT_EQ(texts[2].x, 105 + 8);
    EXPECT_EQ(texts[2].y, 300 - 16 - 13);
    EXPECT_EQ(texts[2].colour, textrec::Rgba(230, 220, 200));
}

TEST_F(ChatListBoxTest, NineteenCharactersStayOneLineAndTwentyWrap) {
    CUISimpleChatListBox box;
    PutInWindow(box, 70);  // the box is 40 wide: 10 units to wrap in
    box.AddText("abcd", "efghijklmnopqrs", 0, 0);  // 4 + 15
    ASSERT_EQ(box.GetLines().size(), 1u);
    EXPECT_STREQ(box.GetLines().front().Name, "abcd");
    box.Clear();
    box.AddText("abcd", "efghi jklmn opqrst", 0, 0);  // 4 + 16 (with blanks)
    EXPECT_GT(box.GetLines().size(), 1u);
}

TEST_F(ChatListBoxTest, OnlyTheFirstWrappedLineCarriesTheNameAndTheNextEntryComesBelow) {
    CUISimpleChatListBox box;
    PutInWindow(box, 220);
    box.SetLineNum(20);
    box.AddText("Alice", kLong, 1, 0);
    const size_t wrapped = box.GetLines().size();
    ASSERT_GE(wrapped, 2u);
    box.AddText("Bob", "ok", 1, 0);
    const auto& lines = box.GetLines();
    ASSERT_EQ(lines.size(), wrapped + 1);
    EXPECT_STREQ(lines[0].Name, "Bob");
    EXPECT_STREQ(lines.back().Name, "Alice");  // the top line of the entry
    for (size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_STREQ(lines[i].Name, "") << i;
    std::string joined;
    for (size_t i = lines.size() - 1; i >= 1; --i) joined += lines[i].Text;
    std::string squeezed(kLong);
    squeezed.erase(std::remove(squeezed.begin(), squeezed.end(), ' '), squeezed.end());
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    EXPECT_EQ(joined, squeezed);  // read top to bottom, the lines give the message in order
    RecordTexts();
    box.Render();
    ASSERT_EQ(TextsNamed("Alice: ").size(), 1u);
    EXPECT_LT(TextsNamed("Alice: ")[0].y, TextsNamed("ok")[0].y);
}

TEST_F(ChatListBoxTest, ResizingTheWindowRewrapsEveryEntry) {
    CUISimpleChatListBox box;
    const int id = PutInWindow(box, 400);
    box.AddText("Alice", kLong, 1, 0);
    box.AddText("Bob", kLong, 2, 0);
    const size_t wide = box.GetLines().size();
    EXPECT_EQ(box.GetWidth(), 370);
    FriendWindow().GetUIWindow(id)->SetSize(150, 200);
    box.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    EXPECT_EQ(box.GetWidth(), 120);
    EXPECT_GT(box.GetLines().size(), wide);
}

TEST_F(ChatListBoxTest, AnUnknownTypeKeepsTheColoursOfTheLineBefore) {
    CUISimpleChatListBox box;
    PutInWindow(box, 220);
    // The newer line is drawn first, on the lowest line.
    box.AddText("", "after", 6, 0);
    box.AddText("", "red", 2, 0);
    RecordTexts();
    box.Render();
    ASSERT_EQ(textrec::Texts().size(), 2u);
    EXPECT_EQ(TextsNamed("after")[0].colour, textrec::Rgba(255, 30, 0));
}

TEST_F(ChatListBoxTest, ALetterOfFourParagraphsShowsItsFirstLineAtTheTopAfterMessage14) {
    CUILetterTextListBox box;
    PutInWindow(box, 220);
    box.AddText("Dear friend, this is the first paragraph of a long letter");
    box.AddText(kLong);
    box.AddText(kLong);
    box.AddText("Yours");
    box.AddText("");  // skipped
    ASSERT_EQ(box.GetRows().size(), 4u);
    ASSERT_GT(box.GetRowCount(), box.GetLineNum());
    box.SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
    EXPECT_EQ(box.GetScrollOffset(), box.GetRowCount() - box.GetLineNum());
    RecordTexts();
    box.Render();
    const auto& texts = textrec::Texts();
    ASSERT_EQ(static_cast<int>(texts.size()), box.GetLineNum());
    // The line drawn highest is the letter's first line, at x + 10.
    const textrec::Text* top = &texts[0];
    for (const textrec::Text& t : texts)
        if (t.y < top->y) top = &t;
    EXPECT_EQ(top->text, box.GetLines().back().Text);
    EXPECT_EQ(top->text.rfind("Dear", 0), 0u);
    EXPECT_EQ(top->x, 105 + 10);
    EXPECT_EQ(top->y, 300 - box.GetHeight() + 3);
}
