// The modal message box of the login and character scenes: a message kind chooses its text, its
// buttons and what OK and Cancel do, over a half-transparent black cover of the whole screen.
#include "ui/login/msg_win.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "core/error_report.h"
#include "core/input.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/text_wrap.h"
#include "platform/messages.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_render_text.h"
#include "data/object_records.h"
#include "ui/login/char_sel_main_win.h"
#include "ui/login/delete_code_input.h"
#include "ui/login/ui_mng.h"
#include "ui/login/upcalls.h"

namespace {

// PopUp turns a kind number into a row of kKinds, fills the two text lines and the layout from it
// and has the UI manager show the window. UpdateWhileActive then turns keys, clicks and elapsed
// time into OnOK, OnCancel or a countdown step, and OnOK looks the row up again by m_iKind to find
// its action. Some actions call PopUp again, so one object carries a whole dialogue: 94 asks, 95
// takes the code, 93 waits. Button places, visibility and key handling all depend on m_iLayout, so
// it has to be set before the window is shown.
constexpr int kBoxWidth = 352;
constexpr int kBoxHeight = 113;
constexpr int kBoxTexture = 31136;
constexpr int kInputTexture = 31137;
constexpr int kOkTexture = 31131;  // Cancel is the next id
constexpr int kClickSound = 25;
constexpr int kCountdownSeconds = 5;
constexpr int kCountdownText = 380;

// What the window does on OK, besides hiding.
enum OkAction { OK_NOTHING, OK_LOGIN_PASSWORD, OK_LOGIN_ACCOUNT, OK_CLOSE_CLIENT, OK_ASK_DELETE_CODE, OK_DELETE };
// Before the text is set, so that a window these open stays under the message.
enum Before { BEFORE_NOTHING, BEFORE_SHOW_CREATION, BEFORE_EMPTY_SLOT };

// One row per message kind. A row with secondText shows two separate lines, otherwise text alone
// is wrapped; kinds 94, 131, 170 and the countdown need a name or number filled in and so get
// their text in branches of their own in PopUp.
struct MsgKind {
    int kind;
    int text;        // text-table number, 0 with a literal
    int secondText;  // a second line of its own, 0 when the text is wrapped
    int layout;
    OkAction ok;
    Before before;
};

const MsgKind kKinds[] = {
    {21, 407, 0, MSGWIN_OK, OK_LOGIN_PASSWORD, BEFORE_NOTHING},
    {22, 414, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {23, 415, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {24, 416, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {25, 417, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {26, 405, 406, MSGWIN_OK, OK_CLOSE_CLIENT, BEFORE_NOTHING},
    {27, 408, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {28, 409, 0, MSGWIN_OK, OK_CLOSE_CLIENT, BEFORE_NOTHING},
    {29, 410, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {30, 411, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {31, 412, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {32, 413, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {34, 597, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {35, 598, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {36, 599, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {37, 433, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {38, 435, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {39, 3118, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {54, 1716, 0, MSGWIN_OK, OK_NOTHING, BEFORE_SHOW_CREATION},
    {55, 396, 0, MSGWIN_OK, OK_NOTHING, BEFORE_SHOW_CREATION},
    {MSGWIN_KIND_EXIT_COUNTDOWN, kCountdownText, 0, MSGWIN_NO_BUTTON, OK_NOTHING, BEFORE_NOTHING},
    {93, 471, 0, MSGWIN_NO_BUTTON, OK_NOTHING, BEFORE_NOTHING},
    {94, 1712, 0, MSGWIN_OK_CANCEL, OK_ASK_DELETE_CODE, BEFORE_NOTHING},
    {95, 1713, 0, MSGWIN_CODE_INPUT, OK_DELETE, BEFORE_NOTHING},
    {96, 1714, 0, MSGWIN_OK, OK_NOTHING, BEFORE_EMPTY_SLOT},
    {97, 417, 0, MSGWIN_OK, OK_NOTHING, BEFORE_NOTHING},
    {98, 439, 0, MSGWIN_OK, OK_NOTHING, BEFORE_NOTHING},
    {99, 416, 0, MSGWIN_OK, OK_NOTHING, BEFORE_NOTHING},
    {100, 403, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
    {101, 404, 0, MSGWIN_OK, OK_LOGIN_PASSWORD, BEFORE_NOTHING},
    {111, 405, 406, MSGWIN_OK, OK_CLOSE_CLIENT, BEFORE_NOTHING},
    {112, 402, 0, MSGWIN_OK, OK_CLOSE_CLIENT, BEFORE_NOTHING},
    {114, 1715, 0, MSGWIN_OK, OK_NOTHING, BEFORE_NOTHING},
    {121, 390, 0, MSGWIN_OK, OK_NOTHING, BEFORE_NOTHING},
    {122, 391, 0, MSGWIN_OK, OK_NOTHING, BEFORE_NOTHING},
    {131, 1711, 0, MSGWIN_OK, OK_NOTHING, BEFORE_NOTHING},
    {132, 434, 0, MSGWIN_OK, OK_NOTHING, BEFORE_NOTHING},
    {137, 401, 0, MSGWIN_OK, OK_NOTHING, BEFORE_NOTHING},
    {146, 1654, 0, MSGWIN_OK, OK_NOTHING, BEFORE_NOTHING},
    {170, 0, 0, MSGWIN_OK, OK_LOGIN_ACCOUNT, BEFORE_NOTHING},
};

const MsgKind* FindKind(int kind) {
    for (const MsgKind& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// A line of its own, cut to what a line holds.
void CopyLine(char* line, const char* text) { std::snprintf(line, MSGWIN_LINE_BYTES, "%s", text ? text : ""); }

// The text with its first "%s" replaced by the name (the text is data, never a format).
std::string WithName(const char* text, const char* name) {
    // Example: "Delete %s?" with the name "Ann" becomes "Delete Ann?". A second "%s" stays as it
    // is, and text without one is returned unchanged.
    std::string out = text ? text : "";
    const size_t at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, name);
    return out;
}

}  // namespace

void CMsgWin::Create() {
    const CInput input = CInput::GetInstance();
    CWin::Create(input.GetScreenWidth(), input.GetScreenHeight(), WIN_BACK_DIMMER);
    m_sprBox.Create(kBoxWidth, kBoxHeight, kBoxTexture);
    m_sprInput.Create(171, 23, kInputTexture);
    for (int i = 0; i < 2; ++i) {
        m_aButton[i].Create(54, 30, kOkTexture + i, 3, 2, 1);
        RegisterButton(&m_aButton[i]);
    }
    std::memset(m_aszText, 0, sizeof(m_aszText));
    m_iLines = 0;
    m_iKind = -1;
    m_iLayout = MSGWIN_NO_BUTTON;
    m_sCountdown = -1;
    m_dCountdownTime = 0.0;
}

void CMsgWin::ReleaseControls() {
    CloseDeleteCodeInput();
    m_sprInput.Release();
    m_sprBox.Release();
}

void CMsgWin::SetPosition(int x, int y) {
    m_sprBox.SetPosition(x, y);
    PlaceButtons();
}

// Places what the current layout shows, relative to the box, so it has to run after a move and
// after a change of layout; SetPosition and SetText both call it.
void CMsgWin::PlaceButtons() {
    // Buttons are 30 high, so a row 72 below the top of the 113-high box ends at 102 and leaves 11
    // pixels under it.
    const int bx = m_sprBox.GetXPos(), by = m_sprBox.GetYPos(), row = by + 72;
    switch (m_iLayout) {
    // A single button 54 wide is centred in the box: (352 - 54) / 2 = 149.
    case MSGWIN_CANCEL: m_aButton[CANCEL_BUTTON].SetPosition(bx + 149, row); break;
    case MSGWIN_OK: m_aButton[OK_BUTTON].SetPosition(bx + 149, row); break;
    case MSGWIN_OK_CANCEL:
        // The pair is symmetrical: OK spans 98 to 152, Cancel 200 to 254, and 98 pixels remain on
        // the right as on the left.
        m_aButton[OK_BUTTON].SetPosition(bx + 98, row);
        m_aButton[CANCEL_BUTTON].SetPosition(bx + 200, row);
        break;
    case MSGWIN_CODE_INPUT:
        m_sprInput.SetPosition(bx + 32, by + 76);
        m_aButton[OK_BUTTON].SetPosition(bx + 209, row);
        m_aButton[CANCEL_BUTTON].SetPosition(bx + 264, row);
        break;
    default: break;
    }
}

void CMsgWin::Show(bool show) {
    CWin::Show(show);
    m_sprBox.Show(show);
    // Visibility follows the layout at the moment of the call; a later SetText with another layout
    // moves the buttons but does not show or hide them until Show runs again.
    const bool ok = m_iLayout == MSGWIN_OK || m_iLayout == MSGWIN_OK_CANCEL || m_iLayout == MSGWIN_CODE_INPUT;
    const bool cancel = m_iLayout == MSGWIN_CANCEL || m_iLayout == MSGWIN_OK_CANCEL || m_iLayout == MSGWIN_CODE_INPUT;
    m_aButton[OK_BUTTON].Show(show && ok);
    m_aButton[CANCEL_BUTTON].Show(show && cancel);
    m_sprInput.Show(show && m_iLayout == MSGWIN_CODE_INPUT);
}

bool CMsgWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void CMsgWin::SetText(int layout, const char* text, const char* secondText) {
    m_iLayout = layout;
    PlaceButtons();
    std::memset(m_aszText, 0, sizeof(m_aszText));
    if (secondText) {
        CopyLine(m_aszText[0], text);
        CopyLine(m_aszText[1], secondText);
        m_iLines = 2;
    } else {
        // The array is passed as one block of two rows of MSGWIN_LINE_BYTES; the returned count
        // later decides how RenderControls places the text.
        m_iLines = WrapTextToBuffer(text ? text : "", &m_aszText[0][0], 2, MSGWIN_LINE_BYTES);
    }
}

void CMsgWin::SetCountdownText() {
    SetText(m_iLayout, FormatTextNumber(g_TextTable.GetText(kCountdownText), m_sCountdown).c_str());
}

void CMsgWin::PopUp(int kind, const char* /*text*/) {
    m_iKind = kind;
    const MsgKind* k = FindKind(kind);
    if (!k) {
        m_iKind = -1;
        return;
    }
    if (k->before == BEFORE_SHOW_CREATION) GetUIMng().ShowWin(&GetUIMng().m_CharMakeWin);
    if (k->before == BEFORE_EMPTY_SLOT) {
        // The refresh may open the creation window (no character left).
        g_SelectedCharacterSlot = -1;
        GetUIMng().m_CharSelMainWin.UpdateDisplay();
        GetUIMng().m_CharInfoBalloonMng.UpdateDisplay();
    }
    m_sCountdown = -1;
    if (kind == MSGWIN_KIND_EXIT_COUNTDOWN) {
        m_sCountdown = kCountdownSeconds;
        m_dCountdownTime = 0.0;
        // SetCountdownText passes m_iLayout on to SetText, so the layout must be in place before
        // the call.
        m_iLayout = k->layout;
        SetCountdownText();
    } else if (kind == 131) {
        SetText(k->layout, FormatTextNumber(g_TextTable.GetText(k->text), g_iDeleteLevelLimit).c_str());
    } else if (kind == 94) {
        const int slot = g_SelectedCharacterSlot;
        const char* name = slot >= 0 && slot < CHARSEL_SLOTS ? g_Characters[slot].Name : "";
        SetText(k->layout, WithName(g_TextTable.GetText(k->text), name).c_str());
    } else if (kind == 170) {
        SetText(k->layout, FormatTextNumber("Max Account Conected %d", 3).c_str());
    } else if (k->secondText) {
        SetText(k->layout, g_TextTable.GetText(k->text), g_TextTable.GetText(k->secondText));
    } else {
        SetText(k->layout, g_TextTable.GetText(k->text));
    }
    GetUIMng().ShowWin(this);
    // Comes last because SetText has by now placed m_sprInput for this layout, and the code input
    // opens at that spot.
    if (kind == 95) OpenDeleteCodeInput(m_sprInput.GetXPos(), m_sprInput.GetYPos());
}

// Hides the window before it acts, because an action may call PopUp on this same object; hiding
// afterwards would take away the message just opened. m_iKind is kept through the hiding since it
// selects the action.
void CMsgWin::OnOK() {
    CUIMng& mng = GetUIMng();
    mng.HideWin(this);
    const MsgKind* k = FindKind(m_iKind);
    if (!k) return;
    switch (k->ok) {
    case OK_LOGIN_PASSWORD:
    case OK_LOGIN_ACCOUNT: {
        // Back to the login window, its text selected in the box to type again.
        mng.ShowWin(&mng.m_LoginWin);
        CUITextInputBox* box = k->ok == OK_LOGIN_PASSWORD ? mng.m_LoginWin.GetPasswordBox() : mng.m_LoginWin.GetAccountBox();
        if (box) box->GiveFocus(1);
        g_iSceneStep = 2;
        break;
    }
    case OK_CLOSE_CLIENT: platform::PostMessage(platform::MSG_CLOSE, 0, 0); break;
    case OK_ASK_DELETE_CODE: PopUp(95); break;
    case OK_DELETE:
        RequestDeleteCharacter();
        // Kind 93 has no button, so neither Enter nor Escape closes it; it stays up until other
        // code hides it or pops up another kind.
        PopUp(93);
        break;
    default: break;
    }
}

void CMsgWin::OnCancel() {
    // Tested before m_iKind is reset, as the kind is what tells that the code input has to be
    // closed.
    if (m_iKind == 95) CloseDeleteCodeInput();
    m_iKind = -1;
    GetUIMng().HideWin(this);
}

// The branches exclude each other, so one frame handles at most one of Enter, Escape, a click or
// the countdown, in that order.
void CMsgWin::UpdateWhileActive(double dt) {
    if (m_iKind == 95) UpdateDeleteCodeInput();
    const CInput& input = CInput::GetInstance();
    if (input.IsKeyPressed(13)) {
        // Relies on the order of MsgWinLayout: OK, OK_CANCEL and CODE_INPUT are 2, 3 and 4, all
        // with an OK button.
        if (m_iLayout >= MSGWIN_OK) {
            PlaySoundEffect(kClickSound);
            OnOK();
        } else if (m_iLayout == MSGWIN_CANCEL) {
            PlaySoundEffect(kClickSound);
            OnCancel();
        }
    } else if (input.IsKeyPressed(27)) {
        // With OK alone, Escape counts as OK and runs its action too; for kind 26 it therefore
        // closes the client. Where there is a Cancel button it cancels.
        if (m_iLayout == MSGWIN_OK) {
            PlaySoundEffect(kClickSound);
            OnOK();
        } else if (m_iLayout != MSGWIN_NO_BUTTON) {
            PlaySoundEffect(kClickSound);
            OnCancel();
        }
        GetUIMng().SetEscapeToggle(false);
    } else if (m_aButton[OK_BUTTON].IsClicked()) {
        OnOK();
    } else if (m_aButton[CANCEL_BUTTON].IsClicked()) {
        OnCancel();
    } else if (m_iKind == MSGWIN_KIND_EXIT_COUNTDOWN && m_sCountdown != -1) {
        m_dCountdownTime += dt;
        // Time adds up over frames and a step needs more than 1000. With dt at 40, 25 frames give
        // exactly 1000 and are not enough; the 26th takes the step and the surplus is dropped.
        if (m_dCountdownTime <= 1000.0) return;
        m_dCountdownTime = 0.0;
        --m_sCountdown;
        // From 5 the text goes on to 4, 3, 2 and 1, and the fifth step reaches 0 and asks for the
        // close.
        if (m_sCountdown <= 0) {
            g_ErrorReport.Write("> Menu - Exit game.");
            WriteCurrentTime(true);
            // -1 switches this branch off, so the close message is posted once even if more frames
            // follow.
            m_sCountdown = -1;
            platform::PostMessage(platform::MSG_CLOSE, 0, 0);
        } else {
            SetCountdownText();
        }
    }
}

void CMsgWin::RenderControls() {
    m_sprBox.Render();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontFixed);
    text->SetTextColor(0xFFFFFFFFu);
    text->SetBgColor(0);
    const float bx = static_cast<float>(m_sprBox.GetXPos()), by = static_cast<float>(m_sprBox.GetYPos());
    const bool buttons = m_iLayout != MSGWIN_NO_BUTTON;
    // Positions are kept in screen pixels, while RenderText is given them divided by the screen
    // rate: x = 320 at a rate of 1.6 becomes 200.
    auto draw = [&](float x, float y, const char* line, int width, int alignment) {
        text->RenderText(static_cast<int>(x / g_fScreenRateX), static_cast<int>(y / g_fScreenRateY), line,
                         static_cast<int>(static_cast<float>(width) / g_fScreenRateX), 0, alignment);
    };
    if (m_iLines == 1) {
        // Without buttons the text moves down into the free space: a single line from 38 to 54, a
        // pair from 32 and 51 to 44 and 66.
        draw(bx, by + (buttons ? 38.0f : 54.0f), m_aszText[0], m_sprBox.GetWidth(), 3);
    } else if (m_iLines == 2) {
        draw(bx + 25, by + (buttons ? 32.0f : 44.0f), m_aszText[0], 0, 1);
        draw(bx + 25, by + (buttons ? 51.0f : 66.0f), m_aszText[1], 0, 1);
    }
    m_sprInput.Render();
    if (m_iKind == 95) {
        RenderDeleteCodeInput();
        RenderChatInputLine(static_cast<int>(static_cast<float>(m_sprInput.GetXPos()) / g_fScreenRateX),
                            static_cast<int>(static_cast<float>(m_sprInput.GetYPos()) / g_fScreenRateY), 0);
    }
    RenderButtons();
}
