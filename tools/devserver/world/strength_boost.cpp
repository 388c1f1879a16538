// The dev server's strength boost: a hero of base class 2 is told the value of its third life bar.
#include "devserver/world/strength_boost.h"

#include <algorithm>
#include <cstdint>

#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/world/world.h"

namespace {
constexpr int BOOSTED_CLASS = 2;
}  // namespace

void SendDevStrengthBoost(int slot) {
    int level = 0, points = 0;
    uint64_t experience = 0;
    if (DevPlayerBaseClass(slot) != BOOSTED_CLASS || !DevPlayerProgress(slot, &level, &experience, &points)) return;
    const int value = std::min(level, DEV_STRENGTH_BOOST_MOST);
    LogEvent("world: %s has a strength boost of %d", DevPlayerName(slot).c_str(), value);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x20, false).AddByte(static_cast<uint8_t>(value), false);
    SendToDevPlayer(slot, e);
}
