// Receive handlers of the viewport messages: characters, monsters, summons and items coming into view and leaving it.
#include "net/handlers/viewport_handlers.h"

#include "net/handlers/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveCreatePlayerViewport(const uint8_t* packet, int length) {
    (void)length;
    TraceReceive(packet, "ReceiveCreatePlayerViewport");
}

void ReceiveCreateMonsterViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateMonsterViewport");
}

void ReceiveDeleteCharacterViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteCharacterViewport");
}

void ReceiveCreateSummonViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateSummonViewport");
}

void ReceiveCreateItemViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateItemViewport");
}

void ReceiveDeleteItemViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteItemViewport");
}

void ReceiveChangeEquipment(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChangeEquipment");
}

void ReceiveCreateTransformViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateTransformViewport");
}

void ReceivePlayerViewportBuff(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePlayerViewportBuff");
}

void ReceiveMoveCharacter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMoveCharacter");
}
