// The loading picture: four sprites in the virtual 800 x 600 screen, scaled to the window.
#include "ui/login/loading_scene.h"

#include "core/input.h"

// Builds the picture from a two by two grid of sprites and draws them. Create must run before
// Render and fixes the scale from the window's size at that moment.
void CLoadingScene::Create() {
    const CInput& input = CInput::GetInstance();
    const float sx = static_cast<float>(input.GetScreenWidth()) / 800.0f;
    const float sy = static_cast<float>(input.GetScreenHeight()) / 600.0f;
    for (int i = 0; i < 4; ++i) {
        m_Sprites[i].Create(400, i < 2 ? 512 : 88, LOADING_SCENE_FIRST_TEXTURE + i, 0, nullptr, 0, 0, false, 0, sx, sy);
        m_Sprites[i].Show(true);
    }
    // Each call names just the axes to move; sprite 0 needs none.
    m_Sprites[1].SetPosition(400, 0, SPRITE_X);
    m_Sprites[2].SetPosition(0, 512, SPRITE_Y);
    m_Sprites[3].SetPosition(400, 512, SPRITE_XY);
}

void CLoadingScene::Render() {
    for (CSprite& s : m_Sprites) s.Render();
}
