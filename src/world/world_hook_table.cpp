// The per-world hooks that the world passes ask: the world modules first, then the world behaviours.
#include "world/world_hook_table.h"

#include "core/hook_slot.h"

namespace {

bool DeclineObject(OBJECT*) { return false; }
bool DeclineDraw(OBJECT*, BmdModel*) { return false; }
void SkipDraw(OBJECT*, BmdModel*) {}
bool DeclineAmbience(int&, int&) { return false; }
bool DeclineObjectAmbience(OBJECT*, int&, int&) { return false; }
void Skip() {}
int NoOccupation() { return 0; }
bool No() { return false; }
void SkipTile(int, int) {}
void SkipObject(OBJECT*) {}
void SkipPath(const char*) {}
float NoPitch(float) { return 0.0f; }
float NoHeight(float, float) { return 0.0f; }
bool DeclineParticle(Particle*) { return false; }
int DeclineCreature(OBJECT*) { return 0; }
void SkipWaterEffect(int, float, float, float, float, const float*, float, float, float) {}

constexpr WorldModuleHooks kNoModules = {DeclineObject,   DeclineObject,         DeclineDraw, SkipDraw,
                                         DeclineAmbience, DeclineObjectAmbience, Skip,        Skip,
                                         NoOccupation,    No,                    No,
                                         Skip,            NoHeight,              DeclineParticle,
                                         DeclineCreature, SkipObject,           SkipWaterEffect};
constexpr WorldBehaviourHooks kNoBehaviours = {DeclineObject, DeclineObject, DeclineDraw, SkipDraw,
                                               SkipTile,      SkipObject,    Skip,        Skip,
                                               SkipPath,      NoPitch,       No,
                                               DeclineParticle, DeclineParticle};

WorldModuleHooks s_Modules = kNoModules;
WorldBehaviourHooks s_Behaviours = kNoBehaviours;

}  // namespace

void SetWorldModuleHooks(const WorldModuleHooks& h) {
    const WorldModuleHooks& d = kNoModules;
    WorldModuleHooks& m = s_Modules;
    SetHookSlot(m.SetupWorldObject, h.SetupWorldObject, d.SetupWorldObject);
    SetHookSlot(m.TickWorldObject, h.TickWorldObject, d.TickWorldObject);
    SetHookSlot(m.DrawWorldObjectEffects, h.DrawWorldObjectEffects, d.DrawWorldObjectEffects);
    SetHookSlot(m.DrawWorldObjectOverlay, h.DrawWorldObjectOverlay, d.DrawWorldObjectOverlay);
    SetHookSlot(m.UpdateAmbientEffect, h.UpdateAmbientEffect, d.UpdateAmbientEffect);
    SetHookSlot(m.ObjectAmbientEffect, h.ObjectAmbientEffect, d.ObjectAmbientEffect);
    SetHookSlot(m.ClearWorldState, h.ClearWorldState, d.ClearWorldState);
    SetHookSlot(m.LoadWorld, h.LoadWorld, d.LoadWorld);
    SetHookSlot(m.GetOccupationState, h.GetOccupationState, d.GetOccupationState);
    SetHookSlot(m.IsCastleSiegeInProgress, h.IsCastleSiegeInProgress, d.IsCastleSiegeInProgress);
    SetHookSlot(m.CreateWaterSurface, h.CreateWaterSurface, d.CreateWaterSurface);
    SetHookSlot(m.LoadEntranceNpcModel, h.LoadEntranceNpcModel, d.LoadEntranceNpcModel);
    SetHookSlot(m.GetWaterHeight, h.GetWaterHeight, d.GetWaterHeight);
    SetHookSlot(m.CreateAmbientParticle, h.CreateAmbientParticle, d.CreateAmbientParticle);
    SetHookSlot(m.CreateBoid, h.CreateBoid, d.CreateBoid);
    SetHookSlot(m.MoveBoid, h.MoveBoid, d.MoveBoid);
    SetHookSlot(m.RenderWaterEffect, h.RenderWaterEffect, d.RenderWaterEffect);
}

void SetWorldBehaviourHooks(const WorldBehaviourHooks& h) {
    const WorldBehaviourHooks& d = kNoBehaviours;
    WorldBehaviourHooks& b = s_Behaviours;
    SetHookSlot(b.SetupWorldObject, h.SetupWorldObject, d.SetupWorldObject);
    SetHookSlot(b.TickWorldObject, h.TickWorldObject, d.TickWorldObject);
    SetHookSlot(b.DrawWorldObjectEffects, h.DrawWorldObjectEffects, d.DrawWorldObjectEffects);
    SetHookSlot(b.DrawWorldObjectOverlay, h.DrawWorldObjectOverlay, d.DrawWorldObjectOverlay);
    SetHookSlot(b.CreateRandomEffect, h.CreateRandomEffect, d.CreateRandomEffect);
    SetHookSlot(b.UpdateGateSwing, h.UpdateGateSwing, d.UpdateGateSwing);
    SetHookSlot(b.ResetDirection, h.ResetDirection, d.ResetDirection);
    SetHookSlot(b.ClearZedivezDirection, h.ClearZedivezDirection, d.ClearZedivezDirection);
    SetHookSlot(b.LoadCameraTour, h.LoadCameraTour, d.LoadCameraTour);
    SetHookSlot(b.AdjustCameraTourDistance, h.AdjustCameraTourDistance, d.AdjustCameraTourDistance);
    SetHookSlot(b.IsZedivezEarlyState, h.IsZedivezEarlyState, d.IsZedivezEarlyState);
    SetHookSlot(b.CreateAmbientParticle, h.CreateAmbientParticle, d.CreateAmbientParticle);
    SetHookSlot(b.MoveAmbientParticle, h.MoveAmbientParticle, d.MoveAmbientParticle);
}

const WorldModuleHooks& WorldModules() { return s_Modules; }
const WorldBehaviourHooks& WorldBehaviours() { return s_Behaviours; }
