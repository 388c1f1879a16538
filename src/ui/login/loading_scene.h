// The loading picture shown once while the client goes from character selection into the game: four
// tiles of an 800 x 600 picture (the world's loading screen, built of the window family's sprites).
#pragma once

#include "ui/login/sprite.h"

constexpr int LOADING_SCENE_FIRST_TEXTURE = 31117;

class CLoadingScene {
public:
    CLoadingScene() = default;
    virtual ~CLoadingScene() = default;

    // The four sprites over textures 31117 to 31120 (loaded before), scaled by the window's size
    // over 800 x 600: two of 400 x 512 above two of 400 x 88.
    void Create();
    // Sprites 0 to 3 in order; the caller has set up the 2D projection.
    void Render();
    const CSprite& GetSprite(int i) const { return m_Sprites[i]; }

private:
    CSprite m_Sprites[4];
};
