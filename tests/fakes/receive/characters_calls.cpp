// The receive handlers' definitions of the character code's upward calls, for programs that do not link them.
#include "fakes/receive/characters_calls.h"

#include "characters/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

uint16_t g_HeroEffectTimers[3] = {};

namespace {
const ResetHook s_Reset([] {
    for (uint16_t& t : g_HeroEffectTimers) t = 0;
});
}  // namespace

}  // namespace fakes

uint16_t* HeroEffectTimers() { return fakes::g_HeroEffectTimers; }
