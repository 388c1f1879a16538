// The cursor position relative to the main window's client area, and the double-click time.
#include "platform/cursor_position.h"

#include <SDL2/SDL.h>

#include "platform/window.h"

namespace platform {

bool GetCursorClientPos(int* x, int* y) {
    SDL_Window* window = static_cast<SDL_Window*>(NativeMainWindow());
    if (!window) return false;
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window, &wx, &wy);
    if (x) *x = gx - wx;
    if (y) *y = gy - wy;
    return true;
}

// The desktop default; the X server publishes no setting that every desktop honours.
uint32_t GetDoubleClickTimeMs() { return 500; }

}  // namespace platform
