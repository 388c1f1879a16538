// The tooltip box that every tooltip of the game scene is drawn in, from the shared tooltip line buffer.
#pragma once

constexpr int TEXTURE_TOOLTIP_TOP_LEFT = 32496;
constexpr int TEXTURE_TOOLTIP_TOP = 32497;
constexpr int TEXTURE_TOOLTIP_TOP_RIGHT = 32498;
constexpr int TEXTURE_TOOLTIP_LEFT = 32499;
constexpr int TEXTURE_TOOLTIP_RIGHT = 32500;
constexpr int TEXTURE_TOOLTIP_BOTTOM_LEFT = 32501;
constexpr int TEXTURE_TOOLTIP_BOTTOM = 32502;
constexpr int TEXTURE_TOOLTIP_BOTTOM_RIGHT = 32503;

// Draws the first lineCount lines of the tooltip line buffer (stopping at the first empty one) in a box
// centred on x, its top at y (its bottom when anchor is 8), as wide as the widest line or fixedWidth,
// kept inside the screen's width; align is the text renderer's alignment of every line.
void RenderTooltipBox(int x, int y, int lineCount, int fixedWidth, int align, int anchor, int drawFrame);
// The frame of eight 8 x 8 pieces: the corners' top-left points are (fl, ft), (fr, ft), (fl, fb) and
// (fr, fb); the edges run between them. The pieces lie over the box's rim.
void DrawTooltipFrame(float fl, float ft, float fr, float fb);
// The box's place and size in interface units, as RenderTooltipBox computes them.
struct TooltipBoxLayout {
    int lineCount;  // lines before the first empty one
    float left, top, width, height;
};
TooltipBoxLayout LayoutTooltipBox(int x, int y, int lineCount, int fixedWidth, int anchor);
// The pixel height of one line of interface text in the normal font.
int GetTooltipLineHeight();
