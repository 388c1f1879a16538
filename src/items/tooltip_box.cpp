// The tooltip box: sizing from the measured lines, the dark frame of eight pieces, the coloured lines.
#include "items/tooltip_box.h"

#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/items/tooltip_lines.h"
#include "data/upcalls.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"

namespace {

// Sizes, places and paints a tooltip from the global line buffer. RenderTooltipBox asks
// LayoutTooltipBox for the box, draws the dark rectangle and DrawTooltipFrame's rim when wanted,
// then walks the lines downward, taking each one's look from ColourOf. Measuring uses the same
// bold or normal font as drawing, so the widths agree. A line starting with a newline is a
// half-height gap and a single space is a full-height gap; neither draws text. Font, text colours
// and the GL colour are shared state, set per line and, apart from the font, put back to defaults
// at the end.
bool IsHalfLine(const char* text) { return text[0] == '\n'; }
bool IsBlankLine(const char* text) { return text[0] == ' ' && text[1] == 0; }

// Leaves the line's font selected in the renderer. Without a language helper or a font context the
// size stays 0 by 0, so such a line adds neither width nor height.
platform::TextSize Measure(int line) {
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    renderer->SetFont(g_TooltipBold[line] ? g_hFontBold : g_hFontNormal);
    platform::TextSize size{0, 0};
    const CLanguageHelper* helper = GetLanguageHelper();
    if (helper && renderer->GetFontDC()) helper->GetTextExtent(renderer->GetFontDC(), g_TooltipText[line], 0, &size);
    return size;
}

// A line is coloured in one of two ways: tint sets the GL colour, while background fills a box
// behind the text and leaves the GL colour alone. Entries that name no text colour keep the white
// default.
struct LineColour {
    float r, g, b;
    bool tint;
    uint8_t bg[4];
    bool background;
    uint8_t text[3] = {255, 255, 255};  // the renderer's own text colour
};

LineColour ColourOf(int code) {
    switch (code) {
    case 0: return {1.0f, 1.0f, 1.0f, true, {}, false};
    case 1: return {0.5f, 0.7f, 1.0f, true, {}, false};
    case 2: return {1.0f, 0.2f, 0.1f, true, {}, false};
    case 3: return {1.0f, 0.8f, 0.1f, true, {}, false};
    case 4: return {0.1f, 1.0f, 0.5f, true, {}, false};
    case 5: return {1.0f, 1.0f, 1.0f, false, {160, 0, 0, 255}, true};
    case 6: return {1.0f, 0.1f, 1.0f, true, {}, false};
    case 7: return {1.0f, 1.0f, 1.0f, false, {0, 0, 160, 255}, true};
    case 8: return {1.0f, 1.0f, 1.0f, false, {160, 102, 0, 255}, true};
    // Its green is the renderer's text colour: a tint would not outlast the background it draws.
    case 9: return {1.0f, 1.0f, 1.0f, false, {60, 60, 200, 255}, true, {0, 255, 0}};
    case 10: return {0.4f, 0.4f, 0.4f, true, {}, false};
    case 11: return {0.8f, 0.5f, 0.8f, true, {}, false};
    case 12: return {0.7f, 0.4f, 1.0f, true, {}, false};
    case 13: return {0.9f, 0.42f, 0.04f, true, {}, false};
    default: return {1.0f, 1.0f, 1.0f, false, {}, false};  // keeps the tint in force
    }
}

}  // namespace

// Edges in 8-unit pieces, the last one cut to what is left, then the four corners.
void DrawTooltipFrame(float fl, float ft, float fr, float fb) {
    bool horizontal = true, vertical = true;
    // One loop walks both directions, and each stops on its own flag once its last piece is cut.
    // From 10 to 30 the top edge gets pieces at 10, 18 and 26, the last 4 wide. The corners are
    // drawn afterwards so they cover the ends of the edges.
    for (float hx = fl, vy = ft; horizontal || vertical; hx += 8, vy += 8) {
        if (horizontal) {
            float piece = 8;
            if (hx + 8 > fr) {
                piece = fr - hx;
                horizontal = false;
            }
            RenderBitmap(TEXTURE_TOOLTIP_TOP, hx, ft, piece, 8);
            RenderBitmap(TEXTURE_TOOLTIP_BOTTOM, hx, fb, piece, 8);
        }
        if (vertical) {
            float piece = 8;
            if (vy + 8 > fb) {
                piece = fb - vy;
                vertical = false;
            }
            RenderBitmap(TEXTURE_TOOLTIP_LEFT, fl, vy, 8, piece);
            RenderBitmap(TEXTURE_TOOLTIP_RIGHT, fr, vy, 8, piece);
        }
    }
    RenderBitmap(TEXTURE_TOOLTIP_TOP_LEFT, fl, ft, 8, 8);
    RenderBitmap(TEXTURE_TOOLTIP_TOP_RIGHT, fr, ft, 8, 8);
    RenderBitmap(TEXTURE_TOOLTIP_BOTTOM_LEFT, fl, fb, 8, 8);
    RenderBitmap(TEXTURE_TOOLTIP_BOTTOM_RIGHT, fr, fb, 8, 8);
}

