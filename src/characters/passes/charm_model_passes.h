// The item model passes of helpers, rings, charms, jewels, tickets and scrolls: pulsing glow
// textures, second additive passes, meshes chosen by the item level, and a bouncing light.
#pragma once

#include "characters/passes/item_pass_dispatch.h"
#include "characters/model_pass_draw.h"

// The bouncing blend-mesh light of one scroll model and its step per draw.
extern float g_PulseValue;
extern float g_PulseStep;

// True when the rule is a charm rule and its passes were drawn.
bool RenderCharmModelPasses(const modelpass::ModelPassDraw& d, ItemModelRule rule, int model, float alpha, int flags);
