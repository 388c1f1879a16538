// Drawing helpers of the window framework, which the classic controls use too: packed colours, the
// cursor-in-rectangle test, pictures out of interface textures, framed panels and coloured texts.
// They work in the virtual 640 x 480 space.
#pragma once
#include <cstdint>

namespace platform {
struct Font;
}

// Red in the lowest byte, then green, blue and alpha; -1 is opaque white.
uint32_t MakeColorRGBA(int red, int green, int blue, int alpha);
// x <= cursor x < x + width and y <= cursor y < y + height.
bool IsMouseInRect(int x, int y, int width, int height);
// Text in the font and colours given; the renderer's colours are restored, the font stays selected.
void RenderTextColored(const char* text, int x, int y, int boxWidth, int boxHeight, platform::Font* font,
                       uint32_t textColour, uint32_t backgroundColour, int alignment);

// One textured quad. The picture is width x height texels at (su, sv) of the texture, sampled at the
// texel centres so that nothing of its neighbours in an atlas bleeds in; the current colour unless
// one is given.
void RenderImage(int texture, float x, float y, float width, float height);
void RenderImageAt(int texture, float x, float y, float width, float height, float su, float sv);
void RenderImageColored(int texture, float x, float y, float width, float height, float su, float sv,
                        uint32_t colour);
// The texture rectangle as given, in texture units.
void RenderImageUV(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                   float vHeight, uint32_t colour);
// A picture of sw x sh texels from a texture of three stacked rows (button states), sv the row's top.
void RenderImageRow3(int texture, float x, float y, float width, float height, float su, float sv, float sw,
                     float sh);

// The eight pieces of the panel border: corners and edges, 8 x 8 each.
constexpr int TEXTURE_FRAME_TOP_LEFT = 32496;
constexpr int TEXTURE_FRAME_TOP = 32497;
constexpr int TEXTURE_FRAME_TOP_RIGHT = 32498;
constexpr int TEXTURE_FRAME_LEFT = 32499;
constexpr int TEXTURE_FRAME_RIGHT = 32500;
constexpr int TEXTURE_FRAME_BOTTOM_LEFT = 32501;
constexpr int TEXTURE_FRAME_BOTTOM = 32502;
constexpr int TEXTURE_FRAME_BOTTOM_RIGHT = 32503;
// A panel filled with the colour, bordered with an 8-pixel frame that reaches one pixel outside it.
void RenderFrame(int x, int y, int width, int height, uint32_t colour);
