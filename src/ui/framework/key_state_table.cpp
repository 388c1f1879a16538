// Stepping the key states from the window system's key state once per logic tick.
#include "ui/framework/key_state_table.h"

#include "platform/window.h"

bool g_bWindowActive = false;
bool g_bEnterPressed = false;

bool GetEnterPressed() { return g_bEnterPressed; }
void SetEnterPressed(bool pressed) { g_bEnterPressed = pressed; }

CKeyStateTable& CKeyStateTable::GetInstance() {
    static CKeyStateTable s_Table;
    return s_Table;
}

void CKeyStateTable::StepKey(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey > 255) return;
    uint8_t& s = m_States[virtualKey];
    bool wasDown = s == KEY_STATE_PRESSED || s == KEY_STATE_HELD;
    if (down) s = wasDown ? KEY_STATE_HELD : KEY_STATE_PRESSED;
    else s = wasDown ? KEY_STATE_RELEASED : KEY_STATE_UP;
}

void CKeyStateTable::Update() {
    if (!g_bWindowActive) return;
    bool enterTyped = GetEnterPressed();
    for (int vk = 0; vk < 256; ++vk) {
        bool down = platform::IsVirtualKeyDown(vk);
        // A new Enter press needs the Enter character, so a key held across a focus change is no press.
        if (vk == platform::VK_RETURN && down && !enterTyped && GetState(vk) != KEY_STATE_PRESSED &&
            GetState(vk) != KEY_STATE_HELD)
            down = false;
        StepKey(vk, down);
    }
    SetEnterPressed(false);
}

uint8_t CKeyStateTable::GetState(int virtualKey) const {
    if (virtualKey < 0 || virtualKey > 255) return KEY_STATE_UP;
    return m_States[virtualKey];
}

void CKeyStateTable::Clear() {
    for (uint8_t& s : m_States) s = KEY_STATE_UP;
}

bool IsKeyPressed(int virtualKey) {
    return g_bWindowActive && CKeyStateTable::GetInstance().GetState(virtualKey) == KEY_STATE_PRESSED;
}

bool IsKeyUp(int virtualKey) {
    return g_bWindowActive && CKeyStateTable::GetInstance().GetState(virtualKey) == KEY_STATE_UP;
}
