// Receive handlers of the chat, whisper and notice messages.
#include "net/handlers/chat_handlers.h"

#include "net/handlers/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveChat(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChat");
}

void ReceiveChatKey(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatKey");
}

void ReceiveChatWhisper(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatWhisper");
}

void ReceiveChatWhisperResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatWhisperResult");
}

void ReceiveNotice(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveNotice");
}

void ReceiveCustomMessage(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCustomMessage");
}
