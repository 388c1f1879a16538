// The chat log window: how rows are stored, split, trimmed and filtered, the view, and the mouse.
#include <gtest/gtest.h>

#include <string>

#include "core/mouse_state.h"
#include "data/text_table.h"
#include "platform/window.h"
#include "ui/framework/framework_fixture.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

using framework_test::FrameworkTest;

// Long enough to need two rows of the window, with blanks to break at.
const std::string kLongText = "the quick brown fox jumps over the lazy dog and runs far away again and again";

void Fill(CNewUIChatLogWindow& log, int type, int count) {
    for (int i = 0; i < count; ++i) log.AddText("who", ("row " + std::to_string(i)).c_str(), type, 0);
}

TEST(ChatLogView, RowsComeInThreesAlphaCyclesAndTheCurrentLineStaysInTheList) {
    CNewUIChatLogWindow log;
    struct RowsCase {
        int set;
        int rows;
    };
    for (const RowsCase& c : {RowsCase{7, 6}, {2, 3}, {15, 15}, {16, 15}, {18, 3}, {-3, 3}}) {
        log.SetRows(c.set);
        EXPECT_EQ(log.GetRows(), c.rows) << c.set;
        EXPECT_EQ(log.GetHeight(), c.rows * 15 + 10);
    }
    log.SetRows(15);
    log.IncreaseRows();
    EXPECT_EQ(log.GetRows(), 3);

    EXPECT_FLOAT_EQ(log.GetBackAlpha(), 0.6f);
    for (float alpha : {0.8f, 0.2f, 0.4f, 0.6f, 0.8f}) {
        log.ChangeBackAlpha();
        EXPECT_NEAR(log.GetBackAlpha(), alpha, 1e-5);
    }

    log.SetRows(6);
    EXPECT_EQ(log.GetCurrentLine(), -1);
    Fill(log, 1, 10);
    for (auto [set, current] : {std::pair{2, 5}, {50, 9}, {7, 7}}) {
        log.SetCurrentLine(set);
        EXPECT_EQ(log.GetCurrentLine(), current) << set;
    }
    log.ClearAllLines();
    EXPECT_EQ(log.GetCurrentLine(), -1);
    EXPECT_FALSE(log.FindText("row 1", 5));
    Fill(log, 1, 4);
    for (int set : {0, 3, 40}) {
        log.SetCurrentLine(set);
        EXPECT_EQ(log.GetCurrentLine(), 3);
    }
    EXPECT_EQ(log.GetViewType(), 0);
}

TEST(ChatLogLines, TypesCopiesAndFindText) {
    CNewUIChatLogWindow log;
    log.AddText("", "", 1, 0);       // no ID and no text: nothing
    log.AddText("x", "y", 10, 0);    // no such type
    log.AddText("x", "y", -1, 0);
    EXPECT_EQ(log.GetLineCount(0), 0);
    log.AddText("Brin", "", 1, 0);   // an empty text with a sender is kept
    EXPECT_EQ(log.GetLineCount(1), 1);
    log.AddText("Brin", "not sent", 4, 2);
    EXPECT_EQ(log.GetLineCount(0), 2);
    EXPECT_EQ(log.GetLineCount(4), 1);
    EXPECT_EQ(log.GetLineCount(2), 1);
    EXPECT_EQ(log.GetLine(2, 0)->text, "not sent");
    EXPECT_EQ(log.GetLine(2, 0)->type, 4);
    // A copy type that names no list ends the call after the row's own lists.
    log.AddText("", "lost copy", 4, 12);
    EXPECT_EQ(log.GetLineCount(4), 2);
    EXPECT_EQ(log.GetLineCount(0), 3);
    EXPECT_EQ(log.GetCurrentLine(), 1);  // no scrolling followed
    EXPECT_TRUE(log.FindText("lost copy", 1));
    EXPECT_FALSE(log.FindText("not sent", 1));
    EXPECT_TRUE(log.FindText("not sent", 2));
    EXPECT_FALSE(log.FindText("lost", 3));  // whole texts only
    EXPECT_EQ(log.GetLineList(10), nullptr);
    EXPECT_EQ(log.GetLineCount(-1), 0);
}

