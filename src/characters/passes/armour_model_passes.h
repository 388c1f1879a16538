// The item model passes of armour pieces: the chrome gleam of some sets, the inventory form of a
// piece drawn alone, the dressed NPC's sparkle and lightning, and the class body pieces.
#pragma once

#include "characters/passes/item_pass_dispatch.h"
#include "characters/model_pass_draw.h"

// True when the rule is an armour rule and its passes were drawn.
bool RenderArmourModelPasses(const modelpass::ModelPassDraw& d, ItemModelRule rule, int model, float alpha, int flags);
