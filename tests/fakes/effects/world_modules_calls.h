// The effects as the world modules' weather calls meet them in a test program that does not link them.
#pragma once

namespace fakes {
// What ZozAvuzWeatherKind answers (0 before each test).
extern int g_iZozAvuzWeatherKind;
}  // namespace fakes
