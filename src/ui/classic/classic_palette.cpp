// The classic palette and the tab and separator helpers of the friend-system windows.
#include "ui/classic/classic_palette.h"

#include <cstdint>

#include "core/draw_2d.h"
#include "platform/gl_api.h"

// Keeps a fixed colour table and paints the flat parts of the friend-system windows from it.
// SetWindowColor loads one entry into the GL colour state, and the local Rect does so at full
// alpha before each rectangle it fills, so the tab and separator helpers don't depend on the
// colour that was set before them.
void SetWindowColor(int entry, float alphaFactor) {
    static const uint8_t kPalette[CLASSIC_PALETTE_ENTRIES][3] = {
        {146, 134, 121}, {37, 37, 37},    {106, 97, 88},   {0, 0, 0},       {173, 167, 150},
        {53, 49, 48},    {26, 22, 21},    {0, 0, 0},       {153, 156, 166}, {136, 138, 147},
        {83, 85, 93},    {102, 104, 112}, {0, 0, 8},       {0, 0, 0},       {185, 185, 185},
        {194, 194, 194}, {194, 194, 194}, {209, 188, 134}, {205, 209, 133},
    };
    if (entry < 0 || entry >= CLASSIC_PALETTE_ENTRIES) return;
    // The window background is the one translucent entry: its full alpha stays below opaque.
    const float scale = entry == 3 ? 179.0f : 255.0f;
    // The factor is not clamped, so the mask wraps large values: 0.5 on entry 3 gives int(89.5) =
    // 89, while 1.5 on another entry gives 382, which wraps to 126.
    const auto alpha = static_cast<uint8_t>(static_cast<int>(alphaFactor * scale) & 0xFF);
    gl.Color4ub(kPalette[entry][0], kPalette[entry][1], kPalette[entry][2], alpha);
}

namespace {
void Rect(int entry, int x, int y, int w, int h) {
    SetWindowColor(entry, 1.0f);
    RenderColorRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}
}  // namespace

void DrawTabs(int x, int y, int width, int height, int count, int selected) {
    for (int i = 0; i < count; ++i) {
        const int left = x + i * width;
        if (i == selected) {
            Rect(2, left, y, width, 1);
            // The left edge lies one unit outside the tab, on the right border of the tab before
            // it: with x 0 and width 50, tab 1 starts at 50 and draws this line at 49.
            Rect(2, left - 1, y, 1, height);
            Rect(2, left + width - 1, y, 1, height);
            Rect(5, left, y + 1, width - 1, height - 1);
        } else {
            Rect(2, left, y + 1, width, 1);
            Rect(2, left + width - 1, y + 1, 1, height - 1);
            Rect(2, left, y + height - 1, width, 1);
            // The fill lies between the top line at y + 1 and the bottom line at y + height - 1,
            // which closes an unselected tab towards the page.
            Rect(6, left, y + 2, width - 1, height - 3);
        }
    }
}

void DrawVerticalSeparator(int x, int y, int height) {
    Rect(2, x, y, 1, height);
    Rect(2, x + 4, y, 1, height);
    Rect(1, x + 1, y, 3, height);
}
