// The world behaviours as the effect code's upward calls meet them in a program that does not link them.
#pragma once

struct Particle;

namespace fakes {

// What the behaviour worlds do with a free and with a live weather slot; null (before each test)
// declines it.
extern bool (*g_BehaviourCreatesAmbientParticle)(Particle* particle);
extern bool (*g_BehaviourMovesAmbientParticle)(Particle* particle);

}  // namespace fakes
