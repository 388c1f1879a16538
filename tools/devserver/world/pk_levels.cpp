// The dev server's player killers: the blows at other players outside a duel or a war, the PK level a
// kill raises and its fall over time (C1 F3 08 to the killer and those who see it).
#include "devserver/world/pk_levels.h"

#include <algorithm>
#include <string>

#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/movement.h"
#include "devserver/world/world.h"

namespace {

constexpr int MAX_SLOTS = DEV_MAX_SLOTS;
// Blows an assault takes to kill: each takes this share of the struck one's maximum life.
constexpr uint32_t BLOWS_TO_KILL = 3;

struct PkState {
    int level = 0;
    uint32_t changedAt = 0;
};

PkState s_Pk[MAX_SLOTS];

bool IsSlot(int slot) { return slot >= 0 && slot < MAX_SLOTS; }

// C1 F3 08 [key, high byte first][level] to the hero and everyone who sees it.
void SetLevel(int slot, int level, uint32_t nowMs) {
    s_Pk[slot].level = level;
    s_Pk[slot].changedAt = nowMs;
    LogEvent("pk: %s has PK level %d", DevPlayerName(slot).c_str(), level);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x08, false).AddWordBE(DevPlayerKey(slot), false).AddByte(static_cast<uint8_t>(level), false);
    SendToDevPlayerAndViewers(slot, e);
}

bool OnSafeTile(const DevPlayerState& s) { return IsSafeTile(s.world, s.x, s.y); }

}  // namespace

void ForgetDevPkLevel(int slot) {
    if (IsSlot(slot)) s_Pk[slot] = PkState();
}

int DevPkLevel(int slot) { return IsSlot(slot) ? s_Pk[slot].level : 0; }

bool DevPlayerAssault(int slot, uint16_t key) {
    const int target = DevPlayerSlotOfKey(key);
    if (!IsSlot(slot) || target < 0) return false;
    DevPlayerState me, them;
    if (target == slot || !DevPlayerStateOf(slot, &me) || !DevPlayerStateOf(target, &them) ||
        !DevPlayerCanBeStruck(target) || !DevPlayerSees(slot, target) || OnSafeTile(me) || OnSafeTile(them)) {
        LogEvent("pk: a blow of slot %d at key %04X: refused", slot, key);
        return true;
    }
    const uint32_t damage = (them.maxLife + BLOWS_TO_KILL - 1) / BLOWS_TO_KILL;
    LogEvent("pk: %s strikes %s for %u", DevPlayerName(slot).c_str(), DevPlayerName(target).c_str(), damage);
    const std::string victim = DevPlayerName(target);
    StrikeDevPlayer(target, me.key, static_cast<int>(damage));
    if (DevPlayerCanBeStruck(target)) return true;
    LogEvent("pk: %s kills %s", DevPlayerName(slot).c_str(), victim.c_str());
    const int level = s_Pk[slot].level;
    SetLevel(slot, level < DEV_PK_MURDERER ? DEV_PK_MURDERER : std::min(DEV_PK_MOST, level + 1), DevWorldNowMs());
    return true;
}

void TickDevPkLevels(uint32_t nowMs) {
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        const PkState& s = s_Pk[slot];
        if (s.level <= DEV_PK_CLEAN || nowMs - s.changedAt < DEV_PK_FALL_MS) continue;
        if (!DevPlayerInWorld(slot)) {
            ForgetDevPkLevel(slot);
            continue;
        }
        SetLevel(slot, s.level == DEV_PK_MURDERER ? DEV_PK_CLEAN : s.level - 1, nowMs);
    }
}
