// The effects' definitions of the world behaviours' upward calls, for programs that do not link them.
#include <string>

#include "fakes/fake_calls.h"
#include "world_behaviours/upcalls.h"

void WanderAmbientParticle(Particle*) { fakes::Record("WanderAmbientParticle"); }

// Weak: the characters' fakes define it too where both folders are linked without the effects.
__attribute__((weak)) void AddObjectSwingPoint(const void*, const float[3], const float[3], const float[3], int kind,
                                               bool isShort, int key, int life) {
    fakes::Record("AddObjectSwingPoint", "kind " + std::to_string(kind) + " key " + std::to_string(key) +
                                             (isShort ? " short" : " long") + " life " + std::to_string(life));
}
