// The object mesh passes of skill and effect models: fixed lights, glowing and scrolling layers,
// drawn before the world hooks for some types and after them for the others.
#pragma once

struct OBJECT;
class BmdModel;

// The types whose passes end the draw before the buff tint and the world hooks. True when drawn.
bool RenderEffectPassesBeforeHooks(OBJECT* object, BmdModel* model);
// The types drawn after the world hooks, before the closing passes. True when drawn.
bool RenderEffectPassesAfterHooks(OBJECT* object, BmdModel* model);
// The types that decorate bones of their pose (sprites, ribbons, a swing trail). True when drawn.
bool RenderEffectBonePasses(OBJECT* object, BmdModel* model);
// The closing passes of the spark and flame types, after the buff passes.
void RenderEffectClosingPasses(OBJECT* object, BmdModel* model);
