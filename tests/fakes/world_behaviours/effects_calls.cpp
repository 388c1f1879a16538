// The world behaviours' definitions of the effect code's upward calls, for programs that do not link them.
#include "fakes/world_behaviours/effects_calls.h"

#include "effects/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

bool (*g_BehaviourCreatesAmbientParticle)(Particle*) = nullptr;
bool (*g_BehaviourMovesAmbientParticle)(Particle*) = nullptr;

namespace {
const ResetHook s_Reset([] {
    g_BehaviourCreatesAmbientParticle = nullptr;
    g_BehaviourMovesAmbientParticle = nullptr;
});
}  // namespace

}  // namespace fakes

bool CreateBehaviourAmbientParticle(Particle* particle) {
    return fakes::g_BehaviourCreatesAmbientParticle && fakes::g_BehaviourCreatesAmbientParticle(particle);
}

bool MoveBehaviourAmbientParticle(Particle* particle) {
    return fakes::g_BehaviourMovesAmbientParticle && fakes::g_BehaviourMovesAmbientParticle(particle);
}
