// The log-out request and the warehouse money request.
#include "ui/framework/logout_requests.h"

#include "core/debug_console.h"
#include "net/packet_builder.h"

// Builds and sends two client requests, logging out and moving warehouse money, and writes each to
// the debug console. The log-out request also raises a shared flag.
uint8_t g_bLogOutRequested = 0;

void SendRequestLogOut(uint8_t kind) {
    // Raised before the packet goes out, so the flag already stands when an answer arrives.
    g_bLogOutRequested = 1;
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF1);
    engine.AddByte(0x02).AddByte(kind);
    engine.Send(true, false);
    CvaskConsoleDebug::GetInstance()->Write(4, "0xF1 [SendRequestLogOut]");
}

void SendRequestStorageGold(uint8_t direction, uint32_t amount) {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0x81);
    engine.AddByte(direction).AddDword(amount);
    engine.Send(false, false);
    // The cast fits the %d of the log text; the packet carries the full unsigned amount.
    CvaskConsoleDebug::GetInstance()->Write(4, "0x81 Send [SendRequestStorageGold(%d %d)]", direction,
                                           static_cast<int>(amount));
}
