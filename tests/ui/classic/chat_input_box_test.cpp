// The chat input boxes: the history of ten sent lines and its recall, the focus between the two boxes,
// and the mercenary and password pairs.
#include <gtest/gtest.h>

#include <string>

#include "platform/ime.h"
#include "ui/classic/chat_input_box.h"
#include "ui/classic/classic_fixture.h"

using namespace classic_test;

namespace {

// Gives a test a shown chat line of two boxes, with typing fed through the platform's message
// queue.
class ChatBoxTest : public ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        if (HasFatalFailure()) return;
        m_Chat.Init(&m_Parent);
        m_Chat.SetState(0);
        DispatchAll();
    }
    void TearDown() override {
        // The composition is platform-wide; one left open by a test would keep the next from
        // recalling.
        platform::ResetImeComposition();
        ClassicTest::TearDown();
    }
    std::string Message() {
        char message[256], id[256];
        m_Chat.GetTexts(message, id);
        return message;
    }
    // PostMessage only queues, so without the dispatch the box would not yet hold the text when
    // the test reads it.
    void Type(const std::u16string& s) {
        for (char16_t c : s) platform::PostMessage(platform::MSG_CHAR, c, 1);
        DispatchAll();
    }
    int m_Parent = 0;
    CUIChatInputBox m_Chat;
};

}  // namespace

TEST_F(ChatBoxTest, AnEleventhLineDropsTheOldestAndRecallReachesTenLines) {
    EXPECT_EQ(m_Chat.GetMessageBox().GetX(), 193);
    EXPECT_EQ(m_Chat.GetIdBox().GetX(), 376);
    for (int i = 1; i <= 11; ++i) m_Chat.AddHistory(("line " + std::to_string(i)).c_str());
    EXPECT_EQ(m_Chat.GetHistorySize(), 10u);
    m_Chat.RecallHistory(-1);
    EXPECT_EQ(Message(), "line 11");  // the newest first
    m_Chat.RecallHistory(-100);
    EXPECT_EQ(Message(), "line 2");   // line 1 is gone; the oldest kept stops the walk
    m_Chat.RecallHistory(3);
    EXPECT_EQ(Message(), "line 5");
    m_Chat.AddHistory("");
    m_Chat.AddHistory(nullptr);
    EXPECT_EQ(m_Chat.GetHistorySize(), 10u);
    m_Chat.RecallHistory(-1);  // an empty add moved nothing
    EXPECT_EQ(Message(), "line 4");
    // The argument is not the number of lines kept: from ten lines, 1 leaves none. The shown text
    // stays as it was.
    m_Chat.TrimHistory(1);
    EXPECT_EQ(m_Chat.GetHistorySize(), 0u);
    m_Chat.RecallHistory(-1);
    EXPECT_EQ(Message(), "line 4");  // nothing to recall
}

// The first step back stores the unsent text, and a step forward from the newest line returns it
// and ends the recall.
TEST_F(ChatBoxTest, RecallSavesWhatWasTypedAndGivesItBackPastTheNewestLine) {
    m_Chat.AddHistory("older");
    m_Chat.AddHistory("newer");
    Type(u"half typed");
    EXPECT_FALSE(m_Chat.IsRecalling());
    m_Chat.RecallHistory(-1);
    EXPECT_TRUE(m_Chat.IsRecalling());
    EXPECT_EQ(Message(), "newer");
    size_t a = 0, b = 0;
    platform::GetEditFieldSelection(m_Chat.GetMessageBox().GetHandle(), &a, &b);
    EXPECT_EQ(a, 5u);  // the caret at the end
    EXPECT_EQ(b, 5u);
    m_Chat.RecallHistory(-1);
    EXPECT_EQ(Message(), "older");
    m_Chat.RecallHistory(1);
    EXPECT_EQ(Message(), "newer");
    m_Chat.RecallHistory(1);
    EXPECT_EQ(Message(), "half typed");
    EXPECT_FALSE(m_Chat.IsRecalling());

    // While the input method composes, the arrows do not recall.
    platform::OnImeTextEditing("\xED\x95\x9C");
    m_Chat.RecallHistory(-1);
    EXPECT_EQ(Message(), "half typed");
    platform::ResetImeComposition();
    m_Chat.RecallHistory(-1);
    m_Chat.RecallHistory(CHAT_HISTORY_NEWEST);  // back to the newest line, no recall under way
    EXPECT_FALSE(m_Chat.IsRecalling());
}

