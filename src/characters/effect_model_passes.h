// The object mesh passes of skill and effect models: fixed lights, glowing and scrolling layers,
// drawn before the world hooks for some types and after them for the others.
#pragma once

struct OBJECT;
class BmdModel;

// The types whose passes end the draw before the buff tint and the world hooks. True when drawn.
bool RenderEffectPassesBeforeHooks(OBJECT* object, BmdModel* model);
// The types drawn after the world hooks, before the closing passes. True when drawn.
bool RenderEffectPassesAfterHooks(OBJECT* object, BmdModel* model);
