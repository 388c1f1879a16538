// The effects' definitions of the world modules' weather calls, for programs that do not link them.
#include <string>

#include "fakes/effects/world_modules_calls.h"
#include "fakes/fake_calls.h"
#include "world_modules/upcalls.h"

namespace fakes {
int g_iZozAvuzWeatherKind = 0;
namespace {
const ResetHook s_Reset([] { g_iZozAvuzWeatherKind = 0; });
}  // namespace
}  // namespace fakes

int ZozAvuzWeatherKind() { return fakes::g_iZozAvuzWeatherKind; }
void RollZozAvuzWeather() { fakes::Record("RollZozAvuzWeather"); }
