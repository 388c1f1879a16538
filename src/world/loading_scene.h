// The loading picture between character selection and the game (least form: the four tiles drawn
// straight from their textures).
#pragma once

constexpr int LOADING_SCENE_FIRST_TEXTURE = 31117;

class CLoadingScene {
public:
    CLoadingScene() = default;
    virtual ~CLoadingScene() = default;
    // Takes the window's size from the input object: the 800 x 600 picture is scaled to it.
    void Create();
    // Draws the four tiles in order; the caller has set up the 2D projection.
    void Render();

private:
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
};
