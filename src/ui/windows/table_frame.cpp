// The table frames drawn from the item-table pictures.
#include "ui/windows/table_frame.h"

#include "core/draw_2d.h"
#include "ui/classic/interface_drawing.h"

namespace {

// Builds table frames from eight pictures, four corners and four edges, whose ids follow
// TEXTURE_TABLE_FRAME in a fixed order. RenderTabbedTableFrame lays two colour fills and frames
// them as a body with a tab at its upper left. RenderTableBox draws a plain box without a fill,
// from places its caller works out.
constexpr int TL = TEXTURE_TABLE_FRAME, TR = TL + 1, BL = TL + 2, BR = TL + 3, TOP = TL + 4, BOTTOM = TL + 5,
              LEFT = TL + 6, RIGHT = TL + 7;

void Image(int texture, int x, int y, int width, int height) {
    RenderImage(texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                static_cast<float>(height));
}

}  // namespace

void RenderTabbedTableFrame(int x, int y, int width, int height, int tabWidth, int tabHeight, float tabAlpha,
                            float bodyAlpha) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    RenderColorRect(fx + 3, fy + 2, static_cast<float>(tabWidth - 8), static_cast<float>(tabHeight), tabAlpha, 1);
    RenderColorRect(fx + 3, fy + tabHeight + 2, static_cast<float>(width - 7),
                    static_cast<float>(height - tabHeight - 7), bodyAlpha, 1);
    EndRenderColor();
    Image(TL, x, y, 14, 14);
    Image(TR, x + tabWidth - 14, y, 14, 14);
    Image(TR, x + width - 14, y + tabHeight, 14, 14);
    Image(BL, x, y + height - 14, 14, 14);
    Image(BR, x + width - 14, y + height - 14, 14, 14);
    Image(TOP, x + 6, y, tabWidth - 12, 14);
    // The body's top edge starts where the tab ends: for a width of 168 and a tab of 60 it runs
    // from x + 55 to x + 157, its end under the corner at x + 154.
    Image(TOP, x + tabWidth - 5, y + tabHeight, width - tabWidth - 6, 14);
    Image(RIGHT, x + tabWidth - 14, y + 6, 14, tabHeight - 6);
    Image(RIGHT, x + width - 14, y + tabHeight + 6, 14, height - tabHeight - 14);
    Image(BOTTOM, x + 6, y + height - 14, width - 12, 14);
    Image(LEFT, x, y + 6, 14, height - 14);
}

// Right and bottom are where those pictures start, not the outer edge: a right of 100 covers up to
// 114. The edges come first so that the corners cover their ends.
void RenderTableBox(int left, int right, int top, int bottom, int edgeLeft, int edgeRight, int sideBottom) {
    Image(TOP, edgeLeft, top, edgeRight - edgeLeft, 14);
    Image(BOTTOM, edgeLeft, bottom, edgeRight - edgeLeft, 14);
    Image(LEFT, left, top, 14, sideBottom - top);
    Image(RIGHT, right, top, 14, sideBottom - top);
    Image(TL, left, top, 14, 14);
    Image(TR, right, top, 14, 14);
    Image(BL, left, bottom, 14, 14);
    Image(BR, right, bottom, 14, 14);
}
