// One row of the chat and system logs: its sender, its text and its message type.
#pragma once
#include <string>

constexpr int CHAT_LOG_TYPES = 10;

class CChatLogLine {
public:
    // Refuses (and sets nothing) a type above 9.
    bool Set(const std::string& senderId, const std::string& lineText, int messageType) {
        if (messageType < 0 || messageType >= CHAT_LOG_TYPES) return false;
        id = senderId;
        text = lineText;
        type = messageType;
        return true;
    }
    std::string id;  // empty for system texts and the second row of a split message
    std::string text;
    int type = -1;
};
