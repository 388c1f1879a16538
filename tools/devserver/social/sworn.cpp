// The dev server's Sworn factions: the faction an operator gave each hero in the world, the answer
// C1 F8 07 with the hero's faction, ranking, grade, contribution and the points to the next grade, the
// sworn hero as those who see it are shown it, and the reward a faction's dialogue is asked for.
#include "devserver/social/sworn.h"

#include <cstdint>

#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/items/shop_requests.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/npc_dialogues.h"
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

// C2 F8 05 with the hero's one entry of 16 bytes: [faction] at 0, [key, high first] at 1, [grade] at 8,
// [mark] at 12; to the hero and to everyone who sees it.
void ShowSworn(int slot) {
    const uint8_t faction = FactionOf(slot);
    CStreamPacketEngine e;
    e.Init(0xC2, 0xF8);
    e.AddByte(0x05, false).AddByte(1, false);
    e.AddByte(faction, false).AddWordBE(DevPlayerKey(slot), false).AddZeros(5, false);
    e.AddByte(faction ? kFirstGrade : 0, false).AddZeros(3, false);
    e.AddByte(0, false).AddZeros(3, false);  // no mark: the dev server gives none
    int shown = 0;
    for (int other = 0; other < DEV_MAX_SLOTS; ++other) {
        if (other != slot && !DevPlayerSees(other, slot)) continue;
        SendToDevPlayer(other, e);
        ++shown;
    }
    LogEvent("sworn: %s shown as faction %d to %d players", DevPlayerName(slot).c_str(), faction, shown);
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
        ShowSworn(slot);
        return true;
    }
    LogEvent("sworn: no %s in the world to swear", name.c_str());
    return false;
}

int DevSwornFaction(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS && DevPlayerInWorld(slot) ? FactionOf(slot) : 0; }

void ForgetDevSworn(int slot) {
    if (slot >= 0 && slot < DEV_MAX_SLOTS) s_Sworn[slot] = Sworn();
}

void ResetDevSworn() {
    for (Sworn& s : s_Sworn) s = Sworn();
}

bool OnSwornRanking(int slot, PacketReader&) {
    if (slot < 0 || slot >= DEV_MAX_SLOTS || !DevPlayerInWorld(slot)) return false;
    LogEvent("sworn: the ranking of %s, faction %d", DevPlayerName(slot).c_str(), FactionOf(slot));
    SendFigures(slot);
    return true;
}

// [faction]: answered C1 F8 0A [result]. A reward is earned by contribution, which the dev server never
// counts: a hero sworn to the faction named has none yet (1), another is not of it (5); a claim away
// from a dialogue NPC or for no faction is refused (6).
bool OnSwornReward(int slot, PacketReader& fields) {
    const uint8_t faction = fields.Byte();
    if (fields.Overrun() || slot < 0 || slot >= DEV_MAX_SLOTS) return false;
    constexpr uint8_t kNotEarned = 1, kNotOfFaction = 5, kRefused = 6;
    uint8_t result = kNotEarned;
    if (!DevPlayerCanAct(slot) || !IsDevDialogueNpc(DevTalkPartnerType(slot)) || (faction != 1 && faction != 2))
        result = kRefused;
    else if (FactionOf(slot) != faction)
        result = kNotOfFaction;
    LogEvent("sworn: slot %d claims the reward of faction %d: result %d", slot, faction, result);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF8);
    e.AddByte(0x0A, false).AddByte(result, false);
    SendToDevPlayer(slot, e);
    return true;
}
