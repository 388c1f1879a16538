// A horizontal or vertical slider of the login and character scenes: a one-frame thumb button over a
// gauge or a track, with a value from 0 to a maximum.
#pragma once
#include <cstdint>
#include <memory>

#include "ui/login/button.h"
#include "ui/login/gauge_bar.h"

// Operation flags of a slider in use.
constexpr uint8_t SLIDER_STEP_DOWN = 1;
constexpr uint8_t SLIDER_STEP_UP = 2;
constexpr uint8_t SLIDER_DRAG = 16;

class CSlider {
public:
    CSlider() = default;
    virtual ~CSlider() { Release(); }
    CSlider(const CSlider&) = delete;
    CSlider& operator=(const CSlider&) = delete;

    // With a gauge image the track image becomes the gauge's background; without one a track texture of
    // 0 or above makes a plain track sprite.
    void Create(const SpriteImage& thumbImage, const SpriteImage& trackImage, const SpriteImage* gaugeImage,
                const GaugeRect* gaugeRect, bool vertical);
    void Release();
    void SetPosition(int x, int y);
    void SetMaxValue(int maximum);
    void SetValue(int value);
    int GetValue() const { return m_iValue; }
    int GetMaxValue() const { return m_iMaxValue; }
    uint8_t GetState() const { return m_byOperation; }
    int GetXPos() const { return m_iX; }
    int GetYPos() const { return m_iY; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    void Update(double dt);
    void Show(bool show);
    void Render() const;
    void UpdateThumb();
    void StepDown();
    void StepUp();
    void SetEnable(bool enable);
    bool CursorIn() const;
    const CButton& GetThumb() const { return m_Thumb; }

private:
    float Step() const { return static_cast<float>(m_iTravel) / static_cast<float>(m_iMaxValue); }
    int ThumbStart() const { return m_bVertical ? m_Thumb.GetYPos() : m_Thumb.GetXPos(); }
    void PlaceThumb(int offset);

    bool m_bVertical = false;
    uint8_t m_byOperation = 0;
    int m_iX = 0, m_iY = 0;
    int m_iWidth = 0, m_iHeight = 0;
    int m_iMaxValue = 1;
    int m_iValue = 0;
    int m_iTravel = 0;
    CButton m_Thumb;
    std::unique_ptr<CGaugeBar> m_pGauge;
    std::unique_ptr<CSprite> m_pTrack;
    int m_iGrab = 0;
    int m_iDragBase = 0;
};
