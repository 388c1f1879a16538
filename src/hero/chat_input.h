// The classic chat input lines (least form).
#pragma once
#include <cstdint>

constexpr int CHAT_INPUT_LINES = 10;
constexpr int CHAT_INPUT_LINE_LENGTH = 256;

struct ChatInputLines {
    char text[CHAT_INPUT_LINES][CHAT_INPUT_LINE_LENGTH];
    uint8_t masked[CHAT_INPUT_LINES];  // 1: shown masked
    int activeLine;
};
extern ChatInputLines g_ChatInputLines;
