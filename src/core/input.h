// The pixel-based mouse state of the login and character scenes, stepped once per logic tick.
#pragma once
#include <cstdint>

struct CursorPos {
    int x;
    int y;
};

class CInput {
public:
    // Where the state comes from; tests replace it to drive the cursor, the keys and the focus.
    struct Source {
        bool (*cursorClientPos)(int* x, int* y);  // false: no window to ask
        bool (*keyPressed)(int virtualKey);       // pressed in this tick (key-state table)
        bool (*keyUp)(int virtualKey);            // up (key-state table)
        bool (*applicationActive)();
        uint32_t (*doubleClickTimeMs)();
    };
    static void SetSource(const Source& source);
    static void ResetSource();
    // The window system's cursor, focus and double-click time, and the keys of the key-state table
    // (IsKeyPressed and IsKeyUp, above core).
    static Source DefaultSource();

    static CInput& GetInstance();
    virtual ~CInput() = default;

    bool Create(void* window, int width, int height);
    void Update();
    // A resolution change keeps the window and takes the new client size.
    void SetScreenSize(int width, int height) {
        m_iWidth = width;
        m_iHeight = height;
    }

    CursorPos GetCursorPos() const { return CursorPos{m_iCursorX, m_iCursorY}; }
    int GetCursorX() const { return m_iCursorX; }
    int GetCursorY() const { return m_iCursorY; }
    int GetScreenWidth() const { return m_iWidth; }
    int GetScreenHeight() const { return m_iHeight; }
    bool IsLButtonDown() const { return m_bLButtonDown; }
    bool IsLButtonHeld() const { return m_bLButtonHeld; }
    bool IsLButtonUp() const { return m_bLButtonUp; }
    bool IsLButtonDoubleClick() const { return m_bLButtonDoubleClick; }
    bool IsKeyPressed(int virtualKey) const;

    void* m_hWnd = nullptr;
    int m_iCursorX = 0, m_iCursorY = 0;
    int m_iMoveX = 0, m_iMoveY = 0;
    bool m_bLButtonDown = false, m_bLButtonHeld = false, m_bLButtonUp = false, m_bLButtonDoubleClick = false;
    bool m_bRButtonDown = false, m_bRButtonHeld = false, m_bRButtonUp = false, m_bRButtonDoubleClick = false;
    bool m_bMButtonDown = false, m_bMButtonHeld = false, m_bMButtonUp = false, m_bMButtonDoubleClick = false;
    int m_iPrevCursorX = 0, m_iPrevCursorY = 0;
    double m_dDoubleClickTime = 0.0;
    double m_dLastPressTime[3] = {0.0, 0.0, 0.0};
    bool m_bArmed[3] = {false, false, false};
    int m_iWidth = 0, m_iHeight = 0;

private:
    void ReadCursor(int* x, int* y) const;
};
