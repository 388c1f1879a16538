// The 190 x 429 frame the NPC windows stand in: its five pictures, their drawing and its Esc key.
#pragma once

// Ids of the frame's pictures; the windows that draw it list them in their own picture tables.
enum : int {
    NPC_FRAME_BACK = 31322,
    NPC_FRAME_TOP = 31350,
    NPC_FRAME_LEFT = 31352,
    NPC_FRAME_RIGHT = 31353,
    NPC_FRAME_BOTTOM = 31354,
};
// Blending on and white, then background, top, both edges and bottom, with the window's top-left
// corner at (x, y). Blending stays on.
void RenderNpcWindowFrame(int x, int y);
// Esc while the window is open closes it with the click sound; false when it took the key.
bool UpdateNpcWindowEscape(int window);
