// The owner's weapon drawn as an effect: still (type 301) or raised and turning (type 291).
#pragma once

struct OBJECT;

// Drawn while its life is above 10 and it has not hit; needs an owner.
void RenderEffectItemModel(OBJECT* effect);
// Drawn every frame, 100 higher, on its side and spinning ever faster; needs an owner.
void RenderEffectItemModelRaised(OBJECT* effect);
