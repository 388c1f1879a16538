// The game menu box and the answers of its five buttons.
#include "ui/framework/system_menu_msgbox.h"

#include "data/upcalls.h"
#include "assets/sound_effects.h"
#include "core/error_report.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "core/render_state.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/logout_requests.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"

namespace {
// Shows a column of five buttons and turns a click into a message that the box's own handlers
// answer. OnLeftClick posts the message of the button under the mouse, and the handlers registered
// in Create take it from there. The three leaving choices share LeaveGame, which sends the log-out
// request or tells why it refuses. Their handlers ignore its answer, so the menu closes after a
// refusal too.
constexpr int kMixWindow = 9;
constexpr int kOptionWindow = 35;
constexpr int kMenuWidth = 230;
constexpr int kMenuHeight = 192;
constexpr int kMenuMiddles = 5;
struct MenuButton {
    int dy;
    int text;
    int message;
};
// Rows stand in the order of the Button enum, because one index picks both the row and the entry
// of m_Buttons. Index 3, OPTIONS, gives text 385 and the option message; the text numbers
// themselves are not in sequence.
const MenuButton kButtons[VORN3B::CSystemMenuMsgBox::BUTTONS] = {
    {23, 381, VORN3B::MSGBOX_MSG_MENU_EXIT_GAME},
    {53, 382, VORN3B::MSGBOX_MSG_MENU_SERVER_SELECT},
    {83, 383, VORN3B::MSGBOX_MSG_MENU_CHARACTER_SELECT},
    {113, 385, VORN3B::MSGBOX_MSG_MENU_OPTION},
    {143, 384, VORN3B::MSGBOX_MSG_CANCEL},
};

int CloseMenu(VORN3B::CNewUIMessageBoxBase* box) { return VORN3B::CloseMsgBoxWithSound(box); }

// Where a refusal is told: the chat log, or the system log (type 3).
enum RefusalLog { REFUSAL_TO_CHAT_LOG, REFUSAL_TO_SYSTEM_LOG };

// The log line, then the log-out unless the mix window holds items; false when it refused.
bool LeaveGame(const char* logLine, uint8_t kind, RefusalLog refusalLog) {
    g_ErrorReport.Write("%s", logLine);
    WriteCurrentTime(true);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Tested before anything is sent: a refusal returns with no request made and the shortcuts
    // unlocked, though the log line is already written.
    if (ui->IsVisible(kMixWindow)) {
        const char* refusal = g_TextTable.GetText(VORN3B::TEXT_MIX_WINDOW_OPEN);
        if (refusalLog == REFUSAL_TO_SYSTEM_LOG) AddSystemLogLine(refusal, 3);
        else AddChatLogText(refusal);
        return false;
    }
    // Server and character selection drop the UI object that holds the mouse before the request
    // goes; quitting skips this.
    if (kind != LOGOUT_KIND_QUIT && ui->GetNewUIManager()) ui->GetNewUIManager()->ClearActiveMouseUIObj();
    SendRequestLogOut(kind);
    // Only a request actually sent locks the shortcuts: a refused choice leaves them working.
    LockShortcuts();
    return true;
}
}  // namespace

namespace VORN3B {

bool CSystemMenuMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, OnLeftClick);
    AddMsgHandler(MSGBOX_MSG_MENU_EXIT_GAME, OnExitGame);
    AddMsgHandler(MSGBOX_MSG_MENU_SERVER_SELECT, OnServerSelect);
    AddMsgHandler(MSGBOX_MSG_MENU_CHARACTER_SELECT, OnCharacterSelect);
    AddMsgHandler(MSGBOX_MSG_MENU_OPTION, OnOption);
    AddMsgHandler(MSGBOX_MSG_CANCEL, OnClose);
    // The base call sets the position and size that GetX, GetY and GetWidth return below, so the
    // buttons can only be placed after it.
    CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, kMenuWidth, kMenuHeight, depth);
    // Half of the 108-wide button is 54, which centres the column: 230 / 2 - 54 puts it 61 units
    // from the box's left edge.
    const float x = static_cast<float>(GetX() + GetWidth() / 2 - 54);
    for (int i = 0; i < BUTTONS; ++i) {
        m_Buttons[i].SetInfo(TEXTURE_MSGBOX_BUTTON_EMPTY, x, static_cast<float>(GetY() + kButtons[i].dy), 108, 29,
                             MSGBOX_BUTTON_KIND_WIDE);
        m_Buttons[i].SetText(g_TextTable.GetText(kButtons[i].text));
    }
    return true;
}

bool CSystemMenuMsgBox::Update() {
    for (CNewUIMessageBoxButton& b : m_Buttons) b.UpdateMouseEvent();
    return true;
}

bool CSystemMenuMsgBox::Render() {
    RenderMsgBoxFrame(*this, kMenuMiddles);
    for (CNewUIMessageBoxButton& b : m_Buttons) b.Render();
    DisableAlphaBlend();
    return true;
}

// The cast relies on this handler being registered by this class's own Create. Buttons are 29 high
// and 30 apart (23 + 29 = 52, the next at 53), so at most one is hit; a click beside them returns
// NEXT.
int CSystemMenuMsgBox::OnLeftClick(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* menu = static_cast<CSystemMenuMsgBox*>(box);
    for (int i = 0; i < BUTTONS; ++i) {
        if (!menu->m_Buttons[i].IsMouseIn()) continue;
        CNewUIMessageBoxMng::GetInstance()->PostMsg(box, kButtons[i].message);
        return MSGBOX_RESULT_STOP;
    }
    return MSGBOX_RESULT_NEXT;
}

int CSystemMenuMsgBox::OnExitGame(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    // Runs before LeaveGame, so reconnecting stops even when the exit is then refused.
    StopReconnecting();
    LeaveGame("> Menu - Exit game. ", LOGOUT_KIND_QUIT, REFUSAL_TO_CHAT_LOG);
    return CloseMenu(box);
}

int CSystemMenuMsgBox::OnServerSelect(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    // The result and the state are cleared before LeaveGame decides, so they are gone even if the
    // mix window blocks the change of server.
    ZozAvuz34::HideResult();
    ZozAvuz34::ClearState();
    LeaveGame("> Menu - Join another server. ", LOGOUT_KIND_SERVER_SELECT, REFUSAL_TO_CHAT_LOG);
    return CloseMenu(box);
}

int CSystemMenuMsgBox::OnCharacterSelect(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    ZozAvuz34::HideResult();
    ZozAvuz34::ClearState();
    LeaveGame("> Menu - Join with another character. ", LOGOUT_KIND_CHARACTER_SELECT, REFUSAL_TO_SYSTEM_LOG);
    return CloseMenu(box);
}

int CSystemMenuMsgBox::OnOption(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    CNewUISystem::GetInstance()->Show(kOptionWindow);
    return CloseMenu(box);
}

int CSystemMenuMsgBox::OnClose(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) { return CloseMenu(box); }

bool CSystemMenuMsgBoxLayout::SetLayout() {
    CSystemMenuMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}

}  // namespace VORN3B
