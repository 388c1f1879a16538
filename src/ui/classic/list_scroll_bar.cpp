// The textured scroll bar of the classic list boxes.
#include "ui/classic/list_scroll_bar.h"

#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"

// Draws the textured track and thumb from the position and size given. The middle piece repeats
// between two caps of 3 units each; with height 100 and a step of 15, 94 units remain, giving six
// whole pieces and a last one of 4.
void RenderListScrollTrack(int x, int y, int height) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    RenderImage(TEXTURE_LIST_SCROLL_TOP, fx, fy, 7, 3);
    const float p = g_GlobalBitmap.GetTexture(TEXTURE_LIST_SCROLL_MIDDLE)->Height - 1;
    if (p > 0) {
        const float q = static_cast<float>(height - 6) / p;
        const int n = static_cast<int>(q);
        for (int i = 0; i < n; ++i) RenderImage(TEXTURE_LIST_SCROLL_MIDDLE, fx, fy + 3 + static_cast<float>(i) * p, 7, p);
        RenderImage(TEXTURE_LIST_SCROLL_MIDDLE, fx, fy + 3 + static_cast<float>(n) * p, 7, p * (q - static_cast<float>(n)));
    }
    RenderImage(TEXTURE_LIST_SCROLL_BOTTOM, fx, fy + static_cast<float>(height) - 3, 7, 3);
}

void RenderListScrollThumb(int x, int y, bool pressed) {
    if (pressed) gl.Color3f(200 / 255.0f, 200 / 255.0f, 200 / 255.0f);
    else gl.Color3f(1.0f, 1.0f, 1.0f);
    RenderImage(TEXTURE_LIST_SCROLL_THUMB, static_cast<float>(x), static_cast<float>(y), 15, 30);
    // Back to white, so the pressed thumb's grey does not tint later drawing.
    gl.Color3f(1.0f, 1.0f, 1.0f);
}
