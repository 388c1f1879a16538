// The drawing primitive of the login and character scenes: one textured or plain quad in window pixels.
#pragma once
#include <cstdint>
#include <vector>

// A picture inside a texture: the texture id and the source rectangle in texels.
struct SpriteImage {
    int32_t textureId;
    int32_t srcX;
    int32_t srcY;
    int32_t width;
    int32_t height;
};

// A texel position inside a texture (the top-left corner of an animation frame).
struct SpritePoint {
    int x;
    int y;
};

// Anchor flags: the edge that stays where it is when the sprite is resized.
constexpr int SPRITE_ANCHOR_BOTTOM = 1;
constexpr int SPRITE_ANCHOR_RIGHT = 2;

// Which coordinates or sides a call changes.
constexpr int SPRITE_X = 1;
constexpr int SPRITE_Y = 2;
constexpr int SPRITE_XY = 3;

class CSprite {
public:
    CSprite() = default;
    virtual ~CSprite() { Release(); }
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    // A texture id below 0, or one the registry does not hold, gives a plain quad in the sprite's colour.
    void Create(int width, int height, int textureId, int frameCount = 0, const SpritePoint* frames = nullptr,
                int offsetX = 0, int offsetY = 0, bool tiled = false, int anchor = 0, float scaleX = 1.0f,
                float scaleY = 1.0f);
    // One frame at the image's source corner when it is not (0, 0).
    void CreateFromImage(const SpriteImage& image, int offsetX = 0, int offsetY = 0, bool tiled = false,
                         int anchor = 0, float scaleX = 1.0f, float scaleY = 1.0f);
    void Release();

    void SetPosition(int x, int y, int which = SPRITE_XY);
    void SetSize(int width, int height, int which = SPRITE_XY);
    void SetFrame(int index);
    void SetFrameRange(int first, int last, double interval, bool loop);
    // The animation step; dt in the caller's time unit (milliseconds here).
    void Update(double dt);

    void Show(bool show) { m_bShow = show; }
    bool IsShow() const { return m_bShow; }
    void SetAlpha(uint8_t alpha) { m_byAlpha = alpha; }
    void SetColor(uint8_t red, uint8_t green, uint8_t blue);
    uint8_t GetAlpha() const { return m_byAlpha; }
    float GetScaleX() const { return m_fScaleX; }
    float GetScaleY() const { return m_fScaleY; }
    // Left edge and top edge in window pixels (before scaling), drawn size truncated.
    int GetXPos() const;
    int GetYPos() const;
    int GetWidth() const;
    int GetHeight() const;
    // The registry's size of the texture, 0 without one.
    int GetTexWidth() const;
    int GetTexHeight() const;
    int GetAnchor() const { return m_iAnchor; }
    int GetCurrentFrame() const { return m_iCurFrame; }
    bool HasTexture() const { return m_bTextured; }
    int GetTextureId() const { return m_iTextureId; }

    // The point lies in the drawn (scaled) rectangle; left and top edges in, right and bottom out.
    bool CursorIn(int x, int y) const;
    // The same for the input object's cursor.
    bool CursorInSprite() const;
    void Render() const;

private:
    struct Vertex {
        float x, y;
    };
    // Vertex order: top-left, bottom-left, bottom-right, top-right; y grows upwards from the bottom.
    enum { TL = 0, BL = 1, BR = 2, TR = 3 };

    float m_fTop = 0.0f;  // window height / vertical scale
    int m_iTextureId = -1;
    bool m_bTextured = false;
    float m_fWidth = 0.0f, m_fHeight = 0.0f;
    Vertex m_Vertex[4] = {};
    Vertex m_TexCoord[4] = {};
    float m_fOffsetX = 0.0f, m_fOffsetY = 0.0f;
    uint8_t m_byAlpha = 255, m_byRed = 255, m_byGreen = 255, m_byBlue = 255;
    int m_iFrameCount = 0;
    int m_iCurFrame = -1;
    int m_iStartFrame = -1, m_iEndFrame = -1;
    std::vector<Vertex> m_Frames;  // texture coordinate of each frame's top-left texel
    bool m_bLoop = false;
    double m_dFrameInterval = 0.0;
    double m_dElapsed = 0.0;
    float m_fScaleX = 1.0f, m_fScaleY = 1.0f;
    bool m_bTiled = false;
    int m_iAnchor = 0;
    bool m_bShow = false;
};
