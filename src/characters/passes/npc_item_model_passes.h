// The object mesh passes of NPC models and two item models: glowing layers, sprites on their own
// bones, the death burst of type 1107 and the fading death of types 1115 and 1116.
#pragma once

struct OBJECT;
class BmdModel;

// True when the type has passes of its own here and they were drawn (after the world hooks).
bool RenderNpcItemModelPasses(OBJECT* object, BmdModel* model);
// The closing pass of types 1051 and 1052, after the buff passes.
void RenderNpcClosingPasses(OBJECT* object, BmdModel* model);
