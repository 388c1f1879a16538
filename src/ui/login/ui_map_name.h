// The banner that shows the world's name on entering it (least form: its reset state and its start).
#pragma once
#include <cstdint>

class CUIMapName {
public:
    virtual ~CUIMapName() = default;
    // Nothing shown, start time now, alpha 1.
    void Init();
    // Starts the banner of the current world; not in world 40 and not again for the world it shows.
    void ShowMapName();
    int GetShownWorld() const { return m_iShownWorld; }
    bool IsShowing() const { return m_bShowing; }
    uint32_t GetStartTime() const { return m_dwStartTime; }
    float GetAlpha() const { return m_fAlpha; }

private:
    bool m_bShowing = false;
    uint32_t m_dwStartTime = 0;
    float m_fAlpha = 1.0f;
    int m_iShownWorld = -1;
};

extern CUIMapName* g_pUIMapName;
