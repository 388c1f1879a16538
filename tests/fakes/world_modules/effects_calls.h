// The world modules as the effect code's upward calls meet them in a program that does not link them.
#pragma once

struct OBJECT;
struct Particle;

namespace fakes {

// What CreateModuleAmbientParticle does with a free weather slot; null (before each test) declines it.
extern bool (*g_ModuleCreatesAmbientParticle)(Particle* particle);
// What the castle's strike test answers a stone (and does to it); null (before each test) strikes nothing.
extern bool (*g_BlockObjectsHit)(OBJECT* effect, bool touchOnly);

}  // namespace fakes
