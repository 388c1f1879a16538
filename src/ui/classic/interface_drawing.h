// Drawing helpers of the window framework that the classic controls use too: a packed colour, a whole
// texture stretched over a box, a filled frame (least form of the framework's decorated frame).
#pragma once
#include <cstdint>

// Red in the lowest byte, then green, blue and alpha.
uint32_t MakeColorRGBA(int red, int green, int blue, int alpha);
// The whole texture over the box (virtual units) with half-texel insets, in the current colour.
void RenderImage(int texture, float x, float y, float width, float height);
// A rectangle filled with the packed colour (virtual units); the border decoration comes with the framework.
void RenderFrame(float x, float y, float width, float height, uint32_t colour);
