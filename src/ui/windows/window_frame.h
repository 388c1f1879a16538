// The framed window's back, top, sides and bottom: every such window is 190 x 429 and loads the
// pieces under the same ids.
#pragma once

constexpr int WINDOW_FRAME_BACK = 31322, WINDOW_FRAME_LEFT = 31352, WINDOW_FRAME_RIGHT = 31353,
              WINDOW_FRAME_BOTTOM = 31354;

// topId: the window's top picture (two tops are shared among the windows, 31350 and 31351).
void RenderWindowFrame(float x, float y, int topId);
