// The world modules' definitions of the effect code's upward calls, for programs that do not link them.
#include "fakes/world_modules/effects_calls.h"

#include "effects/upcalls.h"
#include "fakes/fake_calls.h"

#include <string>

namespace fakes {

// Lets a test plug its own functions into the effect code's calls through two pointers; while one
// is null, its call answers false. The castle calls are also recorded, but the ambient particle
// call leaves no record, so a test sees it only through its own function.
bool (*g_ModuleCreatesAmbientParticle)(Particle*) = nullptr;
bool (*g_BlockObjectsHit)(OBJECT*, bool) = nullptr;

namespace {
const ResetHook s_Reset([] {
    g_ModuleCreatesAmbientParticle = nullptr;
    g_BlockObjectsHit = nullptr;
});
}  // namespace

}  // namespace fakes

bool CreateModuleAmbientParticle(Particle* particle) {
    return fakes::g_ModuleCreatesAmbientParticle && fakes::g_ModuleCreatesAmbientParticle(particle);
}

namespace CastleSiegeWorld {
// Radius and height are cut to whole numbers in the record (150.9 reads "150") and aren't passed
// on: the plugged function sees only the effect and touchOnly.
bool HitObjectsInBlock(OBJECT* effect, float radius, float height, bool touchOnly) {
    fakes::Record("HitObjectsInBlock", std::to_string(static_cast<int>(radius)) + " " +
                                        std::to_string(static_cast<int>(height)) + (touchOnly ? " touch" : " flight"));
    return fakes::g_BlockObjectsHit && fakes::g_BlockObjectsHit(effect, touchOnly);
}
void ApplySkillToHero(const float*, float radius, int action) {
    fakes::Record("ApplySkillToHero", std::to_string(static_cast<int>(radius)) + " " + std::to_string(action));
}
void SetActionInRange(const float*, float radius, int action) {
    fakes::Record("SetActionInRange", std::to_string(static_cast<int>(radius)) + " " + std::to_string(action));
}
}  // namespace CastleSiegeWorld
