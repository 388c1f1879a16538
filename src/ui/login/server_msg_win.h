// The notice window of the character scene: up to five lines from the game server in a frame that
// grows with them.
#pragma once
#include "ui/login/win_ex.h"

constexpr int SERVER_MSG_LINES = 5;
constexpr int SERVER_MSG_LINE_BYTES = 83;

class CServerMsgWin : public CWinEx {
public:
    void Create();
    // The sixth notice scrolls the first one out; the window shows itself.
    void AddMessage(const char* text);
    // Never picked by the mouse.
    bool CursorInWin(int area) const override;
    int GetLineCount() const { return m_iLineCount; }
    const char* GetNotice(int i) const { return i >= 0 && i < SERVER_MSG_LINES ? m_aszLine[i] : ""; }

protected:
    void RenderControls() override;

private:
    char m_aszLine[SERVER_MSG_LINES][SERVER_MSG_LINE_BYTES] = {};
    int m_iLineCount = 0;
};
