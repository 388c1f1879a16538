// The banner that shows the world's name on entering it: its fade and its drawing (the pictures of the
// worlds are not loaded yet: the banner draws only while texture 31254 holds a picture).
#pragma once
#include <cstdint>

constexpr int TEXTURE_MAP_NAME = 31254;

class CUIMapName {
public:
    enum State { HIDDEN = 0, FADING_IN = 1, HOLDING = 2, FADING_OUT = 3 };

    virtual ~CUIMapName() = default;
    // Hidden, no world's picture loaded, last tick now, alpha 1.
    void Init();
    // Starts the banner of the current world at alpha 0.2; world 40 hides it instead.
    void ShowMapName();
    // Advances the fade (a step per drawn frame, the hold in milliseconds) and draws the banner when its
    // picture is loaded.
    void Render();
    int GetShownWorld() const { return m_iShownWorld; }
    bool IsShowing() const { return m_iState != HIDDEN; }
    int GetState() const { return m_iState; }
    float GetAlpha() const { return m_fAlpha; }

private:
    void UpdateFade();

    int m_iState = HIDDEN;
    uint32_t m_dwLastTick = 0;
    uint32_t m_dwHoldTime = 0;
    float m_fAlpha = 1.0f;
    int m_iShownWorld = -1;
};

extern CUIMapName* g_pUIMapName;
