// The passes of one part draw: the ground shadow, the body with its level glow and buff tints, and
// the excellent and ancient shine.
#pragma once

struct OBJECT;

// The glow level of a part: (level bits / 8) mod 16, 0 with MESH_WAVE in the flags, then the
// model's own level rule and the cap of the effect quality (min(L, 2 × quality + 5) below 4).
int GetPartGlowLevel(int model, int levelBits, int flags, int renderLevel);

// Draws one part model on the object from vertices already transformed: while the object's shadow
// pass is on only its ground shadow, else the model's own passes, the body by level and buffs, then
// the shine. The outline type is taken and not used here.
void RenderPartObjectBody(OBJECT* object, int model, const float light[3], float alpha, int levelBits,
                          int excellent, int ancient, int outlineType, int flags);

// The early Zedivez state: world 39 while the event is none of its later states (no ground shadows).
bool ZedivezEarly();
