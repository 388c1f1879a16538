// The cursor position relative to the main window's client area, and the double-click time.
#pragma once
#include <cstdint>

namespace platform {

// Client-area pixels; outside the window the values go below 0 or past the size. False without a window.
bool GetCursorClientPos(int* x, int* y);
// The longest gap in milliseconds between the two presses of a double-click.
uint32_t GetDoubleClickTimeMs();

}  // namespace platform
