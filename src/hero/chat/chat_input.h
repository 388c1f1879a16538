// The ten classic chat input lines and their clearing.
#pragma once
#include <cstdint>

constexpr int CHAT_INPUT_LINES = 10;
constexpr int CHAT_INPUT_LINE_LENGTH = 256;

struct ChatInputLines {
    char text[CHAT_INPUT_LINES][CHAT_INPUT_LINE_LENGTH];
    int length[CHAT_INPUT_LINES];
    int maxLength[CHAT_INPUT_LINES];  // the most bytes the line takes
    uint8_t masked[CHAT_INPUT_LINES];  // 1: shown masked
    int activeLine;
    int linesInUse;  // how many lines the current input takes, from line 0
};
extern ChatInputLines g_ChatInputLines;

// Empties the input lines (line 1 only with alsoLineOne), makes line 0 the active one and empties the
// two shared text boxes.
void ClearChatInput(bool alsoLineOne);
// The first line emptied and limited to maxLength bytes, as a closing popup leaves it.
void ResetFirstChatInputLine(int maxLength);
