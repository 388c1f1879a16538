// The window manager of the login and character scenes (least form: the message window's kind).
#pragma once

class CUIMng {
public:
    // Shows the scene's message window with a message kind; nothing in scene states 0, 1, 3 and 5.
    void PopUpMsgWin(int kind, const char* text = nullptr);
    // The kind the message window shows now, 0 when it is closed.
    int GetMsgWinKind() const { return m_iMsgWinKind; }
    void CloseMsgWin() { m_iMsgWinKind = 0; }

private:
    int m_iMsgWinKind = 0;
};

CUIMng& GetUIMng();
