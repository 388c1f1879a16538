// The weather slots that the character and effect code still ask through a table.
#include "world/world_hook_table.h"

#include "core/hook_slot.h"

namespace {

// Stands in for a weather hook nobody registered: false tells the caller that the particle was not
// handled.
bool DeclineParticle(Particle*) { return false; }

// The initialisers go by position, so a field added to either struct needs its default added here
// in the same place.
constexpr WorldModuleHooks kNoModules = {DeclineParticle};
constexpr WorldBehaviourHooks kNoBehaviours = {DeclineParticle, DeclineParticle};

WorldModuleHooks s_Modules = kNoModules;
WorldBehaviourHooks s_Behaviours = kNoBehaviours;

}  // namespace

void SetWorldModuleHooks(const WorldModuleHooks& h) {
    const WorldModuleHooks& d = kNoModules;
    WorldModuleHooks& m = s_Modules;
    SetHookSlot(m.CreateAmbientParticle, h.CreateAmbientParticle, d.CreateAmbientParticle);
}

void SetWorldBehaviourHooks(const WorldBehaviourHooks& h) {
    const WorldBehaviourHooks& d = kNoBehaviours;
    WorldBehaviourHooks& b = s_Behaviours;
    SetHookSlot(b.CreateAmbientParticle, h.CreateAmbientParticle, d.CreateAmbientParticle);
    SetHookSlot(b.MoveAmbientParticle, h.MoveAmbientParticle, d.MoveAmbientParticle);
}

// The reference is to the live table, so a caller that keeps it also sees hooks registered later.
const WorldModuleHooks& WorldModules() { return s_Modules; }
const WorldBehaviourHooks& WorldBehaviours() { return s_Behaviours; }
