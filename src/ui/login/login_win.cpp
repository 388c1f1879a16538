// The login window and its request: account and password boxes, OK and Cancel, and a line naming the
// chosen server.
#include "data/upcalls.h"
#include "ui/login/login_win.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "core/debug_console.h"
#include "core/error_report.h"
#include "core/input.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/items/mix_recipes.h"
#include "data/table_file.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/answer_wait.h"
#include "net/client_info.h"
#include "net/client_socket.h"
#include "net/game_session.h"
#include "net/map_server_change.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "platform/edit_field.h"
#include "platform/window.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_render_text.h"
#include "ui/login/upcalls.h"
#include "ui/login/server_list_manager.h"
#include "ui/login/ui_mng.h"

namespace {
// Takes an account and a password and turns them into one login packet. Create makes the two text
// boxes, RenderControls gives one of them the focus, and UpdateWhileActive leads a button or key
// to RequestLogin or CancelLogin. RequestLogin checks the fields and hands them to
// SendRequestLogIn, which fills and sends the packet. g_iSceneStep ties these together: 0 blocks a
// request, 2 allows it, and sending sets 19, while cancelling closes the connection, returns to 0
// and connects again.
constexpr int kLoginBackTexture = 31009;  // "Interface\login_back.tga"
constexpr int kInputTexture = 31010;
constexpr int kOkTexture = 31131;  // Cancel is the next id
constexpr int kClickSound = 25;
constexpr int kEmptyAccountMessage = 100;
constexpr int kEmptyPasswordMessage = 101;
constexpr const char* kEditionGroup = "Vintrel";

// Replaces and destroys a box already held, so pointers to the old one, such as tab targets, must
// be set again afterwards.
void MakeBox(std::unique_ptr<CUITextInputBox>& box, int limit, bool password, int backBlue) {
    box.reset(new CUITextInputBox);
    box->Init(platform::NativeMainWindow(), 140, 14, limit, password ? 1 : 0);
    box->SetBackColor(0, 0, 0, backBlue);
    box->SetTextColor(255, 255, 230, 210);
    box->SetFont(g_hFontFixed);
    box->SetState(0);
}
}  // namespace

CLoginWin::CLoginWin() = default;
// Defined here because unique_ptr needs the complete CUITextInputBox type to destroy a box, and
// this is where its header is included.
CLoginWin::~CLoginWin() = default;

void CLoginWin::Create() {
    CWin::Create(329, 245, kLoginBackTexture);
    for (CSprite& s : m_aInputBox) s.Create(156, 23, kInputTexture);
    for (int i = 0; i < 2; ++i) {
        m_aBtn[i].Create(54, 30, kOkTexture + i, 3, 2, 1);
        RegisterButton(&m_aBtn[i]);
    }
    MakeBox(m_pAccountBox, LOGIN_ACCOUNT_MAX, false, 255);
    m_pAccountBox->SetText(GetSavedLoginAccount());
    MakeBox(m_pPasswordBox, LOGIN_PASSWORD_MAX, true, 25);
    // The two boxes point at each other, so Tab goes back and forth. These are plain pointers
    // without ownership, and both boxes must exist before they are linked.
    m_pAccountBox->SetTabTarget(m_pPasswordBox.get());
    m_pPasswordBox->SetTabTarget(m_pAccountBox.get());
    // No focus is given yet; the mark makes the first RenderControls with both boxes choose one.
    m_iFocusPending = FOCUS_BY_SAVED_ACCOUNT;
}

void CLoginWin::SetPosition(int x, int y) {
    CWin::SetPosition(x, y);
    m_aInputBox[0].SetPosition(x + 109, y + 106);
    m_aInputBox[1].SetPosition(x + 109, y + 131);
    CUITextInputBox* boxes[2] = {m_pAccountBox.get(), m_pPasswordBox.get()};
    // The boxes may not exist yet, hence the test. Their place follows the frame sprite, 6 pixels
    // in and divided by the screen rate: with x = 200 and a rate of 1.25, (309 + 6) / 1.25 = 252.
    for (int i = 0; i < 2; ++i)
        if (boxes[i])
            boxes[i]->SetPosition(static_cast<int>(static_cast<float>(m_aInputBox[i].GetXPos() + 6) / g_fScreenRateX),
                                  static_cast<int>(static_cast<float>(m_aInputBox[i].GetYPos() + 6) / g_fScreenRateY));
    m_aBtn[OK_BUTTON].SetPosition(x + 150, y + 178);
    m_aBtn[CANCEL_BUTTON].SetPosition(x + 211, y + 178);
}

