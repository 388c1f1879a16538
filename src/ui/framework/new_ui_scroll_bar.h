// The vertical scroll bar that list windows own, and the digit-strip number renderer.
#pragma once
#include "ui/framework/new_ui_base.h"

namespace VORN3B {

constexpr int TEXTURE_SCROLLBAR_UP = 31269;
constexpr int TEXTURE_SCROLLBAR_MIDDLE = 31270;
constexpr int TEXTURE_SCROLLBAR_DOWN = 31271;
constexpr int TEXTURE_SCROLL_ON = 31272;
constexpr int TEXTURE_SCROLL_OFF = 31273;
constexpr int TEXTURE_NUMBER_STRIP = 31337;

// Not registered with the window manager: its owner window calls it.
class CNewUIScrollBar : public CNewUIObj {
public:
    ~CNewUIScrollBar() override { Release(); }
    bool Create(int x, int y, int height);
    void Release();
    void SetPos(int x, int y);
    // Clamped to 0..1; the current value and the thumb follow.
    void SetPercent(float position);
    // Not positive: 1. The current value follows at the next SetPercent.
    void SetMaxValue(int maximum) { m_iMaxValue = maximum > 0 ? maximum : 1; }
    float GetPercent() const { return m_fPosition; }
    void SetEnabled(bool enabled) { m_bScrollEnabled = enabled; }

    // True only in the tick the thumb is grabbed; a press on the track jumps the thumb there.
    bool UpdateMouseEvent() override;
    // The thumb follows the cursor while dragged.
    bool Update() override;
    bool UpdateKeyEvent() override { return true; }
    bool Render() override;
    float GetLayerDepth() override { return 4.4f; }

    int GetCurrentValue() const { return m_iCurrentValue; }
    int GetTrackLength() const { return m_iTrackLength; }
    int GetThumbX() const { return m_iThumbX; }
    int GetThumbY() const { return m_iThumbY; }
    bool IsDragging() const { return m_iDragState == 2; }

private:
    int m_iHeight = 0;
    int m_iX = 0, m_iY = 0;
    int m_iThumbHomeX = 0, m_iThumbHomeY = 0;
    int m_iThumbX = 0, m_iThumbY = 0;
    int m_iDragOffset = 0;
    int m_iTrackLength = 1;
    int m_iMiddleSegments = 0, m_iMiddleRest = 0;
    int m_iDragState = 0;
    bool m_bScrollEnabled = false;
    bool m_bTexturesLoaded = false;
    float m_fPosition = 1.0f;
    int m_iCurrentValue = 0;
    int m_iMaxValue = 1;
};

class CNewUIRenderNumber {
public:
    static CNewUIRenderNumber* GetInstance();
    virtual ~CNewUIRenderNumber();
    // The number centred on x with its top at y; the x where a next character would start. Nothing
    // is drawn at a scale of 0.3 or less.
    float RenderNumber(float x, float y, int number, float scale);

private:
    CNewUIRenderNumber();
};

}  // namespace VORN3B

float RenderUINumber(float x, float y, int number, float scale);
