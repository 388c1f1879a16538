// The receive handlers as the character code's upward calls meet them in a program that does not link them.
#pragma once
#include <cstdint>

namespace fakes {

// The counters HeroEffectTimers answers (zeros before each test).
extern uint16_t g_HeroEffectTimers[3];

}  // namespace fakes