void CLoginWin::Show(bool show) {
    CWin::Show(show);
    for (CSprite& s : m_aInputBox) s.Show(show);
    for (CButton& b : m_aBtn) b.Show(show);
}

bool CLoginWin::CursorInWin(int area) const {
    // Denying the title area keeps the window from being dragged.
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void CLoginWin::ReleaseControls() {
    for (CSprite& s : m_aInputBox) s.Release();
}

void CLoginWin::UpdateWhileShow(double /*dt*/) {
    if (m_pAccountBox) m_pAccountBox->Update();
    if (m_pPasswordBox) m_pPasswordBox->Update();
}

void CLoginWin::UpdateWhileActive(double /*dt*/) {
    const CInput& input = CInput::GetInstance();
    // The chain runs at most one action per update, and a clicked button wins over a key pressed
    // at the same time. The key branches play the click sound themselves.
    if (m_aBtn[OK_BUTTON].IsClicked()) {
        RequestLogin();
    } else if (m_aBtn[CANCEL_BUTTON].IsClicked()) {
        CancelLogin();
    } else if (input.IsKeyPressed(13)) {
        RequestLogin();
        PlaySoundEffect(kClickSound);
    } else if (input.IsKeyPressed(27)) {
        CancelLogin();
        GetUIMng().SetEscapeToggle(false);
        PlaySoundEffect(kClickSound);
    }
}

std::string CLoginWin::GetServerLine() const { return GetServerInUseLine(); }

void CLoginWin::RenderControls() {
    // Done once and then marked done, so later frames do not pull the focus back from the box the
    // user chose. With a saved account only the password is left to type, so that box gets the
    // focus.
    if (m_iFocusPending != FOCUS_DONE && m_pAccountBox && m_pPasswordBox) {
        const char* saved = GetSavedLoginAccount();
        if (m_iFocusPending == FOCUS_ACCOUNT)
            m_pAccountBox->GiveFocus(1);  // its old text selected: a typed account replaces it
        else
            (saved && *saved ? m_pPasswordBox : m_pAccountBox)->GiveFocus(0);
        m_iFocusPending = FOCUS_DONE;
    }
    RenderButtons();
    // The frames are drawn before the boxes, so that the typed text lies on top of them.
    for (const CSprite& s : m_aInputBox) s.Render();
    if (m_pAccountBox) m_pAccountBox->Render();
    if (m_pPasswordBox) m_pPasswordBox->Render();

    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontFixed);
    text->SetBgColor(0);
    text->SetTextColor(0xFFFFFFFFu);
    // Turns window pixels into the text renderer's units: with x = 200 and a rate of 1.25, the
    // labels start at (200 + 30) / 1.25 = 184.
    const auto at = [](int v, float rate) { return static_cast<int>(static_cast<float>(v) / rate); };
    const int x = GetXPos(), y = GetYPos();
    text->RenderText(at(x + 30, g_fScreenRateX), at(y + 113, g_fScreenRateY), g_TextTable.GetText(450));
    text->RenderText(at(x + 30, g_fScreenRateX), at(y + 139, g_fScreenRateY), g_TextTable.GetText(451));
    // The string is held in a local so that the pointer from c_str() stays valid during the call.
    const std::string line = GetServerLine();
    text->RenderText(at(x + 111, g_fScreenRateX), at(y + 80, g_fScreenRateY), line.c_str());
}

void CLoginWin::RequestLogin() {
    if (g_iSceneStep == 0) return;  // no game server has answered yet
    CUIMng& mng = GetUIMng();
    // Hidden before the fields are checked, so a message window takes its place; at step 0 the
    // window stays as it is.
    mng.HideWin(this);
    char account[LOGIN_ACCOUNT_MAX + 1] = {};
    char password[LOGIN_PASSWORD_MAX + 1] = {};
    if (m_pAccountBox) m_pAccountBox->GetText(account, sizeof(account));
    if (m_pPasswordBox) m_pPasswordBox->GetText(password, sizeof(password));
    if (!account[0]) {
        mng.PopUpMsgWin(kEmptyAccountMessage);
        return;
    }
    if (!password[0]) {
        mng.PopUpMsgWin(kEmptyPasswordMessage);
        return;
    }
    // SendRequestLogIn moves the step to 19, so a second call stops here until the step is 2
    // again. The empty-field messages come before this test and appear at any step but 0.
    if (g_iSceneStep != 2) return;  // a request is under way
    // The whole password: a re-login with a cut one would be refused.
    KeepLoginForRelogin(account, password);
    // Runs before the server has answered, so it does not depend on the login being accepted.
    SaveLoginAccount(account);
    CvaskConsoleDebug::GetInstance()->Write(3, "Login with the following account: %s", account);
    g_ErrorReport.Write("> Login Request.\r\n");
    g_ErrorReport.Write("> Try to Login \"%s\"\r\n", account);
    // The recipes are read again at every login: the chosen server decides which file.
    if (!g_MixRecipeMgr.OpenRecipeFile(VORN3A::MixRecipeFileFor(GetServerListManager()->GetSelectedGroupName())))
        return;
    SendRequestLogIn(account, password);
    std::memset(password, 0, sizeof(password));
}

