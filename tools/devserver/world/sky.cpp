// The dev server's sky: clear weather everywhere, and one world event, on while an event battle runs.
#include "devserver/world/sky.h"

#include <cstdint>

#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

// The weather byte: its kind in the high nibble, its strength in the low one. Kind 0 is clear.
constexpr uint8_t kClearWeather = 0x00;
// The world event's kind whose flying creatures the client shows.
constexpr uint8_t kWorldEventKind = 1;

bool s_WorldEvent = false;

void SendWorldEvent(int slot, bool on) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x0B);
    e.AddByte(on ? 1 : 0, false).AddByte(kWorldEventKind, false);
    SendToDevPlayer(slot, e);
}

}  // namespace

void TellDevSky(int slot) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x0F);
    e.AddByte(kClearWeather, false);
    SendToDevPlayer(slot, e);
    if (s_WorldEvent) SendWorldEvent(slot, true);
}

void SetDevWorldEvent(bool on) {
    if (on == s_WorldEvent) return;
    s_WorldEvent = on;
    int told = 0;
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        if (!DevPlayerInWorld(slot)) continue;
        SendWorldEvent(slot, on);
        ++told;
    }
    LogEvent("sky: the world event %s (%d players told)", on ? "begins" : "ends", told);
}

bool DevWorldEventOn() { return s_WorldEvent; }

void ResetDevSky() { s_WorldEvent = false; }
