// The world modules' definitions of the upward calls of the character code's model and skill passes,
// for programs that do not link them.
#include "fakes/world_modules/characters_calls_passes.h"

#include <string>

#include "characters/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

std::vector<PulsingLight> g_PulsingLights;
float g_fPulse = 0.5f;

namespace {
const ResetHook s_Reset([] {
    g_PulsingLights.clear();
    g_fPulse = 0.5f;
});
}  // namespace

}  // namespace fakes

void AddWaterRipple(int x, int y, int radius, int strength) {
    fakes::Record("AddWaterRipple", std::to_string(x) + "," + std::to_string(y) + " radius " + std::to_string(radius) +
                                        " strength " + std::to_string(strength));
}

void CastleSiegeWorld::RenderPulsingLight(int texture, int mode, float x, float y, float width, float height,
                                          float light[3]) {
    fakes::Record("RenderPulsingLight", std::to_string(texture) + " mode " + std::to_string(mode));
    fakes::g_PulsingLights.push_back({texture, mode, x, y, width, height, {light[0], light[1], light[2]}});
    if (mode == 64)
        for (int k = 0; k < 3; ++k) light[k] *= fakes::g_fPulse;
}
