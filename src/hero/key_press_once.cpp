// Press edges of the virtual keys.
#include "hero/key_press_once.h"

#include "platform/window.h"

int g_KeyPressState[256];

bool StepKeyPressedOnce(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey > 255) return false;
    if (!down) {
        g_KeyPressState[virtualKey] = 0;
        return false;
    }
    if (g_KeyPressState[virtualKey]) return false;
    g_KeyPressState[virtualKey] = 1;
    return true;
}

void MarkKeyPressedOnce(int virtualKey) {
    if (virtualKey >= 0 && virtualKey <= 255) g_KeyPressState[virtualKey] = 1;
}

bool IsKeyPressedOnce(int virtualKey) { return StepKeyPressedOnce(virtualKey, platform::IsVirtualKeyDown(virtualKey)); }
