// Press edges of the virtual keys.
#include "hero/key_press_once.h"

#include "platform/window.h"

namespace {
bool s_bWasDown[256];
}

bool StepKeyPressedOnce(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey > 255) return false;
    bool pressed = down && !s_bWasDown[virtualKey];
    s_bWasDown[virtualKey] = down;
    return pressed;
}

bool IsKeyPressedOnce(int virtualKey) { return StepKeyPressedOnce(virtualKey, platform::IsVirtualKeyDown(virtualKey)); }