TooltipBoxLayout LayoutTooltipBox(int x, int y, int lineCount, int fixedWidth, int anchor) {
    TooltipBoxLayout box{0, 0, 0, 0, 0};
    int widest = 0, full = 0, half = 0, cy = 0;
    if (lineCount > MAX_TOOLTIP_LINES) lineCount = MAX_TOOLTIP_LINES;
    for (int i = 0; i < lineCount; ++i) {
        // Stops before measuring or counting, so the totals cover exactly the lines that will be
        // drawn.
        if (g_TooltipText[i][0] == 0) {
            lineCount = i;
            break;
        }
        const platform::TextSize size = Measure(i);
        if (size.cx > widest) widest = size.cx;
        cy = size.cy;
        (IsHalfLine(g_TooltipText[i]) ? half : full)++;
    }
    box.lineCount = lineCount < 0 ? 0 : lineCount;
    // The height of the last measured line stands for all of them, and 1.1 adds line spacing. Four
    // full and two half lines of 14 pixels at a rate of 2 give 70 * 1.1 / 2 = 38.5.
    box.height = (cy * full + (cy / 2.0f) * half) / (g_fScreenRateY / 1.1f);
    box.width = fixedWidth > 0 ? fixedWidth / g_fScreenRateX * 2 : widest / g_fScreenRateX;
    box.width += 4;
    const float screen = g_iWindowWidth / g_fScreenRateX;
    int left = static_cast<int>(x - box.width / 2);
    if (left < 0) left = 0;
    // On a screen 640 units wide, a box 104 wide centred on 620 would start at 568 and end at 672,
    // so it moves to 640 - 104 - 1 = 535. This test runs last, so it decides when both edges are
    // exceeded.
    if (left + box.width > screen) left = static_cast<int>(screen - box.width - 1);
    box.left = static_cast<float>(left);
    box.top = anchor == 8 ? y - box.height : static_cast<float>(y);
    return box;
}

void RenderTooltipBox(int x, int y, int lineCount, int fixedWidth, int align, int anchor, int drawFrame) {
    const TooltipBoxLayout box = LayoutTooltipBox(x, y, lineCount, fixedWidth, anchor);
    EnableAlphaBlend(true);
    if (drawFrame == 1 && box.lineCount > 0) {
        RenderColorRect(box.left, box.top, box.width, box.height, 0.8f, 1);
        EndRenderColor();
        EnableAlphaBlend(true);
        // White keeps the frame's textures from being tinted by an earlier colour.
        gl.Color4f(1, 1, 1, 1);
        // The pieces are 8 wide, so these offsets let the rim reach one unit past the box on every
        // side: left 100 and width 104 put the right column at 197, ending at 205 against the
        // box's 204.
        DrawTooltipFrame(box.left - 1, box.top - 1, box.left + box.width - 7, box.top + box.height - 7);
        EnableTexture2D();
    }
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    float ly = box.top;
    for (int i = 0; i < box.lineCount; ++i) {
        const char* text = g_TooltipText[i];
        if (IsHalfLine(text) || IsBlankLine(text)) {
            const platform::TextSize size = Measure(i);
            ly += 1.1f * size.cy / g_fScreenRateY / (IsHalfLine(text) ? 2 : 1);
            continue;
        }
        renderer->SetFont(g_TooltipBold[i] ? g_hFontBold : g_hFontNormal);
        const LineColour c = ColourOf(g_TooltipColor[i]);
        renderer->SetTextColorRGBA(c.text[0], c.text[1], c.text[2], 255);
        // A code without tint leaves the previous line's GL colour in force, so the order of lines
        // can matter for the default code.
        if (c.tint) gl.Color3f(c.r, c.g, c.b);
        if (c.background)
            renderer->SetBgColorRGBA(c.bg[0], c.bg[1], c.bg[2], c.bg[3]);
        else
            renderer->SetBgColorRGBA(0, 0, 0, 0);
        platform::TextSize drawn{0, 0};
        renderer->RenderText(static_cast<int>(box.left + 1), static_cast<int>(ly), text,
                             static_cast<int>(box.width - 2), 0, align, &drawn);
        ly += 1.1f * drawn.cy;
    }
    // Put back to plain white on a transparent background so the last line's colours do not carry
    // over into text drawn later.
    renderer->SetTextColorRGBA(255, 255, 255, 255);
    renderer->SetBgColorRGBA(0, 0, 0, 0);
    gl.Color4f(1, 1, 1, 1);
    DisableAlphaBlend();
}

// Measures a sample with a tall letter and a descender. It selects the normal font as a side
// effect and returns 0 when there is no language helper or font context, in which case callers
// that shift a box by its height do not move it.
int GetTooltipLineHeight() {
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    renderer->SetFont(g_hFontNormal);
    platform::TextSize size{0, 0};
    const CLanguageHelper* helper = GetLanguageHelper();
    if (helper && renderer->GetFontDC()) helper->GetTextExtent(renderer->GetFontDC(), "Ag", 0, &size);
    return size.cy;
}
