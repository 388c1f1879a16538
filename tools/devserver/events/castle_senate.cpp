// The dev server's castle senate: every gate and statue standing at their first level, no rates, and a
// treasury of a fixed sample amount.
#include "devserver/events/castle_senate.h"

#include <cstdint>

#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/items/shop_requests.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kCastleTalk = 12;
constexpr int kGateKind = 277, kStatueKind = 283, kGates = 6, kStatues = 4;
constexpr int32_t kGateLife = 1900000, kStatueLife = 1500000;
constexpr int64_t kTreasury = 1234567;

void AddDword(CStreamPacketEngine& e, uint32_t v) { e.AddDword(v, false); }

bool AtSenate(int slot) { return DevPlayerCanAct(slot) && DevTalkPartnerType(slot) == DEV_CASTLE_SENATE; }

}  // namespace

void TalkToDevCastleSenate(int slot) {
    LogEvent("castle: %s talks to the senate", DevPlayerName(slot).c_str());
    CStreamPacketEngine e;
    e.Init(0xC1, 0x30);
    e.AddByte(kCastleTalk, false).AddByte(0, false).AddByte(0, false);
    SendToDevPlayer(slot, e);
}

// [kind]: 1 the gates' records, 2 the statues'; the result at 4, the count at 8, 28 bytes each from 12.
bool OnCastleNpcList(int slot, PacketReader& fields) {
    const uint8_t which = fields.Byte();
    if (fields.Overrun()) return false;
    if (!AtSenate(slot) || (which != 1 && which != 2)) return true;
    const bool gates = which == 1;
    const int count = gates ? kGates : kStatues;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xB3);
    e.AddByte(which, false).AddByte(1, false);
    e.AddZeros(3, false);
    AddDword(e, static_cast<uint32_t>(count));
    for (int n = 1; n <= count; ++n) {
        const int32_t life = gates ? kGateLife : kStatueLife;
        for (int32_t v : {gates ? kGateKind : kStatueKind, n, 0, 0, life, life}) AddDword(e, static_cast<uint32_t>(v));
        e.AddZeros(2, false);
        e.AddByte(1, false).AddByte(0, false);
    }
    LogEvent("castle: %s reads the %s", DevPlayerName(slot).c_str(), gates ? "gates" : "statues");
    SendToDevPlayer(slot, e);
    return true;
}

// No fields: both rates and the treasury, the treasury high byte first.
bool OnCastleSenateInfo(int slot, PacketReader&) {
    if (!AtSenate(slot)) return true;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xB2);
    e.AddByte(0x08, false).AddByte(1, false).AddByte(0, false).AddByte(0, false);
    for (int shift = 56; shift >= 0; shift -= 8) e.AddByte(static_cast<uint8_t>(kTreasury >> shift), false);
    LogEvent("castle: %s reads the rates and the treasury", DevPlayerName(slot).c_str());
    SendToDevPlayer(slot, e);
    return true;
}
