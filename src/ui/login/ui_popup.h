// The classic interface's popup box: up to ten lines, a button layout, a time limit, a result callback.
#pragma once
#include <cstdint>

#include "ui/classic/ui_button.h"

// Layout bits of the popup's flags.
constexpr int POPUP_ONE_BUTTON = 0x01;
constexpr int POPUP_TWO_BUTTONS = 0x02;
constexpr int POPUP_OTHER_TWO_BUTTONS = 0x04;
constexpr int POPUP_TIME_LIMIT = 0x08;
constexpr int POPUP_INPUT_LINE = 0x10;

class CUIPopup {
public:
    using ResultCallback = int (*)(int result);
    using Hook = void (*)();
    static constexpr int MAX_LINES = 10;
    static constexpr int LINE_SIZE = 256;

    CUIPopup();
    virtual ~CUIPopup() = default;
    CUIPopup(const CUIPopup&) = delete;
    CUIPopup& operator=(const CUIPopup&) = delete;

    // Closed, no lines, no flags, no callback, no hooks.
    void Reset();
    // Opens with count texts, text i stride bytes after text i - 1; answers the open time, or 0 when
    // refused (more than ten lines, or already open: that one logs "SetPopup").
    uint32_t SetPopup(const char* lines, int count, int stride, int flags, ResultCallback callback, int placement);
    // Closes, telling the callback how: 2, 4 or 16 by the first layout bit set, else 1.
    void ClosePopup();
    // Closes without a result.
    void Hide();
    bool IsOpen() const { return m_dwOpenTime != 0; }
    bool IsInputPopupOpen() const { return IsOpen() && (m_iFlags & POPUP_INPUT_LINE); }
    void SetHooks(Hook update, Hook render);
    void SetInputLine(int width, int textLimit, int options);
    // Counts from the next opening.
    void SetTimeLimit(uint32_t milliseconds) { m_dwTimeLimit = milliseconds; }
    bool IsTimeUp() const;
    // Escape always, Enter only with an input line, give a result; true when the key was used.
    bool PressKey(int virtualKey);
    // The deadline and the buttons of the layout, once per tick; the mouse over the box is over the
    // interface.
    void Update();
    // The framed box, its lines, the input line, the time gauge and the layout's buttons.
    void Render();

    int GetLineCount() const { return m_iLineCount; }
    const char* GetLine(int i) const { return i >= 0 && i < MAX_LINES ? m_szLines[i] : ""; }
    int GetFlags() const { return m_iFlags; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetPlacement() const { return m_iPlacement; }
    CUIButton& GetButton(int i) { return m_Buttons[i & 3]; }

private:
    int CloseResult() const;
    // A result of a key or the update: the callback may keep the popup open by answering 0.
    bool Answer(int result);

    ResultCallback m_pCallback = nullptr;
    Hook m_pUpdateHook = nullptr;
    Hook m_pRenderHook = nullptr;
    uint32_t m_dwOpenTime = 0;
    int m_iLineCount = 0;
    char m_szLines[MAX_LINES][LINE_SIZE] = {};
    int m_iFlags = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iPlacement = 0;
    char m_szInputText[1024] = {};
    int m_iInputWidth = 0;
    int m_iInputTextLimit = 0;
    int m_iInputOptions = 0;
    uint32_t m_dwStartTick = 0;
    uint32_t m_dwDeadline = 0;
    uint32_t m_dwTimeLimit = 5000;
    CUIButton m_Buttons[4];
};

extern CUIPopup* g_pUIPopup;
