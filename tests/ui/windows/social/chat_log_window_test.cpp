// The chat log window: how rows are stored, split, trimmed and filtered, the view, and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/text_table.h"
#include "platform/window.h"
#include "ui/framework/framework_fixture.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/system_log_window.h"
#include "support/text_recorder.h"
#include "ui/framework/key_state_table.h"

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

// The chat log at its place (bottom 383) with six rows, the frame shown and 30 speaker rows, the cursor in
// the message area.
class ChatLogMouse : public ChatLogTest {
protected:
    void SetUp() override {
        ChatLogTest::SetUp();
        if (HasFatalFailure()) return;
        m_SavedX = g_iMouseX, m_SavedY = g_iMouseY;
        Log()->SetRows(6);
        Log()->ShowFrame();
        Fill(*Log(), 1, 30);
        Log()->Update();
        ASSERT_EQ(Log()->GetY(), 383);
        ASSERT_EQ(Log()->GetHeight(), 100);
    }
    void TearDown() override {
        Move(600, 10, false);  // off the window: back to idle
        Log()->UpdateMouseEvent();
        Log()->HideFrame();
        Log()->SetRows(6);
        Log()->ClearAllLines();
        ReleaseKeys();
        g_bMouseLeftHeld = false;
        g_iMouseX = m_SavedX, g_iMouseY = m_SavedY;
        ChatLogTest::TearDown();
    }
    // The cursor at (dx from the window's left, y), the left button held or not, in the key table too.
    static void Move(int dx, int y, bool held) {
        g_iMouseX = Log()->GetX() + dx;
        g_iMouseY = y;
        CKeyStateTable& keys = CKeyStateTable::GetInstance();
        const bool was = keys.IsHeld(platform::VK_LBUTTON) || keys.IsPressed(platform::VK_LBUTTON);
        if (held) {
            if (!was) keys.StepKey(platform::VK_LBUTTON, true);
            keys.StepKey(platform::VK_LBUTTON, true);
        } else if (was) {
            keys.StepKey(platform::VK_LBUTTON, false);
        } else {
            keys.Clear();
        }
        g_bMouseLeftHeld = held;
    }
    int m_SavedX = 0, m_SavedY = 0;
};

// Dragging the thumb: it follows the cursor less the grab offset between the track's ends (285 and 351),
// the view following it; past an end both stop there.
TEST_F(ChatLogMouse, TheThumbFollowsTheDragBetweenTheTracksEnds) {
    CNewUIChatLogWindow* log = Log();
    ASSERT_EQ(log->GetThumbY(), 351) << "at the newest line the thumb stands at the bottom";
    Move(100, 300, false);
    EXPECT_FALSE(log->UpdateMouseEvent());
    ASSERT_EQ(log->GetMouseState(), 1);
    Move(266 + 5, 351 + 7, true);  // on the thumb, 7 below its top
    EXPECT_FALSE(log->UpdateMouseEvent());
    ASSERT_EQ(log->GetMouseState(), 2);
    const struct {
        int cursorY;  // the thumb's top goes to 7 above it
        int line, thumbY;
    } drags[] = {
        // 6 + (p - 285) / 66 * 24 lines, truncated.
        {318 + 7, 18, 318}, {285 + 7, 6, 285}, {284 + 7, 5, 285}, {200, 5, 285},
        {350 + 7, 29, 350}, {351 + 7, 29, 351}, {352 + 7, 29, 351}, {300 + 7, 11, 300},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.cursorY);
        Move(0, d.cursorY, true);  // far off the thumb: the drag holds
        EXPECT_FALSE(log->UpdateMouseEvent());
        log->Update();  // the bar keeps the dragged thumb
        EXPECT_EQ(log->GetCurrentLine(), d.line);
        EXPECT_EQ(log->GetThumbY(), d.thumbY);
    }
    Move(0, 300, false);
    EXPECT_TRUE(log->UpdateMouseEvent()) << "the release ends the drag";
    EXPECT_EQ(log->GetMouseState(), 0);
    log->Update();
    EXPECT_EQ(log->GetThumbY(), 285 + 66 * 6 / 24) << "the bar places the thumb by the line again";
}

