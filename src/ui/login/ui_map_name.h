// The banner that shows the world's name on entering it (least form: its reset state).
#pragma once
#include <cstdint>

class CUIMapName {
public:
    virtual ~CUIMapName() = default;
    // Nothing shown, start time now, alpha 1.
    void Init();
    bool IsShowing() const { return m_bShowing; }
    uint32_t GetStartTime() const { return m_dwStartTime; }
    float GetAlpha() const { return m_fAlpha; }

private:
    bool m_bShowing = false;
    uint32_t m_dwStartTime = 0;
    float m_fAlpha = 1.0f;
};

extern CUIMapName* g_pUIMapName;
