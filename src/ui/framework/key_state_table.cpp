// Stepping the key states from the window system's key state once per logic tick.
#include "ui/framework/key_state_table.h"

#include "core/upcalls.h"
#include "ui/classic/upcalls.h"
#include "platform/window.h"

bool g_bWindowActive = false;
bool g_bEnterPressed = false;

bool GetEnterPressed() { return g_bEnterPressed; }
void SetEnterPressed(bool pressed) { g_bEnterPressed = pressed; }

namespace {
CKeyStateTable::KeySource s_KeySource = nullptr;
}  // namespace

void CKeyStateTable::SetKeySource(KeySource source) { s_KeySource = source; }

CKeyStateTable& CKeyStateTable::GetInstance() {
    static CKeyStateTable s_Table;
    return s_Table;
}

void CKeyStateTable::StepKey(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey > 255) return;
    uint8_t& s = m_States[virtualKey];
    const bool wasDown = s == KEY_STATE_PRESSED || s == KEY_STATE_HELD;
    if (down) s = wasDown ? KEY_STATE_HELD : KEY_STATE_PRESSED;
    else s = wasDown ? KEY_STATE_RELEASED : KEY_STATE_UP;
}

void CKeyStateTable::Update() {
    if (!g_bWindowActive) return;
    for (int vk = 0; vk < 256; ++vk) StepKey(vk, s_KeySource ? s_KeySource(vk) : platform::IsVirtualKeyDown(vk));
    // An Enter press whose character went to an edit field, or has not arrived yet, is no press; it
    // counts in a later tick if the key is still down and the character has come by then.
    if (m_States[platform::VK_RETURN] == KEY_STATE_PRESSED && !GetEnterPressed())
        m_States[platform::VK_RETURN] = KEY_STATE_UP;
    SetEnterPressed(false);
}

uint8_t CKeyStateTable::GetState(int virtualKey) const {
    if (virtualKey < 0 || virtualKey > 255) return KEY_STATE_UP;
    return m_States[virtualKey];
}

void CKeyStateTable::Clear() {
    for (uint8_t& s : m_States) s = KEY_STATE_UP;
}

bool CKeyStateTable::Is(int virtualKey, uint8_t state) const {
    return g_bWindowActive && virtualKey >= 0 && virtualKey <= 255 && m_States[virtualKey] == state;
}

bool CKeyStateTable::IsUp(int virtualKey) const { return Is(virtualKey, KEY_STATE_UP); }
bool CKeyStateTable::IsReleased(int virtualKey) const { return Is(virtualKey, KEY_STATE_RELEASED); }
bool CKeyStateTable::IsPressed(int virtualKey) const { return Is(virtualKey, KEY_STATE_PRESSED); }
bool CKeyStateTable::IsHeld(int virtualKey) const { return Is(virtualKey, KEY_STATE_HELD); }

bool IsKeyUp(int virtualKey) { return CKeyStateTable::GetInstance().IsUp(virtualKey); }
bool IsKeyReleased(int virtualKey) { return CKeyStateTable::GetInstance().IsReleased(virtualKey); }
bool IsKeyPressed(int virtualKey) { return CKeyStateTable::GetInstance().IsPressed(virtualKey); }
bool IsKeyHeld(int virtualKey) { return CKeyStateTable::GetInstance().IsHeld(virtualKey); }
