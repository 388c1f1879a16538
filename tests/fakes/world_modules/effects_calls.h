// The world modules as the effect code's upward calls meet them in a program that does not link them.
#pragma once

struct Particle;

namespace fakes {

// What CreateModuleAmbientParticle does with a free weather slot; null (before each test) declines it.
extern bool (*g_ModuleCreatesAmbientParticle)(Particle* particle);

}  // namespace fakes
