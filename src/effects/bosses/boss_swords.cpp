// The boss swords' types by sub-type: the hero's trails cleared at every creation, then the flight,
// the rising strike or the sword shown in the hand.
#include "effects/bosses/boss_swords.h"

#include "characters/character_table.h"
#include "data/object_records.h"
#include "effects/bosses/boss_sword_flights.h"
#include "effects/bosses/boss_sword_returns.h"
#include "effects/bosses/boss_sword_rising_strike.h"
#include "effects/effect_types.h"
#include "effects/skills/swing_trails.h"

namespace {

constexpr int kBoomerang = 552;

// The set-up and tick of the sub-type; null for one that keeps the creator's defaults.
struct SwordSteps {
    void (*create)(OBJECT*);
    void (*update)(OBJECT*);
};

const SwordSteps* StepsOf(const OBJECT* o) {
    static const SwordSteps kFlight{CreateSwordFlight, UpdateSwordFlight};
    static const SwordSteps kStrike{CreateRisingStrike, UpdateRisingStrike};
    static const SwordSteps kInHand{CreateSwordReturn, UpdateSwordReturn};
    if (o->Type == kBoomerang || o->Skin == 1) return &kFlight;
    if (o->Skin == 3) return &kStrike;
    if (o->Skin == 0 || o->Skin == 11 || o->Skin == 12 || o->Skin == 20) return &kInHand;
    return nullptr;
}

void CreateBossSword(OBJECT* o) {
    if (o->Type != kBoomerang && g_pHero) RemoveObjectSwingTrailsOf(&g_pHero->Object);
    if (const SwordSteps* steps = StepsOf(o)) steps->create(o);
}

bool UpdateBossSword(OBJECT* o, int, const EffectTickLights&) {
    if (const SwordSteps* steps = StepsOf(o)) steps->update(o);
    return true;
}

}  // namespace

void RegisterBossSwords() {
    for (int type : {542, 543, 544, 545, 546, 551, kBoomerang})
        RegisterEffectTypeBody(type, CreateBossSword, UpdateBossSword);
}