TEST(ChatLogFilter, NormalChatNeedsAWordInItsSenderOrTextOtherTypesPass) {
    CNewUIChatLogWindow log;
    log.AddFilterWord("abc");
    log.AddFilterWord("xy");
    log.AddText("Dara", "hello", 1, 0);
    EXPECT_EQ(log.GetLineCount(1), 0);
    log.AddText("Dara", "xyz", 1, 0);
    log.AddText("abcde", "hello", 1, 0);
    EXPECT_EQ(log.GetLineCount(1), 2);
    log.AddText("Dara", "hello", 2, 0);
    EXPECT_EQ(log.GetLineCount(2), 1);
}

class ChatLogTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(Log(), nullptr);
        ASSERT_EQ(Log()->GetLineCount(0), 0);  // the system's Release emptied it
    }
    static CNewUIChatLogWindow* Log() { return CNewUISystem::GetInstance()->GetNewUIChatLogWindow(); }
};

TEST_F(ChatLogTest, TheFilterCommandKeepsFiveWordsAndTheBareCommandClearsIt) {
    g_TextTable.AddText(755, "Filter set.");
    g_TextTable.AddText(756, "Filter cleared.");
    CNewUIChatLogWindow* log = Log();
    ASSERT_NE(log, nullptr);
    log->SetFilter("/filter a1 b2 c3 d4 e5 f6 g7");
    for (const char* word : {"a1", "b2", "c3", "d4", "e5"}) EXPECT_TRUE(log->IsFilteredName(word)) << word;
    EXPECT_FALSE(log->IsFilteredName("f6"));
    ASSERT_EQ(log->GetLineCount(3), 1);
    EXPECT_EQ(log->GetLine(3, 0)->text, "Filter set.");
    log->SetFilter("/filter");
    EXPECT_FALSE(log->IsFilteredName("a1"));
    ASSERT_EQ(log->GetLineCount(3), 2);
    EXPECT_EQ(log->GetLine(3, 1)->text, "Filter cleared.");
    EXPECT_EQ(log->GetLine(3, 1)->id, "");
}

TEST_F(ChatLogTest, ShortTextsStayOneRowLongOnesSplitInTwoAndAnUnbreakableWordStaysWhole) {
    std::string first, second;
    CNewUIChatLogWindow::SplitText("Brin", kLongText, &first, &second);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(first + second, kLongText);
    EXPECT_EQ(second[0], ' ');  // broken at a blank, which starts the second row
    const std::string word(120, 'w');
    CNewUIChatLogWindow::SplitText("Brin", word + " tail", &first, &second);
    EXPECT_EQ(first, word + " tail");
    EXPECT_TRUE(second.empty());
    CNewUIChatLogWindow::SplitText("Brin", word, &first, &second);  // no blank: broken at a character
    EXPECT_EQ(first + second, word);
    EXPECT_FALSE(second.empty());

    CNewUIChatLogWindow* log = Log();
    log->AddText("Brin", std::string(19, 'w').c_str(), 1, 0);
    log->AddText("Brin", std::string(20, 'w').c_str(), 1, 0);
    EXPECT_EQ(log->GetLineCount(1), 2);
    log->AddText("Brin", kLongText.c_str(), 1, 0);
    ASSERT_EQ(log->GetLineCount(1), 4);
    EXPECT_EQ(log->GetLine(1, 2)->id, "Brin");
    EXPECT_EQ(log->GetLine(1, 3)->id, "");  // the second row names no one
}

