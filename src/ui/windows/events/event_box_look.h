// The small event windows drawn in the message-box look: the frame, the caption buttons and one text
// drawn in its own colours.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_button.h"

// Back, the ornamented top, `strips` middle strips and the bottom below them; blending on, white.
void RenderEventBoxFrame(int x, int y, int strips);
// A 54 x 23 caption button of the very small empty picture (rows normal, over, pressed), white captions.
void SetEventCaptionButton(VORN3B::CNewUIButton& button, int x, int y, int width, const char* caption);
// The text in its own colours, alignment, box width and font; the renderer's colours come back after.
void RenderColorText(const char* text, int x, int y, uint32_t colour, uint32_t background, int alignment,
                     int boxWidth, bool bold);