// Resizing: the bar above the messages takes the press; while held, bands 90 apart above it grow the
// window by three rows each and bands 45 apart below shrink it, the first band that holds the cursor
// winning, then the top of the screen gives 15 rows and the bottom 3.
TEST_F(ChatLogMouse, TheResizeBandsGrowAndShrinkTheRows) {
    CNewUIChatLogWindow* log = Log();
    const struct {
        int rows, cursorY, after;
    } cases[] = {
        // Six rows: the bar at 273; growing bands 173, 83, -7 (55 high), shrinking 328.
        {6, 200, 9}, {6, 100, 12}, {6, 30, 15}, {6, 140, 15}, {6, 150, 6}, {6, 250, 6}, {6, 340, 3},
        // Twelve rows: the bar at 183; growing 83, shrinking 238, 283, 328; 283 to 292 in two bands.
        {12, 100, 15}, {12, 250, 9}, {12, 290, 9}, {12, 310, 6}, {12, 370, 3}, {12, 20, 15}, {12, 150, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, cursor at " << c.cursorY);
        log->SetRows(c.rows);
        const int bar = 383 - log->GetHeight() - 10;
        Move(100, bar + 5, false);
        EXPECT_FALSE(log->UpdateMouseEvent());
        ASSERT_EQ(log->GetMouseState(), 3);
        Move(100, bar + 5, true);
        EXPECT_FALSE(log->UpdateMouseEvent());
        ASSERT_EQ(log->GetMouseState(), 4);
        Move(300, c.cursorY, true);
        EXPECT_FALSE(log->UpdateMouseEvent());
        EXPECT_EQ(log->GetRows(), c.after);
        Move(300, c.cursorY, false);
        EXPECT_TRUE(log->UpdateMouseEvent());
        EXPECT_EQ(log->GetMouseState(), 0) << "the release ends the resize";
    }
    // Off the bar without the button: back to idle.
    log->SetRows(6);
    Move(100, 278, false);
    EXPECT_FALSE(log->UpdateMouseEvent());
    Move(100, 250, false);
    EXPECT_TRUE(log->UpdateMouseEvent());
    EXPECT_EQ(log->GetMouseState(), 0);
}

// The speaker row under the cursor is drawn in the hover colours; an information or warning row never is.
TEST_F(ChatLogMouse, TheSpeakerRowUnderTheCursorTakesTheHoverColours) {
    CNewUIChatLogWindow* log = Log();
    log->ClearAllLines();
    for (int type : {1, 4, 2, 3, 5, 9}) log->AddText("who", ("row of type " + std::to_string(type)).c_str(), type, 0);
    log->Update();
    const auto drawn = [&] {
        textrec::Install();
        log->Render();
        std::vector<textrec::Text> rows;
        for (const textrec::Text& t : textrec::Texts())
            if (t.text.find("row of type") != std::string::npos) rows.push_back(t);
        CUIRenderText::GetInstance()->Release();
        return rows;
    };
    const uint32_t hoverBack = textrec::Rgba(30, 30, 30, 180), hoverText = textrec::Rgba(255, 128, 255, 255);
    Move(600, 10, false);
    log->UpdateMouseEvent();
    const std::vector<textrec::Text> plain = drawn();
    ASSERT_EQ(plain.size(), 6u);
    for (const textrec::Text& t : plain) EXPECT_FALSE(t.background == hoverBack && t.colour == hoverText) << t.text;
    for (size_t row = 0; row < plain.size(); ++row) {
        SCOPED_TRACE(plain[row].text);
        Move(10, plain[row].y + 7, false);
        log->UpdateMouseEvent();  // in from outside: the area is entered
        log->UpdateMouseEvent();
        const std::vector<textrec::Text> rows = drawn();
        ASSERT_EQ(rows.size(), plain.size());
        const bool speaker = row != 1 && row != 3;  // types 4 and 3 are a warning and information
        for (size_t k = 0; k < rows.size(); ++k) {
            const bool hovered = speaker && k == row;
            EXPECT_EQ(rows[k].background, hovered ? hoverBack : plain[k].background) << k;
            EXPECT_EQ(rows[k].colour, hovered ? hoverText : plain[k].colour) << k;
        }
    }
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
