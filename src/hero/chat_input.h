// The ten classic chat input lines and their clearing.
#pragma once
#include <cstdint>

constexpr int CHAT_INPUT_LINES = 10;
constexpr int CHAT_INPUT_LINE_LENGTH = 256;

struct ChatInputLines {
    char text[CHAT_INPUT_LINES][CHAT_INPUT_LINE_LENGTH];
    int length[CHAT_INPUT_LINES];
    uint8_t masked[CHAT_INPUT_LINES];  // 1: shown masked
    int activeLine;
};
extern ChatInputLines g_ChatInputLines;

// Empties the input lines (line 1 only with alsoLineOne), makes line 0 the active one and empties the
// two shared text boxes.
void ClearChatInput(bool alsoLineOne);
