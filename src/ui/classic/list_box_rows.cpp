// The classic list frame, the dark back and the textured bar of the derived list boxes.
#include "ui/classic/list_box_rows.h"

#include "ui/classic/list_scroll_bar.h"
#include "ui/classic/ui_window_mgr.h"

// Draws the scroll-bar frames and the dark back of the derived list boxes, and holds their
// column-sum and text-copy helpers. The classic frame is measured upwards from the bottom edge y
// and tests the mouse itself to show its arrows as held, while RenderListBack takes a top edge.
// Track and thumb positions are only read here, so the caller must have laid out the bar first.
void RenderClassicListFrame(float x, float y, float width, float height, float barWidth, float trackTop,
                            float trackBottom, float thumbY, float thumbHeight, bool rowsFit) {
    const float ax = x + width - 12;
    // A held arrow is the other arrow's image: negative texture extents turn it by half, so it
    // still points the right way.
    const bool upHeld = g_bMouseLeftPressed &&
                        IsMouseInBox(static_cast<int>(ax), static_cast<int>(y - height - 1), 13, 13, 1);
    if (upHeld)
        RenderBitmap(TEXTURE_CLASSIC_LIST_BAR, ax, y - height - 1, 13, 13, 0.8125f, 0.90625f, -0.8125f, -0.40625f);
    else
        RenderBitmap(TEXTURE_CLASSIC_LIST_BAR, ax, y - height - 1, 13, 13, 0, 0.09375f, 0.8125f, 0.40625f);
    const bool downHeld = g_bMouseLeftPressed && IsMouseInBox(static_cast<int>(ax), static_cast<int>(y - 12), 13, 13, 1);
    if (downHeld)
        RenderBitmap(TEXTURE_CLASSIC_LIST_BAR, ax, y - 12, 13, 13, 0.8125f, 0.5f, -0.8125f, -0.40625f);
    else
        RenderBitmap(TEXTURE_CLASSIC_LIST_BAR, ax, y - 12, 13, 13, 0, 0.5f, 0.8125f, 0.40625f);

    SetWindowColor(2, 1.0f);
    RenderColorRect(x + width - barWidth + 1, trackTop, 1, trackBottom - trackTop);
    RenderColorRect(x + width, trackTop, 1, trackBottom - trackTop);
    EndRenderColor();

    const float top = rowsFit ? trackTop : thumbY;
    const float h = rowsFit ? trackBottom - trackTop : thumbHeight;
    const float tx = x + width - barWidth + 2, tw = barWidth - 2;
    // The body is stretched over the full height first; the one-unit end rows must follow, or it
    // would cover them.
    RenderBitmap(TEXTURE_CLASSIC_LIST_BAR, tx, top, tw, h, 0, 0.03125f, 0.6875f, 0.03125f);
    RenderBitmap(TEXTURE_CLASSIC_LIST_BAR, tx, top, tw, 1, 0, 0, 0.6875f, 0.03125f);
    RenderBitmap(TEXTURE_CLASSIC_LIST_BAR, tx, top + h - 1, tw, 1, 0, 0.0625f, 0.6875f, 0.03125f);
}

void RenderListBack(float x, float top, float width, float height) {
    EnableAlphaBlend(true);
    SetWindowColor(7, 0.4f);
    RenderColorRect(x, top, width, height);
    EndRenderColor();
}

void RenderTexturedListBar(int x, int width, float trackTop, float trackBottom, float thumbY, float shiftY,
                           bool pressed) {
    RenderListScrollTrack(x + width - 8, static_cast<int>(trackTop + shiftY), static_cast<int>(trackBottom - trackTop));
    RenderListScrollThumb(x + width - 12, static_cast<int>(thumbY + shiftY), pressed);
}

int SumColumnWidthsOf(const int (&widths)[4], int n) {
    int sum = 0;
    for (int i = 0; i < n && i < 4; ++i) sum += widths[i];
    return sum;
}

// out needs room for max + 1 bytes, since the terminator is written even when max bytes were
// copied.
void CopyListText(char* out, const char* text, size_t max) {
    size_t n = 0;
    if (text)
        while (n < max && text[n]) ++n;
    if (n) std::memcpy(out, text, n);
    out[n] = 0;
}
