// Receive handlers of the chat, whisper and notice messages.
#pragma once
#include <cstdint>

void ReceiveChat(const uint8_t* packet);  // 00
void ReceiveChatKey(const uint8_t* packet);  // 01
void ReceiveChatWhisper(const uint8_t* packet);  // 02
void ReceiveChatWhisperResult(const uint8_t* packet);  // 0C
void ReceiveNotice(const uint8_t* packet);  // 0D
void ReceiveCustomMessage(const uint8_t* packet);  // F3 E4
