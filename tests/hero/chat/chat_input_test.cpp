// The classic chat input lines: their clearing, the masked code prompt and the first line a closing popup
// leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hero/chat/chat_input.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/upcalls.h"

namespace {

// Every line but line 1 (unless asked) is emptied to its last byte, unmasked and of no length, line 0
// becomes the active one, and both shared boxes are emptied; the lines' limits stay.
TEST(ChatInputLines, ClearingEmptiesTheLinesLineOneOnlyWhenAskedAndTheSharedBoxes) {
    // Copies the lines by value and the two box pointers when built, and puts them back when
    // destroyed. It is declared before the two local boxes, so it is destroyed after them, and the
    // globals stop pointing at those boxes before the test returns.
    struct Kept {
        ChatInputLines lines = g_ChatInputLines;
        CUITextInputBox* text = g_pUITextInputBox;
        CUITextInputBox* password = g_pUIPasswordInputBox;
        ~Kept() {
            g_ChatInputLines = lines;
            g_pUITextInputBox = text;
            g_pUIPasswordInputBox = password;
        }
    } kept;
    int parent = 0;
    CUITextInputBox text, password;
    text.Init(&parent, 200, 20, 50, 0);
    password.Init(&parent, 200, 20, 9, 1);
    g_pUITextInputBox = &text;
    g_pUIPasswordInputBox = &password;
    for (bool alsoLineOne : {false, true}) {
        SCOPED_TRACE(alsoLineOne);
        for (int i = 0; i < CHAT_INPUT_LINES; ++i) {
            std::memset(g_ChatInputLines.text[i], 'a' + i, CHAT_INPUT_LINE_LENGTH);
            g_ChatInputLines.length[i] = 40 + i;
            g_ChatInputLines.maxLength[i] = 60 + i;
            g_ChatInputLines.masked[i] = 1;
        }
        g_ChatInputLines.activeLine = 4;
        text.SetText("typed");
        password.SetText("secret");
        ClearChatInput(alsoLineOne);
        EXPECT_EQ(g_ChatInputLines.activeLine, 0);
        for (int i = 0; i < CHAT_INPUT_LINES; ++i) {
            SCOPED_TRACE(i);
            const bool kept = i == 1 && !alsoLineOne;
            // Built with an explicit length, so the bytes behind the first zero are compared too.
            const std::string bytes(g_ChatInputLines.text[i], CHAT_INPUT_LINE_LENGTH);
            EXPECT_EQ(bytes, std::string(CHAT_INPUT_LINE_LENGTH, kept ? static_cast<char>('a' + i) : '\0'));
            EXPECT_EQ(g_ChatInputLines.length[i], kept ? 40 + i : 0);
            EXPECT_EQ(g_ChatInputLines.masked[i], kept ? 1 : 0);
            EXPECT_EQ(g_ChatInputLines.maxLength[i], 60 + i);
        }
        // The "x" tells an empty string written by GetText from nothing written at all.
        char left[64] = "x";
        text.GetText(left, sizeof left);
        EXPECT_STREQ(left, "");
        std::strcpy(left, "x");
        password.GetText(left, sizeof left);
        EXPECT_STREQ(left, "");
    }
}

TEST(ChatInputLines, TheCodePromptIsOneMaskedLineOfItsLengthAndAPopupLeavesLineZeroAtTen) {
    const ChatInputLines saved = g_ChatInputLines;
    // Starting from zeros, the mask of 1 and the limit of 20 checked below can only come from
    // OpenMaskedCodeInput.
    std::memset(&g_ChatInputLines, 0, sizeof g_ChatInputLines);
    std::strcpy(g_ChatInputLines.text[0], "typed");
    g_ChatInputLines.length[0] = 5;
    g_ChatInputLines.activeLine = 3;
    g_ChatInputLines.linesInUse = 4;
    OpenMaskedCodeInput(20);
    EXPECT_STREQ(g_ChatInputLines.text[0], "");
    EXPECT_EQ(g_ChatInputLines.length[0], 0);
    EXPECT_EQ(g_ChatInputLines.activeLine, 0);
    EXPECT_EQ(g_ChatInputLines.linesInUse, 1);
    EXPECT_EQ(g_ChatInputLines.masked[0], 1);
    EXPECT_EQ(g_ChatInputLines.maxLength[0], 20);

    // The prompt has just set the length to 0, so it is raised again to show that the reset clears
    // it; the limit goes from 20 to 10.
    g_ChatInputLines.length[0] = 7;
    ResetFirstChatInputLine(10);
    EXPECT_EQ(g_ChatInputLines.length[0], 0);
    EXPECT_EQ(g_ChatInputLines.maxLength[0], 10);
    g_ChatInputLines = saved;
}

}  // namespace
