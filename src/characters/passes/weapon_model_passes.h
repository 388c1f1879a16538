// The item model passes of weapons and shields: chrome and glow passes on chosen meshes, scrolling
// textures, the dark bow variant and the arrows of a buffed archer.
#pragma once

#include "characters/passes/item_pass_dispatch.h"
#include "characters/model_pass_draw.h"

// True when the rule is a weapon rule and its passes were drawn.
bool RenderWeaponModelPasses(const modelpass::ModelPassDraw& d, ItemModelRule rule, int model, float alpha, int flags);
