// The dev server's tournament: the master's question, and its yes that takes the hero to the
// tournament's world.
#include "devserver/events/tournament.h"

#include <cstring>

#include "core/packet_reader.h"
#include "devserver/items/shop_requests.h"
#include "devserver/request_log.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"

// Two handlers share one conversation: the talk sends either the question or a refusal, and the
// entry handler accepts a yes only while that talk is still open. The level 10 in this text is
// written out by hand, so it must change together with DEV_TOURNAMENT_LEVEL.
const char DEV_TOURNAMENT_TOO_LOW[] = "The tournament takes heroes from level 10 on.";

namespace {

constexpr size_t kTextBytes = 90;

// Gives 0 when the slot's progress can't be had, which the talk then treats as below the level.
int LevelOf(int slot) {
    int level = 0, points = 0;
    uint64_t experience = 0;
    return DevPlayerProgress(slot, &level, &experience, &points) ? level : 0;
}

}  // namespace

void TalkToDevTournamentMaster(int slot) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    if (LevelOf(slot) < DEV_TOURNAMENT_LEVEL) {
        ForgetDevTalk(slot);
        char text[kTextBytes] = {};
        // At most 89 bytes are copied, so the zeroed buffer keeps a closing 0 however long the
        // text grows.
        std::strncpy(text, DEV_TOURNAMENT_TOO_LOW, kTextBytes - 1);
        e.AddByte(0xE4, false).AddZeros(2, false);
        e.AddData(text, sizeof(text), false);
        SendToDevPlayer(slot, e);
        LogEvent("tournament: %s is below level %d", DevPlayerName(slot).c_str(), DEV_TOURNAMENT_LEVEL);
        return;
    }
    e.AddByte(0x77, false);
    SendToDevPlayer(slot, e);
    LogEvent("tournament: %s talks to the master", DevPlayerName(slot).c_str());
}

bool OnTournamentEntry(int slot, PacketReader& fields) {
    const uint8_t answer = fields.Byte();
    if (fields.Overrun()) return false;
    // The level is not asked again here: a hero too low had its talk forgotten, so the partner
    // check turns it away.
    if (answer != 1 || !DevPlayerCanAct(slot) || DevTalkPartnerType(slot) != DEV_TOURNAMENT_MASTER) {
        LogEvent("tournament: entry of slot %d refused: not a yes at the master", slot);
        return true;
    }
    // Forgotten before the move, so after a failed gate the hero must talk to the master again.
    ForgetDevTalk(slot);
    if (!SendDevPlayerToGate(slot, DEV_TOURNAMENT_ARRIVAL)) {
        LogEvent("tournament: %s cannot stand at gate %u", DevPlayerName(slot).c_str(), DEV_TOURNAMENT_ARRIVAL);
        return true;
    }
    LogEvent("tournament: %s enters the tournament's world %d", DevPlayerName(slot).c_str(), DEV_TOURNAMENT_WORLD);
    return true;
}
