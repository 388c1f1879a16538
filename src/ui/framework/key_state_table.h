// The key-state table: one state per virtual key, stepped once per logic tick while the window is active.
#pragma once
#include <cstdint>

// The main window has the input focus; the window procedure keeps it.
extern bool g_bWindowActive;
// The window procedure saw the Enter character since the last tick; the tick's update clears it.
extern bool g_bEnterPressed;
bool GetEnterPressed();
void SetEnterPressed(bool pressed);

// Key states.
constexpr uint8_t KEY_STATE_UP = 0;
constexpr uint8_t KEY_STATE_RELEASED = 1;  // released in this tick
constexpr uint8_t KEY_STATE_PRESSED = 2;   // pressed in this tick
constexpr uint8_t KEY_STATE_HELD = 3;

class CKeyStateTable {
public:
    static CKeyStateTable& GetInstance();
    // Polls keys 0 to 255 and steps each state; does nothing while the window is inactive. An Enter
    // press counts only in a tick in which the window procedure saw the Enter character.
    void Update();
    uint8_t GetState(int virtualKey) const;
    // Steps one key from whether it is down now.
    void StepKey(int virtualKey, bool down);
    void Clear();

    // False for every key while the window is inactive.
    bool IsUp(int virtualKey) const;
    bool IsReleased(int virtualKey) const;
    bool IsPressed(int virtualKey) const;
    bool IsHeld(int virtualKey) const;

    // Where Update reads whether a key is down; null goes back to the window system.
    using KeySource = bool (*)(int virtualKey);
    static void SetKeySource(KeySource source);

private:
    bool Is(int virtualKey, uint8_t state) const;
    uint8_t m_States[256] = {};
};

bool IsKeyUp(int virtualKey);
bool IsKeyReleased(int virtualKey);
bool IsKeyPressed(int virtualKey);
bool IsKeyHeld(int virtualKey);
