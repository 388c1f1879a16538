// Test helper: the X window of the game window, for xdotool, once the X server shows it.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <string>

#include "platform/clock.h"
#include "platform/window.h"
#include "support/shell_command.h"

namespace test_support {

// The id of this process's own game window (a search by title can find another test's window, which
// may be gone by the time xdotool sends to it), waited for until the X server has it mapped. Empty when
// there is none, or it is still unmapped after the guard of a minute.
inline std::string MappedMainWindowId() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    auto* window = static_cast<SDL_Window*>(platform::NativeMainWindow());
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    const std::string id = std::to_string(static_cast<unsigned long>(info.info.x11.window));
    const uint32_t guard = platform::GetTickCount() + 60000;
    while (Shell("xwininfo -id " + id + " 2>/dev/null | grep -c 'Map State: IsViewable'") != "1") {
        if (static_cast<int32_t>(platform::GetTickCount() - guard) >= 0) return {};
        platform::SleepMs(10);
    }
    return id;
}

}  // namespace test_support
