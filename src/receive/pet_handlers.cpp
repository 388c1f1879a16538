// Receive handlers of the pet and auto-play helper messages.
#include "receive/pet_handlers.h"

#include "receive/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceivePetEffect(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePetEffect");
}

void ReceivePetCommand(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePetCommand");
}

void ReceivePetInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePetInfo");
}

void ReceiveHelperSettings(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHelperSettings");
}

void ReceiveHelperStartResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHelperStartResult");
}

void ReceiveHelperInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHelperInfo");
}
