// The world modules' definitions of the effect code's upward calls, for programs that do not link them.
#include "fakes/world_modules/effects_calls.h"

#include "effects/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

bool (*g_ModuleCreatesAmbientParticle)(Particle*) = nullptr;

namespace {
const ResetHook s_Reset([] { g_ModuleCreatesAmbientParticle = nullptr; });
}  // namespace

}  // namespace fakes

bool CreateModuleAmbientParticle(Particle* particle) {
    return fakes::g_ModuleCreatesAmbientParticle && fakes::g_ModuleCreatesAmbientParticle(particle);
}
