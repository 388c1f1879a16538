// The registered calls of the model-specific passes, with defaults that do nothing.
#include "characters/model_pass_hooks.h"

#include "core/hook_slot.h"

namespace {

void NoSwingPoint(const void*, const float*, const float*, const float*, int, bool, int, int) {}
void NoLight(int, int, float, float, float, float, float*) {}

// The fallback for each field of a registration, and the set in force before the first one.
constexpr ModelPassHooks kDefaults = {NoSwingPoint, NoLight};
// Starts filled, so a hook called before registration does nothing instead of jumping through
// null.
ModelPassHooks s_Hooks = kDefaults;

}  // namespace

void RegisterModelPassHooks(const ModelPassHooks& h) {
    SetHookSlot(s_Hooks.AddObjectSwingPoint, h.AddObjectSwingPoint, kDefaults.AddObjectSwingPoint);
    SetHookSlot(s_Hooks.RenderPulsingLight, h.RenderPulsingLight, kDefaults.RenderPulsingLight);
}

// The reference is to the live set, so a later registration shows through it.
const ModelPassHooks& GetModelPassHooks() { return s_Hooks; }
