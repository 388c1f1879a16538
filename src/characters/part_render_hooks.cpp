// What the part renderers ask of the subsystems above them, with the defaults of unregistered slots.
#include "characters/part_render_hooks.h"

#include "core/hook_slot.h"

namespace {

int FullQuality() { return 4; }
bool NothingRemoved(int, const OBJECT*, int) { return false; }
bool NoParticleRemoved(int) { return false; }

constexpr PartRenderHooks kDefaults = {FullQuality, NothingRemoved, NoParticleRemoved};
PartRenderHooks g_Hooks = kDefaults;

}  // namespace

void RegisterPartRenderHooks(const PartRenderHooks& h) {
    SetHookSlot(g_Hooks.GetRenderLevel, h.GetRenderLevel, kDefaults.GetRenderLevel);
    SetHookSlot(g_Hooks.RemoveEffectsOf, h.RemoveEffectsOf, kDefaults.RemoveEffectsOf);
    SetHookSlot(g_Hooks.RemoveParticleOfType, h.RemoveParticleOfType, kDefaults.RemoveParticleOfType);
}

const PartRenderHooks& GetPartRenderHooks() { return g_Hooks; }
