// A horizontal bar whose tiled width shows a value against a maximum, over an optional background.
#pragma once
#include <memory>

#include "ui/login/sprite.h"

// The bar's place and full extent relative to the gauge's position.
struct GaugeRect {
    int left;
    int top;
    int right;
    int bottom;
};

class CGaugeBar {
public:
    CGaugeBar() = default;
    virtual ~CGaugeBar() { Release(); }
    CGaugeBar(const CGaugeBar&) = delete;
    CGaugeBar& operator=(const CGaugeBar&) = delete;

    // Without a bar rectangle the bar fills (0, 0, width, height). A background texture id of 0 or
    // above makes a background sprite; else a positive size is kept as the background's extent.
    void Create(int width, int height, int textureId, const GaugeRect* barRect = nullptr, int backWidth = 0,
                int backHeight = 0, int backTextureId = -1, bool leftAnchored = true, float scaleX = 1.0f,
                float scaleY = 1.0f);
    void Release();
    void SetPosition(int x, int y);
    // A maximum of 0 counts as 1; the value is held to the maximum.
    void SetValue(unsigned value, unsigned maximum);
    void Show(bool show);
    void Render() const;
    bool IsShow() const { return m_Bar.IsShow(); }
    int GetWidth() const;
    int GetHeight() const;
    bool CursorIn() const;
    void SetAlpha(uint8_t alpha);
    void SetColor(uint8_t red, uint8_t green, uint8_t blue) { m_Bar.SetColor(red, green, blue); }
    const CSprite& GetBar() const { return m_Bar; }

private:
    struct BackSize {
        int width, height;
    };

    CSprite m_Bar;
    GaugeRect m_BarRect = {0, 0, 0, 0};
    std::unique_ptr<CSprite> m_pBack;
    std::unique_ptr<BackSize> m_pBackSize;
    int m_iX = 0, m_iY = 0;
};
