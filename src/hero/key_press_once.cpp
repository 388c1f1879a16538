// Press edges of the virtual keys.
#include "hero/key_press_once.h"

#include "ui/framework/key_state_table.h"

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

// Read from the tick's key states: the key table has already taken this tick's press from the window
// system, and a quick tap that is up again by now would be lost if asked anew.
bool IsKeyPressedOnce(int virtualKey) {
    const uint8_t state = CKeyStateTable::GetInstance().GetState(virtualKey);
    return StepKeyPressedOnce(virtualKey, state == KEY_STATE_PRESSED || state == KEY_STATE_HELD);
}
