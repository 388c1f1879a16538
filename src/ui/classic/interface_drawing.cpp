// Drawing helpers of the window framework, which the classic controls use too.
#include "ui/classic/interface_drawing.h"

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"

namespace {

// The texture's size in texels; an unloaded id answers the registry's error entry.
void TextureSize(int texture, float* tw, float* th) {
    // Callers divide by both results, so a width or height of zero or less is answered as 1.
    BitmapEntry* e = g_GlobalBitmap.GetTexture(static_cast<uint32_t>(texture));
    *tw = e->Width > 0 ? e->Width : 1.0f;
    *th = e->Height > 0 ? e->Height : 1.0f;
}

// Side of a square frame piece and the step along the edges. The offsets -1 and -7 in RenderFrame
// differ by this size less two, so a change here needs new offsets there.
constexpr int FRAME_PIECE = 8;

}  // namespace

uint32_t MakeColorRGBA(int red, int green, int blue, int alpha) { return MakeColorARGB(alpha, red, green, blue); }

bool IsMouseInRect(int x, int y, int width, int height) { return IsMouseInBox(x, y, width, height, 0) != 0; }

void RenderTextColored(const char* text, int x, int y, int boxWidth, int boxHeight, platform::Font* font,
                       uint32_t textColour, uint32_t backgroundColour, int alignment) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetFont(font);
    // Both colours are read before they are overwritten, because the renderer is one shared
    // instance and later texts would otherwise be drawn in these colours.
    const uint32_t oldText = r->GetTextColor(), oldBackground = r->GetBgColor();
    r->SetTextColor(textColour);
    r->SetBgColor(backgroundColour);
    r->RenderText(x, y, text, boxWidth, boxHeight, alignment, nullptr);
    r->SetTextColor(oldText);
    r->SetBgColor(oldBackground);
}

// Takes the picture from the texture's top left corner, as many texels as the quad is wide and
// high.
void RenderImage(int texture, float x, float y, float width, float height) { RenderImageAt(texture, x, y, width, height, 0, 0); }

void RenderImageAt(int texture, float x, float y, float width, float height, float su, float sv) {
    float tw, th;
    TextureSize(texture, &tw, &th);
    // The last two arguments are extents, not end points. For 8 texels at su 0 of a texture 16
    // wide, u starts at 0.5 / 16 and spans 7.5 / 16 - 0.5 / 16 = 7 / 16, so it ends at 7.5 / 16,
    // the centre of the eighth texel.
    RenderBitmap(texture, x, y, width, height, (su + 0.5f) / tw, (sv + 0.5f) / th, (width - 0.5f) / tw - 0.5f / tw,
                 (height - 0.5f) / th - 0.5f / th);
}

void RenderImageColored(int texture, float x, float y, float width, float height, float su, float sv,
                        uint32_t colour) {
    float tw, th;
    TextureSize(texture, &tw, &th);
    // Same coordinates as in RenderImageAt; a change to one formula belongs in the other too.
    RenderBitmapColor(texture, x, y, width, height, (su + 0.5f) / tw, (sv + 0.5f) / th,
                      (width - 0.5f) / tw - 0.5f / tw, (height - 0.5f) / th - 0.5f / th, colour);
}

void RenderImageUV(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                   float vHeight, uint32_t colour) {
    // No texture size is looked up here, so any half-texel inset is up to the caller.
    RenderBitmapColor(texture, x, y, width, height, u, v, uWidth, vHeight, colour);
}

void RenderImageRow3(int texture, float x, float y, float width, float height, float su, float sv, float sw,
                     float sh) {
    float tw, th;
    TextureSize(texture, &tw, &th);
    // The quad's size and the source size are independent, so the picture may be stretched.
    // Vertical values are divided by three: with a texture height of 32, sv 32 gives v = 32.5 /
    // 96, just past the first third, and sh 32 spans 31.8 / 96, just under one row.
    RenderBitmap(texture, x, y, width, height, (su + 0.5f) / tw, (sv + 0.5f) / 3 / th, (sw - 0.4f) / tw,
                 (sh - 0.2f) / th / 3);
}

void RenderFrame(int x, int y, int width, int height, uint32_t colour) {
    gl.Color4ub(ColorRed(colour), ColorGreen(colour), ColorBlue(colour), ColorAlpha(colour));
    RenderColorRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                    static_cast<float>(height));
    // The pieces are drawn in the current colour, so it goes back to white after the fill;
    // otherwise the panel colour would tint the border.
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    // With x 10 and width 100 the frame starts at 9, and the right-hand pieces start at 103 and
    // end at 111, one pixel past the panel's edge at 110.
    const int x0 = x - 1, y0 = y - 1, xr = x + width - 7, yb = y + height - 7;
    // One piece of each edge per round; the last piece of an edge is cut to end at the corner. A frame
    // too small for any edge piece gets its corners only.
    int px = x0 + FRAME_PIECE, py = y0 + FRAME_PIECE;
    // The two directions advance separately: the shorter edge finishes first while the longer goes
    // on. A round moves at least one of px and py, so the loop ends.
    while (px < xr || py < yb) {
        if (px < xr) {
            // In the example above the pieces start at 17, 25 and so on up to 97, where 97 + 8
            // passes 103 and the piece is cut to 6. RenderImage takes the same number of texels,
            // so the piece is cropped and not squeezed.
            const int w = px + FRAME_PIECE > xr ? xr - px : FRAME_PIECE;
            RenderImage(TEXTURE_FRAME_TOP, static_cast<float>(px), static_cast<float>(y0), static_cast<float>(w), FRAME_PIECE);
            RenderImage(TEXTURE_FRAME_BOTTOM, static_cast<float>(px), static_cast<float>(yb), static_cast<float>(w), FRAME_PIECE);
            px += FRAME_PIECE;
        }
        if (py < yb) {
            const int h = py + FRAME_PIECE > yb ? yb - py : FRAME_PIECE;
            RenderImage(TEXTURE_FRAME_LEFT, static_cast<float>(x0), static_cast<float>(py), FRAME_PIECE, static_cast<float>(h));
            RenderImage(TEXTURE_FRAME_RIGHT, static_cast<float>(xr), static_cast<float>(py), FRAME_PIECE, static_cast<float>(h));
            py += FRAME_PIECE;
        }
    }
    RenderImage(TEXTURE_FRAME_TOP_LEFT, static_cast<float>(x0), static_cast<float>(y0), FRAME_PIECE, FRAME_PIECE);
    RenderImage(TEXTURE_FRAME_TOP_RIGHT, static_cast<float>(xr), static_cast<float>(y0), FRAME_PIECE, FRAME_PIECE);
    RenderImage(TEXTURE_FRAME_BOTTOM_LEFT, static_cast<float>(x0), static_cast<float>(yb), FRAME_PIECE, FRAME_PIECE);
    RenderImage(TEXTURE_FRAME_BOTTOM_RIGHT, static_cast<float>(xr), static_cast<float>(yb), FRAME_PIECE, FRAME_PIECE);
}
