// The dev server's charged skill and the count frame of its level.
#include "devserver/world/skill_charges.h"

#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"

namespace {

// Keeps one charge per slot, started and ended by skill use and raised by the tick. Each reading
// goes through one check that the slot still belongs to the caster and that it can act, so a stale
// charge counts as none even before the tick clears it. The level must be read before the blow's
// skill use is passed in, which ends the charge.
struct Charge {
    bool held = false;
    uint16_t key = 0;  // the caster's, so that a slot taken by another hero holds nothing
    int level = 0;
    uint32_t nextStep = 0;
};

Charge s_Charges[DEV_MAX_SLOTS];

bool Holds(int slot) {
    return slot >= 0 && slot < DEV_MAX_SLOTS && s_Charges[slot].held && DevPlayerCanAct(slot) &&
           DevPlayerKey(slot) == s_Charges[slot].key;
}

// C1 0xBA [key BE][kind][value].
void TellLevel(int slot, const Charge& c) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xBA);
    e.AddWordBE(c.key, false).AddByte(DEV_CHARGE_KIND, false).AddByte(static_cast<uint8_t>(c.level), false);
    SendToDevPlayerAndViewers(slot, e);
}

}  // namespace

void UseDevChargeSkill(int slot, uint16_t skill) {
    if (slot < 0 || slot >= DEV_MAX_SLOTS) return;
    Charge& c = s_Charges[slot];
    if (skill == DEV_CHARGE_START_SKILL) {
        c = Charge{true, DevPlayerKey(slot), 0, DevWorldNowMs() + DEV_CHARGE_STEP_MS};
        LogEvent("charge: slot %d starts a charge", slot);
    } else if (skill == DEV_CHARGE_SKILL && c.held) {
        // Logged before held is cleared, as Holds is false from then on.
        LogEvent("charge: slot %d lets go at level %d", slot, Holds(slot) ? c.level : 0);
        c.held = false;
    }
}

void TickDevSkillCharges(uint32_t nowMs) {
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        Charge& c = s_Charges[slot];
        if (!c.held) continue;
        if (!Holds(slot)) {
            c.held = false;
            continue;
        }
        // The signed difference survives the clock's wrap: a step due at 0xFFFFFFFB is 10 ms past
        // when nowMs is 5.
        if (c.level >= DEV_MOST_CHARGE || static_cast<int32_t>(nowMs - c.nextStep) < 0) continue;
        ++c.level;
        // Counted from this tick, so a late tick raises one level, not several: due at 1000 but
        // ticked at 1400, the next comes at 2400.
        c.nextStep = nowMs + DEV_CHARGE_STEP_MS;
        LogEvent("charge: slot %d charged to level %d", slot, c.level);
        TellLevel(slot, c);
    }
}

int DevSkillCharge(int slot) { return Holds(slot) ? s_Charges[slot].level : -1; }
