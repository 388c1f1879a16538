// The full-screen layers that world code lays over the world part of the screen.
#include "world_behaviours/screen_layers.h"

#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "platform/gl_api.h"
#include "world_behaviours/behaviour_music.h"

// Wrapped so the texture offsets stay small.
float ScreenLayerTime() { return static_cast<float>(static_cast<long long>(g_fWorldTime) % 100000); }

void RenderScreenLayer(int texture, float u, float v, float uWidth, float vHeight) {
    RenderBitmapAlpha(texture, 0.0f, 0.0f, 640.0f, 435.0f, u, v, uWidth, vHeight);
}

namespace VORN4A {
void CGM_Rezedaz::DrawFogLayer() {
    const float t = ScreenLayerTime();
    EnableAdditiveBlend();
    gl.Color3f(0.4f, 0.4f, 0.45f);
    RenderScreenLayer(SCREEN_LAYER_WIDE, t * 0.0006f, -t * 0.0006f, 3.0f, 2.0f);
    RenderScreenLayer(SCREEN_LAYER_FINE, t * 0.0001f, 0.0f, 0.3f, 0.3f);
}
}  // namespace VORN4A