TEST_F(ChatBoxTest, FocusMovesBetweenTheBoxesAndUpdateTellsWhichOneTheMouseIsOn) {
    // The number before each text tells whether that box is set: 1 writes it, while the 0 further
    // down leaves "message" in place.
    m_Chat.SetTexts(1, "message", 1, "whisper");
    m_Chat.FocusBox(1);
    DispatchAll();
    EXPECT_TRUE(m_Chat.GetIdBox().HaveFocus());
    // Set to 9 so that a call that fills nothing fails the checks. Taking the focus selects the
    // whole of "whisper", 0 to 7.
    size_t a = 9, b = 9;
    platform::GetEditFieldSelection(m_Chat.GetIdBox().GetHandle(), &a, &b);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 7u);
    char message[256], id[256];
    m_Chat.GetTexts(message, id);
    EXPECT_STREQ(message, "message");
    EXPECT_STREQ(id, "whisper");
    m_Chat.SetTexts(0, "ignored", 1, "other");
    m_Chat.GetTexts(message, id);
    EXPECT_STREQ(message, "message");
    EXPECT_STREQ(id, "other");

    g_iChatInputFocus = 0;
    // The id box starts at x 376, so 380 lies on it; the focus number was set to 0 so that the 1
    // can come from Update alone.
    g_iMouseX = 380;
    g_iMouseY = 425;
    EXPECT_EQ(m_Chat.Update(), 1);
    EXPECT_EQ(g_iChatInputFocus, 1);

    m_Chat.Reset();
    m_Chat.GetTexts(message, id);
    EXPECT_STREQ(message, "");
    EXPECT_EQ(g_iChatInputFocus, 0);
    EXPECT_TRUE(m_Chat.GetMessageBox().HaveFocus());

    m_Chat.SetState(UI_STATE_HIDDEN);
    // Reset left the focus on the message box; clearing it first makes a focus taken by the hidden
    // line show.
    platform::SetFocusEditField(nullptr);
    m_Chat.FocusBox(1);  // a hidden chat line takes no focus
    EXPECT_EQ(platform::GetFocusEditField(), nullptr);
}

TEST_F(ClassicTest, MercenaryBoxesTakeDigitsOnlyAndKeepNoHistoryAndThePasswordPairMasksItsSecond) {
    int parent = 0;
    CUIMercenaryInputBox mercenary;
    mercenary.Init(&parent);
    EXPECT_EQ(mercenary.GetMessageBox().GetY(), 300);
    EXPECT_EQ(mercenary.GetIdBox().GetY(), 350);
    EXPECT_EQ(platform::GetFocusEditField(), nullptr);  // the focus went back to the main window
    // Init gave the focus away, so the box is shown and focused before the characters are posted;
    // the x is dropped and 1 and 2 remain.
    mercenary.GetMessageBox().SetState(0);
    mercenary.GetMessageBox().GiveFocus(0);
    for (char16_t c : std::u16string(u"1x2")) platform::PostMessage(platform::MSG_CHAR, c, 1);
    DispatchAll();
    char buffer[32];
    mercenary.GetMessageBox().GetText(buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "12");
    mercenary.AddHistory("sent");
    EXPECT_EQ(mercenary.GetHistorySize(), 0u);

    CUIChatInputBox pair;
    // Used in place of Init; the first box stays readable and, unlike the mercenary boxes, is not
    // limited to digits.
    pair.InitPasswordPair(&parent);
    EXPECT_FALSE(pair.GetMessageBox().IsPassword());
    EXPECT_TRUE(pair.GetIdBox().IsPassword());
    EXPECT_EQ(pair.GetMessageBox().HasOption(TEXTBOX_DIGITS_ONLY), 0);
}
