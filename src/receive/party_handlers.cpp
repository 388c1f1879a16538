// Receive handlers of the party messages.
#include "receive/party_handlers.h"

#include "receive/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceivePartyHP(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyHP");
}

void ReceivePartyRequest(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyRequest");
}

void ReceivePartyResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyResult");
}

void ReceivePartyList(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyList");
}

void ReceivePartyKick(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyKick");
}

void ReceivePartyLeave(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyLeave");
}

void ReceivePartyItemInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyItemInfo");
}

void ReceivePartyPosition(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePartyPosition");
}
