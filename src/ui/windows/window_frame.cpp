// The framed window's five pieces.
#include "ui/windows/window_frame.h"

#include "ui/classic/interface_drawing.h"

void RenderWindowFrame(float x, float y, int topId) {
    constexpr float kWidth = 190, kHeight = 429;
    RenderImage(WINDOW_FRAME_BACK, x, y, kWidth, kHeight);
    RenderImage(topId, x, y, kWidth, 64);
    RenderImage(WINDOW_FRAME_LEFT, x, y + 64, 21, 320);
    RenderImage(WINDOW_FRAME_RIGHT, x + 169, y + 64, 21, 320);
    RenderImage(WINDOW_FRAME_BOTTOM, x, y + 384, kWidth, 45);
}
