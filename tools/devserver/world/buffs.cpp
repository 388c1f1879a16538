// The dev server's operator buffs: the buff window's timer message and the figures its description reads.
#include "devserver/world/buffs.h"

#include <cstdint>

#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

constexpr int kMaxSeconds = 86400;

void AddZeros(CStreamPacketEngine& e, int n) {
    for (int i = 0; i < n; ++i) e.AddByte(0, false);
}

// C1 2D: [remove flag, 0] at 8, [seconds, 32-bit] at 12, [buff id] at 16.
void SendTimer(int slot, int buff, int seconds) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x2D);
    AddZeros(e, 5);
    e.AddByte(0, false);  // set, not removed
    AddZeros(e, 3);
    e.AddDword(static_cast<uint32_t>(seconds), false);
    e.AddByte(static_cast<uint8_t>(buff), false);
    SendToDevPlayer(slot, e);
}

// C1 FB 15: [buff id] at 4, [value 0, 32-bit] at 32.
void SendFigures(int slot, int buff) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xFB);
    e.AddByte(0x15, false);
    e.AddByte(static_cast<uint8_t>(buff), false);
    AddZeros(e, 27);
    e.AddDword(static_cast<uint32_t>(DEV_BUFF_VALUE), false);
    SendToDevPlayer(slot, e);
}

}  // namespace

bool GiveDevBuff(const std::string& name, int buff, int seconds) {
    if (buff < 1 || buff > 254 || seconds < 1 || seconds > kMaxSeconds) {
        LogEvent("buff: %d for %d s is out of range", buff, seconds);
        return false;
    }
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        if (!DevPlayerInWorld(slot) || DevPlayerName(slot) != name) continue;
        LogEvent("buff: %s gets buff %d for %d s", name.c_str(), buff, seconds);
        SendTimer(slot, buff, seconds);
        SendFigures(slot, buff);
        return true;
    }
    LogEvent("buff: no %s in the world", name.c_str());
    return false;
}
