// The dev server's Sworn factions: the faction an operator gave each hero in the world, and the answer
// C1 F8 07 with the hero's faction, ranking, grade, contribution and the points to the next grade.
#include "devserver/social/sworn.h"

#include <cstdint>

#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

// A newly sworn hero: the lowest grade, no contribution yet and so no ranking.
constexpr uint8_t kFirstGrade = 1;
constexpr int32_t kFirstGradePoints = 100;

struct Sworn {
    std::string name;  // the hero it was given to: a new entry on the slot is a new hero
    uint8_t faction = 0;
};

Sworn s_Sworn[DEV_MAX_SLOTS];

uint8_t FactionOf(int slot) {
    const Sworn& s = s_Sworn[slot];
    return s.faction && s.name == DevPlayerName(slot) ? s.faction : 0;
}

// C1 F8 07: [faction] at 4, [ranking, 32-bit] at 8, [grade] at 12, [contribution, 32-bit] at 16 and
// [points to the next grade, 32-bit] at 20.
void SendFigures(int slot) {
    const uint8_t faction = FactionOf(slot);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF8);
    e.AddByte(0x07, false);
    e.AddByte(faction, false).AddByte(0, false).AddByte(0, false).AddByte(0, false);
    e.AddDword(0, false);
    e.AddByte(faction ? kFirstGrade : 0, false).AddByte(0, false).AddByte(0, false).AddByte(0, false);
    e.AddDword(0, false);
    e.AddDword(static_cast<uint32_t>(faction ? kFirstGradePoints : -1), false);
    SendToDevPlayer(slot, e);
}

}  // namespace

bool SwearDevHero(const std::string& name, int faction) {
    if (faction < 0 || faction > 2) return false;
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        if (!DevPlayerInWorld(slot) || DevPlayerName(slot) != name) continue;
        s_Sworn[slot].name = name;
        s_Sworn[slot].faction = static_cast<uint8_t>(faction);
        LogEvent("sworn: %s swears to faction %d", name.c_str(), faction);
        SendFigures(slot);
        return true;
    }
    LogEvent("sworn: no %s in the world to swear", name.c_str());
    return false;
}

int DevSwornFaction(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS && DevPlayerInWorld(slot) ? FactionOf(slot) : 0; }

void ResetDevSworn() {
    for (Sworn& s : s_Sworn) s = Sworn();
}

bool OnSwornRanking(int slot, PacketReader&) {
    if (slot < 0 || slot >= DEV_MAX_SLOTS || !DevPlayerInWorld(slot)) return false;
    LogEvent("sworn: the ranking of %s, faction %d", DevPlayerName(slot).c_str(), FactionOf(slot));
    SendFigures(slot);
    return true;
}