void CLoginWin::CancelLogin() {
    // Puts the step back to 0, so RequestLogin does nothing until the new connection has moved it
    // on.
    ConnectToConnectServer();
    GetUIMng().HideWin(this);
    // Keys typed over the server list must not reach the hidden boxes.
    if ((m_pAccountBox && m_pAccountBox->HaveFocus()) || (m_pPasswordBox && m_pPasswordBox->HaveFocus()))
        platform::SetFocusEditField(nullptr);
    // Only the password is emptied; the account's text stays, and the next RenderControls selects
    // it.
    if (m_pPasswordBox) m_pPasswordBox->SetText(nullptr);
    m_iFocusPending = FOCUS_ACCOUNT;
}

void CLoginWin::ConnectToConnectServer() {
    // The old connection is closed and both states are reset before the new one is opened, so that
    // its progress starts from 0 and is not overwritten.
    g_SocketClient.Close();
    g_iLoginState = 0;
    g_iSceneStep = 0;
    ConnectToServer(g_ClientInfo.m_szServerAddress, g_ClientInfo.m_wServerPort);
}

void SendRequestLogIn(const char* account, const char* password) {
    uint8_t accountBytes[LOGIN_ACCOUNT_MAX] = {};
    uint8_t passwordBytes[LOGIN_PASSWORD_MAX] = {};
    // The packet's fields have a fixed size: a longer text is cut, a shorter one is filled up with
    // zeros, and a null pointer leaves the field all zero.
    if (account) std::memcpy(accountBytes, account, strnlen(account, sizeof(accountBytes)));
    if (password) std::memcpy(passwordBytes, password, strnlen(password, sizeof(passwordBytes)));

    // The readable account is kept here before Xor3ByteKey changes accountBytes in place. Clearing
    // the whole array first also takes away the group mark of an earlier login.
    std::memset(g_LoginAccount, 0, sizeof(g_LoginAccount));
    std::memcpy(g_LoginAccount, accountBytes, sizeof(accountBytes));
    // Both states are set before the packet leaves, so the answer cannot meet the old ones.
    g_iLoginState = 1;
    g_iSceneStep = 19;
    // The edition's group logs in with the second serial; byte 11 keeps the choice for the map-server re-join.
    if (std::strcmp(GetServerListManager()->GetSelectedGroupName(), kEditionGroup) == 0) g_LoginAccount[11] = 1;

    // The whole field is changed, the zeros after a short text included.
    Xor3ByteKey(accountBytes, sizeof(accountBytes));
    Xor3ByteKey(passwordBytes, sizeof(passwordBytes));
    uint8_t version[5];
    GetClientVersionBytes(version);

    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF1);
    // The order of the Add calls is the packet's layout: sub-code, account, password, tick count,
    // version, serial.
    engine.AddByte(0x01);
    engine.AddData(accountBytes, sizeof(accountBytes), true);
    engine.AddData(passwordBytes, sizeof(passwordBytes), true);
    engine.AddDword(platform::GetTickCount());
    engine.AddData(version, sizeof(version), true);
    engine.AddData(GetLoginSerial(), CLIENT_INFO_SERIAL_SIZE, true);
    // The packet already holds its own copy, so the local bytes can be cleared before the send.
    std::memset(passwordBytes, 0, sizeof(passwordBytes));
    // The password never reaches a trace or the log.
    CvaskConsoleDebug::GetInstance()->Write(3, "0xF1 [SendRequestLogIn(%s)]", g_LoginAccount);
    engine.Send(true, false);
    ExpectAnswer(ANSWER_LOGIN);
    AddSystemLogLine(g_TextTable.GetText(472), 3);
    AddSystemLogLine(g_TextTable.GetText(473), 3);
}

