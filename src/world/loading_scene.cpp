// The loading picture: two tiles of 400 x 512 above two of 400 x 88, scaled to the window.
#include "world/loading_scene.h"

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/input.h"
#include "core/render_state.h"
#include "platform/gl_api.h"

// Works out how far the window stretches an 800 x 600 picture, then draws the picture as four
// textured quads at that scale. Create stores the two factors and Render only reads them, so it
// must run first and again after a size change; until then both are 1.0.
void CLoadingScene::Create() {
    const CInput& input = CInput::GetInstance();
    m_fScaleX = static_cast<float>(input.GetScreenWidth()) / 800.0f;
    m_fScaleY = static_cast<float>(input.GetScreenHeight()) / 600.0f;
}

void CLoadingScene::Render() {
    EnableTexture2D();
    DisableAlphaBlend();
    gl.Color4f(1, 1, 1, 1);
    for (int i = 0; i < 4; ++i) {
        const float w = 400.0f, h = i < 2 ? 512.0f : 88.0f;
        const float x = (i % 2) * 400.0f, y = i < 2 ? 0.0f : 512.0f;
        BitmapEntry* e = g_GlobalBitmap.GetTexture(LOADING_SCENE_FIRST_TEXTURE + i);
        // Only the part of the texture the tile covers is drawn: 400 units of a 512-wide texture
        // give u = 0.78125. An empty entry gives 0 instead of a division by zero.
        const float u = e->Width > 0 ? w / e->Width : 0.0f, v = e->Height > 0 ? h / e->Height : 0.0f;
        RenderBitmap(LOADING_SCENE_FIRST_TEXTURE + i, x * m_fScaleX, y * m_fScaleY, w * m_fScaleX, h * m_fScaleY,
                     0.0f, 0.0f, u, v, false, false);
    }
}
