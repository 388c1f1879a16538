// The item model passes of wings, capes, seeds and spheres: glow and chrome passes, the flip-book
// wing, sparkle sprites at the bones of the great wings and the colours of seeds and spheres.
#pragma once

#include "characters/passes/item_pass_dispatch.h"
#include "characters/model_pass_draw.h"

// Draws of the flip-book wing; u steps by a quarter every four draws.
extern int g_FlipbookCounter;

// True when the rule is a wing rule and its passes were drawn.
bool RenderWingModelPasses(const modelpass::ModelPassDraw& d, ItemModelRule rule, int model, float alpha, int flags);
