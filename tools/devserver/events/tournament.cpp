// The dev server's tournament: the master's question, and its yes that takes the hero to the
// tournament's world.
#include "devserver/events/tournament.h"

#include "core/packet_reader.h"
#include "devserver/items/shop_requests.h"
#include "devserver/request_log.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"

void TalkToDevTournamentMaster(int slot) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x77, false);
    SendToDevPlayer(slot, e);
    LogEvent("tournament: %s talks to the master", DevPlayerName(slot).c_str());
}

bool OnTournamentEntry(int slot, PacketReader& fields) {
    const uint8_t answer = fields.Byte();
    if (fields.Overrun()) return false;
    if (answer != 1 || !DevPlayerCanAct(slot) || DevTalkPartnerType(slot) != DEV_TOURNAMENT_MASTER) {
        LogEvent("tournament: entry of slot %d refused: not a yes at the master", slot);
        return true;
    }
    ForgetDevTalk(slot);
    if (!SendDevPlayerToGate(slot, DEV_TOURNAMENT_ARRIVAL)) {
        LogEvent("tournament: %s cannot stand at gate %u", DevPlayerName(slot).c_str(), DEV_TOURNAMENT_ARRIVAL);
        return true;
    }
    LogEvent("tournament: %s enters the tournament's world %d", DevPlayerName(slot).c_str(), DEV_TOURNAMENT_WORLD);
    return true;
}
