// The banner that shows the world's name on entering it: the worlds' pictures, their loading into the
// banner's texture, the fade and the drawing.
#pragma once
#include <cstdint>
#include <map>
#include <string>

constexpr int TEXTURE_MAP_NAME = 31254;
// The pictures are 256 x 128; the banner shows their top-left 166 x 90 pixels.
constexpr int MAP_NAME_PICTURE_WIDTH = 256;
constexpr int MAP_NAME_PICTURE_HEIGHT = 128;
constexpr int MAP_NAME_BANNER_WIDTH = 166;
constexpr int MAP_NAME_BANNER_HEIGHT = 90;

class CUIMapName {
public:
    enum State { HIDDEN = 0, FADING_IN = 1, HOLDING = 2, FADING_OUT = 3 };

    CUIMapName();
    virtual ~CUIMapName() = default;
    // Hidden, no world's picture loaded, last tick now, alpha 1.
    void Reset();
    // Starts the banner of the current world at alpha 0.2 and loads its picture when another world's is
    // loaded; world 40 hides it instead.
    void ShowMapName();
    // Advances the fade (a step per drawn frame, the hold in milliseconds) and draws the banner.
    void Render();
    // The picture of a world under "Data\", empty for a world without one.
    std::string FindImagePath(int world) const;
    const std::map<int, std::string>& GetImageTable() const { return m_mapImagePath; }
    int GetShownWorld() const { return m_iShownWorld; }
    bool IsShowing() const { return m_iState != HIDDEN; }
    int GetState() const { return m_iState; }
    float GetAlpha() const { return m_fAlpha; }

private:
    void InitMapNameTable();
    void UpdateFade();

    std::map<int, std::string> m_mapImagePath;
    int16_t m_iShownWorld = -1;
    int m_iState = HIDDEN;
    uint32_t m_dwLastTick = 0;
    uint32_t m_dwHoldTime = 0;
    float m_fAlpha = 1.0f;
};

extern CUIMapName* g_pUIMapName;
