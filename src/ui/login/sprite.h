// The 2D textured rectangle of the older window system (least form: a still sprite without frames).
#pragma once

class CSprite {
public:
    CSprite() = default;
    virtual ~CSprite();
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    // Size in the virtual 800 x 600 screen, texture (negative: a plain coloured quad), the frame
    // animation (frame count 0 and no table: none), offsets, frame option, anchor flags and the two
    // factors every vertex is scaled by when drawn. Texture coordinates come from the texture's
    // registered size, so it must be loaded first. Position (0, 0), full white, not shown.
    void Create(int width, int height, int texture, int frames, const int* frameTable, int offsetX, int offsetY,
                int frameOption, int anchorFlags, float scaleX, float scaleY);
    // Flag 1 sets the left edge to x, flag 2 the top edge to y.
    void SetPosition(int x, int y, int flags);
    void Show(bool visible) { m_bShow = visible; }
    bool IsShown() const { return m_bShow; }
    // One quad at the position times the scale factors, in the current 2D projection.
    void Render();

    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    int GetTexture() const { return m_iTexture; }
    float GetScaleX() const { return m_fScaleX; }
    float GetScaleY() const { return m_fScaleY; }

private:
    float m_fX = 0.0f, m_fY = 0.0f;
    float m_fWidth = 0.0f, m_fHeight = 0.0f;
    float m_fScaleX = 1.0f, m_fScaleY = 1.0f;
    float m_fU = 0.0f, m_fV = 0.0f;  // the share of the padded texture the picture covers
    int m_iTexture = -1;
    int m_iOffsetX = 0, m_iOffsetY = 0;
    int* m_pFrameTable = nullptr;
    int m_iFrames = 0;
    bool m_bShow = false;
};