TEST_F(ChatLogTest, TheListsStayAtTheirLimitWhenMessagesAddTwoRows) {
    CNewUIChatLogWindow* log = Log();
    Fill(*log, 1, CHAT_LOG_MAX_LINES);
    ASSERT_EQ(log->GetLineCount(0), 200);
    log->AddText("who", "one more", 1, 0);
    EXPECT_EQ(log->GetLineCount(1), 200);
    EXPECT_EQ(log->GetLineCount(0), 200);
    EXPECT_EQ(log->GetLine(1, 0)->text, "row 1");  // the oldest went
    for (int i = 0; i < 3; ++i) log->AddText("who", kLongText.c_str(), 1, 0);
    EXPECT_EQ(log->GetLineCount(1), 201);
    EXPECT_EQ(log->GetLineCount(0), 201);
    EXPECT_EQ(log->GetCurrentLine(), 200);
}

TEST_F(ChatLogTest, ANewMessageJumpsToTheNewestUnlessTheFrameIsShownAndTheViewScrolledBack) {
    CNewUIChatLogWindow* log = Log();
    struct Case {
        bool frame;
        int back;
        int after;
    };
    for (const Case& c : {Case{true, 3, 26}, {true, 2, 30}, {false, 3, 30}, {false, 10, 30}}) {
        log->ClearAllLines();
        c.frame ? log->ShowFrame() : log->HideFrame();
        Fill(*log, 1, 30);
        log->SetCurrentLine(29 - c.back);
        log->AddText("who", "new", 1, 0);
        EXPECT_EQ(log->GetCurrentLine(), c.after) << c.frame << " " << c.back;
    }
    log->HideFrame();
}

TEST_F(ChatLogTest, ARightClickOnASpeakersRowSetsTheWhisperTargetNotOnAWarning) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    CNewUIChatInputBox* input = ui->GetNewUIChatInputBox();
    ASSERT_NE(input, nullptr);
    CNewUIChatLogWindow* log = Log();
    // Two rows at the bottom of the six-row area (y 283 to 383): the newer one from 369 on.
    log->AddText("Orla", "hi", 2, 0);
    log->AddText("Tamsin", "refused", 4, 0);
    g_iMouseX = 20;
    g_iMouseY = 372;
    EXPECT_FALSE(log->UpdateMouseEvent());  // the cursor enters the area
    EXPECT_EQ(log->GetMouseState(), 1);
    PressKeys({platform::VK_RBUTTON});
    log->UpdateMouseEvent();
    char text[32] = {};
    input->GetWhisperBox().GetText(text, sizeof(text));
    EXPECT_STREQ(text, "");
    g_iMouseY = 357;
    log->UpdateMouseEvent();
    input->GetWhisperBox().GetText(text, sizeof(text));
    EXPECT_STREQ(text, "Orla");
    ReleaseKeys();
}

TEST(SystemLog, SixNewestLinesEmptyTextsIgnoredAndHidingKeepsThem) {
    CNewUISystemLogWindow log;
    log.AddText("", 3);
    log.AddText(nullptr, 3);
    EXPECT_EQ(log.GetCurrentLine(), -1);
    for (int i = 0; i < 7; ++i) log.AddText(("line " + std::to_string(i)).c_str(), 3 + i % 2);
    log.AddText("", 3);
    ASSERT_EQ(log.GetLineCount(), 6);
    EXPECT_EQ(log.GetLine(0)->text, "line 1");
    EXPECT_EQ(log.GetLine(5)->text, "line 6");
    EXPECT_EQ(log.GetCurrentLine(), 5);
    // A type above 9 is refused after the oldest line made room.
    log.AddText("too high", 10);
    ASSERT_EQ(log.GetLineCount(), 5);
    EXPECT_EQ(log.GetLine(4)->text, "line 6");
    log.HideLog();
    EXPECT_FALSE(log.IsLogShown());
    EXPECT_EQ(log.GetLineCount(), 5);
    log.ShowLog();
    log.ClearAllLines();
    EXPECT_EQ(log.GetCurrentLine(), -1);
}

}  // namespace
