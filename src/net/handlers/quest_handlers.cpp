// Receive handlers of the quest messages.
#include "net/handlers/quest_handlers.h"

#include "net/handlers/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as not handled.

void ReceiveQuestStateList(const uint8_t* packet) {
    // The frame is read only for its opcode; no quest state is stored, and the order in which
    // these messages arrive has no effect here.
    TraceReceive(packet, "ReceiveQuestStateList");
}

void ReceiveQuestStateResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestStateResult");
}

void ReceiveQuestState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestState");
}

// Not an overload of ReceiveQuestReward: the two are separate entry points, and the trailing 2 in
// the trace line is what tells them apart.
void ReceiveQuestReward2(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestReward2");
}

void ReceiveQuestKillCount(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestKillCount");
}

void ReceiveExQuestState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveExQuestState");
}

void ReceiveQuestUserInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestUserInfo");
}

// Has its own name in the trace, so an empty user info can be told from a filled one without
// looking at the bytes.
void ReceiveQuestUserInfoEmpty(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestUserInfoEmpty");
}

void ReceiveQuestRequest(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestRequest");
}

void ReceiveQuestDialog(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestDialog");
}

void ReceiveQuestCurrent(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestCurrent");
}

void ReceiveQuestSelect(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestSelect");
}

void ReceiveQuestProgress(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestProgress");
}

void ReceiveQuestRemove(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestRemove");
}

void ReceiveQuestIndex(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestIndex");
}

// The list is not walked, so no count from the frame is trusted or used as a limit here.
void ReceiveQuestIndexList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestIndexList");
}

void ReceiveQuestReward(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveQuestReward");
}

// The pointer is not kept after the call by this handler, which hands it only to the trace.
void ReceiveNpcQuestState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveNpcQuestState");
}
