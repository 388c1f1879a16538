// Table frames of the item-table pictures (31340 to 31347): the tabbed frame of the party and sworn
// windows and the plain boxes of the guild window.
#pragma once

constexpr int TEXTURE_TABLE_FRAME = 31340;  // corners TL, TR, BL, BR, then edges top, bottom, left, right

// A frame with a caption tab over its left part; the tab and the body get dark fills.
void RenderTabbedTableFrame(int x, int y, int width, int height, int tabWidth, int tabHeight, float tabAlpha,
                            float bodyAlpha);

// Top and bottom edges from edgeLeft to edgeRight at top and bottom, sides at left and right down to
// sideBottom, and the corners at the four crossings.
void RenderTableBox(int left, int right, int top, int bottom, int edgeLeft, int edgeRight, int sideBottom);
