// What the character effect renderers ask of the subsystems above them, with the defaults of
// unregistered slots.
#include "characters/render_effect_hooks.h"

#include "core/hook_slot.h"

namespace {

// Holds one table of callbacks that starts out filled with do-nothing defaults, so a caller can
// call through a field before anything has registered. Registration works slot by slot, passing
// each default along for a null field, and the getter hands out the live table by reference.
bool NoEffect(int, const OBJECT*, int) { return false; }
void NothingRemoved(int, const OBJECT*, int) {}
void NoTargetEffect(int, OBJECT*) {}
bool HeroFree() { return false; }

// Values are matched by position, so they must follow the field order of RenderEffectHooks; fields
// with the same signature could be swapped without a compile error.
constexpr RenderEffectHooks kDefaults = {NoEffect, NoEffect, NothingRemoved, NoTargetEffect, NoTargetEffect, HeroFree};
RenderEffectHooks g_Hooks = kDefaults;

}  // namespace

void RegisterRenderEffectHooks(const RenderEffectHooks& h) {
    SetHookSlot(g_Hooks.HasEffect, h.HasEffect, kDefaults.HasEffect);
    SetHookSlot(g_Hooks.HasRibbon, h.HasRibbon, kDefaults.HasRibbon);
    SetHookSlot(g_Hooks.RemoveRibbons, h.RemoveRibbons, kDefaults.RemoveRibbons);
    SetHookSlot(g_Hooks.AddSummonTargetEffect, h.AddSummonTargetEffect, kDefaults.AddSummonTargetEffect);
    SetHookSlot(g_Hooks.RemoveSummonTargetEffect, h.RemoveSummonTargetEffect, kDefaults.RemoveSummonTargetEffect);
    SetHookSlot(g_Hooks.IsHeroActionLocked, h.IsHeroActionLocked, kDefaults.IsHeroActionLocked);
}

const RenderEffectHooks& GetRenderEffectHooks() { return g_Hooks; }
