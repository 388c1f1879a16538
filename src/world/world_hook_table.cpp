// The world-module and world-behaviour answers that the character and effect code still asks through a table.
#include "world/world_hook_table.h"

#include "core/hook_slot.h"

namespace {

bool No() { return false; }
bool DeclineParticle(Particle*) { return false; }
void SkipWaterEffect(int, float, float, float, float, const float*, float, float, float) {}

constexpr WorldModuleHooks kNoModules = {No, DeclineParticle, SkipWaterEffect};
constexpr WorldBehaviourHooks kNoBehaviours = {No, DeclineParticle, DeclineParticle};

WorldModuleHooks s_Modules = kNoModules;
WorldBehaviourHooks s_Behaviours = kNoBehaviours;

}  // namespace

void SetWorldModuleHooks(const WorldModuleHooks& h) {
    const WorldModuleHooks& d = kNoModules;
    WorldModuleHooks& m = s_Modules;
    SetHookSlot(m.IsCastleSiegeInProgress, h.IsCastleSiegeInProgress, d.IsCastleSiegeInProgress);
    SetHookSlot(m.CreateAmbientParticle, h.CreateAmbientParticle, d.CreateAmbientParticle);
    SetHookSlot(m.RenderWaterEffect, h.RenderWaterEffect, d.RenderWaterEffect);
}

void SetWorldBehaviourHooks(const WorldBehaviourHooks& h) {
    const WorldBehaviourHooks& d = kNoBehaviours;
    WorldBehaviourHooks& b = s_Behaviours;
    SetHookSlot(b.IsZedivezEarlyState, h.IsZedivezEarlyState, d.IsZedivezEarlyState);
    SetHookSlot(b.CreateAmbientParticle, h.CreateAmbientParticle, d.CreateAmbientParticle);
    SetHookSlot(b.MoveAmbientParticle, h.MoveAmbientParticle, d.MoveAmbientParticle);
}

const WorldModuleHooks& WorldModules() { return s_Modules; }
const WorldBehaviourHooks& WorldBehaviours() { return s_Behaviours; }
