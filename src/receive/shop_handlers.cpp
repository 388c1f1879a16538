// Receive handlers of the in-game shop messages.
#include "receive/shop_handlers.h"

#include "receive/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveIGSCashPoint(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSCashPoint");
}

void ReceiveIGSOpenResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSOpenResult");
}

void ReceiveIGSBuyResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSBuyResult");
}

void ReceiveIGSGiftResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSGiftResult");
}

void ReceiveIGSStorageItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSStorageItem");
}

void ReceiveIGSUnused07(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSUnused07");
}

void ReceiveIGSUnused08(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSUnused08");
}

void ReceiveIGSUnused09(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSUnused09");
}

void ReceiveIGSListResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSListResult");
}

void ReceiveIGSScriptVersion(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSScriptVersion");
}

void ReceiveIGSStorageState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSStorageState");
}

void ReceiveIGSStorageList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSStorageList");
}

void ReceivePeriodItemUnused(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePeriodItemUnused");
}

void ReceivePeriodItemInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePeriodItemInfo");
}

void ReceiveIGSBannerUpdate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSBannerUpdate");
}

void ReceiveIGSScriptUpdate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSScriptUpdate");
}

void ReceiveIGSBannerVersion(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveIGSBannerVersion");
}
