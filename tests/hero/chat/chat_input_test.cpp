// The classic chat input lines: the masked code prompt and the first line a closing popup leaves.
#include <gtest/gtest.h>

#include <cstring>

#include "hero/chat/chat_input.h"
#include "ui/classic/upcalls.h"

namespace {

TEST(ChatInputLines, TheCodePromptIsOneMaskedLineOfItsLengthAndAPopupLeavesLineZeroAtTen) {
    const ChatInputLines saved = g_ChatInputLines;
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

    g_ChatInputLines.length[0] = 7;
    ResetFirstChatInputLine(10);
    EXPECT_EQ(g_ChatInputLines.length[0], 0);
    EXPECT_EQ(g_ChatInputLines.maxLength[0], 10);
    g_ChatInputLines = saved;
}

}  // namespace
