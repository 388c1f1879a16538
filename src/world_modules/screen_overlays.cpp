// The full-screen world layers.
#include "world_modules/screen_overlays.h"

#include "world/upcalls.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/timer.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "world_behaviours/screen_layers.h"
#include "world_modules/world_modules.h"

bool g_bZozAvuzOverlayRequest = false;

namespace {

// The fog of the swamp, the ZozAvuz fortress and the siege: a wide blended layer, a fine one added.
void RenderBlendedFog(float r, float g, float b) {
    const float t = ScreenLayerTime();
    EnableAlphaBlend(true);
    gl.Color3f(r, g, b);
    RenderScreenLayer(SCREEN_LAYER_WIDE, t * 0.0005f, 0.0f, 3.0f, 2.0f);
    EnableAdditiveBlend();
    RenderScreenLayer(SCREEN_LAYER_FINE, t * 0.0002f, 0.0f, 0.3f, 0.3f);
}

}  // namespace

namespace ZozAvuz34 {
void DrawScreenWeather() { RenderBlendedFog(0.4f, 0.4f, 0.45f); }
}  // namespace ZozAvuz34

namespace GMSwampOfQuiet {
void DrawScreenWeather() {
    if (g_MapManager.WorldActive == 56) RenderBlendedFog(0.4f, 0.4f, 0.45f);
}
}  // namespace GMSwampOfQuiet

namespace CastleSiegeWorld {
void DrawScreenWeather() {
    if (g_MapManager.WorldActive == 30 && IsCastleSiegeInProgress()) RenderBlendedFog(0.3f, 0.3f, 0.25f);
}

}  // namespace CastleSiegeWorld
