// The castle-siege world's pulsing light laid on the terrain, which some NPCs wear at their feet.
#include <cmath>

#include "characters/upcalls.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "world_modules/world_modules.h"
#include "world/terrain_render.h"

namespace CastleSiegeWorld {

// Draws one texture twice on the terrain with opposite time-driven values, so the two layers move
// against each other under a pulse between 0.4 and 1.0; mode 128 subtracts, other modes add. The
// light array is overwritten in place, so callers must not count on their values afterwards.
void RenderPulsingLight(int texture, int mode, float x, float y, float width, float height, float light[3]) {
    const float t = g_fWorldTime;
    const float pulse = std::sin(t * 0.0015f) * 0.3f + 0.7f;
    const bool subtract = mode == 128;
    if (subtract) {
        EnableSubtractBlend();
        light[0] = light[1] = light[2] = pulse;
    } else {
        EnableAdditiveBlend();
        for (int k = 0; k < 3; ++k) light[k] *= pulse;
    }
    RenderTerrainAlphaBitmap(texture, x, y, width, height, light, t * 0.01f, 1.0f, 5.0f);
    // At pulse 0.7 the second subtracting layer gets 0.7 * 0.3 = 0.21.
    if (subtract)
        for (int k = 0; k < 3; ++k) light[k] *= 1.0f - pulse;
    RenderTerrainAlphaBitmap(texture, x, y, width, height, light, -t * 0.01f, 1.0f, 5.0f);
}

}  // namespace CastleSiegeWorld
