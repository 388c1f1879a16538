// The effects' definitions of the world behaviours' upward calls, for programs that do not link them.
#include "fakes/fake_calls.h"
#include "world_behaviours/upcalls.h"

void WanderAmbientParticle(Particle*) { fakes::Record("WanderAmbientParticle"); }
