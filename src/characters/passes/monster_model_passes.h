// The object mesh passes of monster models: glowing and scrolling layers, looks by the caller's extra
// value, death bursts, and the cloth cape of type 778.
#pragma once

struct OBJECT;
class BmdModel;

// The types drawn before the world hooks (no closing passes follow). True when the type is one of
// them and was drawn.
bool RenderMonsterPassesBeforeHooks(OBJECT* object, BmdModel* model);
// The types drawn after the world hooks, before the closing passes. True when drawn.
bool RenderMonsterPassesAfterHooks(OBJECT* object, BmdModel* model, int extra);
// The closing pass of type 647, after the buff passes.
void RenderMonsterClosingPasses(OBJECT* object, BmdModel* model);
