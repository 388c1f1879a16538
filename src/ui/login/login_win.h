// The login window and its request: account and password boxes, OK and Cancel, and a line naming the
// chosen server.
#pragma once
#include <memory>
#include <string>

#include "ui/classic/ui_text_helpers.h"
#include "ui/login/button.h"
#include "ui/login/sprite.h"
#include "ui/login/win.h"

class CUITextInputBox;

constexpr int LOGIN_ACCOUNT_MAX = 10;
constexpr int LOGIN_PASSWORD_MAX = 20;

class CLoginWin : public CWin {
public:
    CLoginWin();
    ~CLoginWin() override;
    // A 329 x 245 window over its background picture, with the two boxes and OK and Cancel.
    void Create();
    void SetPosition(int x, int y) override;
    void Show(bool show) override;
    // Never dragged.
    bool CursorInWin(int area) const override;
    // OK: checks the boxes and sends the login request.
    void RequestLogin();
    // Cancel: back to the connect server; the window opens again with an empty password and the
    // account box focused.
    void CancelLogin();
    void ConnectToConnectServer();
    CUITextInputBox* GetAccountBox() const { return m_pAccountBox.get(); }
    CUITextInputBox* GetPasswordBox() const { return m_pPasswordBox.get(); }
    const CButton& GetButton(int i) const { return m_aBtn[i]; }
    // The server line as it is drawn.
    std::string GetServerLine() const;

protected:
    void ReleaseControls() override;
    void UpdateWhileShow(double dt) override;
    void UpdateWhileActive(double dt) override;
    void RenderControls() override;

private:
    enum { OK_BUTTON = 0, CANCEL_BUTTON = 1 };
    // Which box the next render gives the keyboard to.
    enum { FOCUS_DONE = 0, FOCUS_BY_SAVED_ACCOUNT = 1, FOCUS_ACCOUNT = 2 };
    CSprite m_aInputBox[2];
    CButton m_aBtn[2];
    std::unique_ptr<CUITextInputBox> m_pAccountBox;
    std::unique_ptr<CUITextInputBox> m_pPasswordBox;
    int m_iFocusPending = 0;
};

// C1 F1 01, encrypted: account (10 bytes) and password (20 bytes) each through Xor3ByteKey, the tick
// count, the five version bytes and the client serial. Writes g_LoginAccount, login state 1, step 19.
void SendRequestLogIn(const char* account, const char* password);
