// The text input and question windows of the friend system and their answers.
#include "ui/classic/question_windows.h"

#include <cstdlib>
#include <cstring>

#include "core/render_state.h"
#include "core/screen_size.h"
#include "core/upcalls.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/window.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_window_mgr.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/upcalls.h"

namespace {
// Runs two small dialogs that ask the player something and pass the result on. Init stores who
// asked and lays out the controls; button clicks and Enter then arrive in MessageHook, which calls
// Submit or Answer. Those deliver the result to the asking window through the friend window, or to
// the server for requester -1, and then ask the manager to close the dialog. Init has to run after
// the control id is set, because the child controls take that id as their parent.
constexpr int kTextOk = 228, kTextCancel = 229, kTextQuestion = 991, kTextYes = 1037, kTextNo = 1038;
constexpr int kOptionsAskWindow = 11;  // title with close button, frame, movable
constexpr uint8_t kOpcodeFriendAnswer = 0xC2;
constexpr int kVirtualKeyEnter = 0x0D;

// param comes back as the message parameter of a click, and the MessageHook methods tell the
// buttons apart by it: 1 confirms, 2 declines or cancels.
void PlaceButton(CUIButton& button, int param, int text, int parent, int x) {
    button.SetCaptionAndParam(param, g_TextTable.GetText(text));
    button.SetParentId(parent);
    button.SetAnchorRule(0, x, 40);
    button.SetSize(50, 20);
}

void AskWindowFrame(CUIBaseWindow& w) {
    w.SetPosition(50, 50);
    w.SetSize(150, 100);
    w.SetSizeLimits(150, 100, 0, 0);
    w.SetOption(kOptionsAskWindow);
}
}  // namespace

void CUITextInputWindow::Init(const char* title, int requester) {
    SetTitle(title);
    m_iParentId = 0;
    m_iRequesterId = requester;
    AskWindowFrame(*this);
    m_InputBox.Init(platform::NativeMainWindow(), 80, 14, FRIEND_NAME_CHARACTERS, 0);
    m_InputBox.SetParentId(m_iControlId);
    m_InputBox.SetFont(g_hFontNormal);
    m_InputBox.SetOption(8);
    m_InputBox.SetBackColor(0, 0, 0, 0);
    m_InputBox.SetAnchorRule(0, 30, 14);
    m_InputBox.SetState(0);
    PlaceButton(m_OkButton, 1, kTextOk, m_iControlId, 18);
    PlaceButton(m_CancelButton, 2, kTextCancel, m_iControlId, 73);
}

// The child controls keep positions of their own, so they have to be told whenever the window's
// place or size changes.
void CUITextInputWindow::Reanchor() {
    for (CUIControl* c : {static_cast<CUIControl*>(&m_InputBox), static_cast<CUIControl*>(&m_OkButton),
                          static_cast<CUIControl*>(&m_CancelButton)})
        c->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
}

void CUITextInputWindow::RefreshLayout() {
    Reanchor();
    m_InputBox.GiveFocus(0);
    m_bHasTextInput = 1;
}

void CUITextInputWindow::UpdateExtra(int) {
    m_OkButton.Update();
    m_CancelButton.Update();
    m_InputBox.Update();
}

void CUITextInputWindow::RenderContents() {
    // While the window is dragged or resized the controls are placed anew before each drawing;
    // otherwise they would stay behind the frame.
    if (m_iState == WINDOW_STATE_MOVING || m_iState == WINDOW_STATE_RESIZING) Reanchor();
    m_OkButton.Render();
    m_CancelButton.Render();
    EnableAlphaBlend(true);
    m_InputBox.Render();
}

void CUITextInputWindow::SetInputText(const char* text) {
    CUIBaseWindow::SetInputText(text);
    m_InputBox.SetText(text);
    m_InputBox.GiveFocus(1);
}

void CUITextInputWindow::Submit() {
    // The zeroed buffer reads as an empty string even if nothing is written to it. It is on the
    // heap because the requester takes it over and has to free it.
    char* text = static_cast<char*>(std::calloc(256, 1));
    m_InputBox.GetText(text, 256);
    // The box is emptied before the text is tested, so an empty entry leaves the dialog open with
    // a cleared box.
    m_InputBox.SetText(nullptr);
    if (!text[0]) {
        std::free(text);
        return;
    }
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    // The requester may have been closed in the meantime. The buffer then has no new owner and is
    // freed here, and the dialog closes all the same.
    if (host && host->GetUIWindow(m_iRequesterId))
        host->SendUIMessageToWindow(m_iRequesterId, UI_MSG_TEXT_ANSWER, m_iControlId, text);
    else
        std::free(text);
    PostToManager(WINDOW_MSG_CLOSE);
}

// Returns 1 for the messages dealt with here and 0 for the rest. Enter takes the same path as the
// OK button.
int CUITextInputWindow::MessageHook() {
    switch (GetMessageId()) {
    case UI_MSG_WINDOW_ACTIVATED: m_InputBox.GiveFocus(0); return 1;
    case UI_MSG_ENTER: Submit(); return 1;
    case UI_MSG_BUTTON_CLICK:
        if (GetMessageParam() == 1) Submit();
        else if (GetMessageParam() == 2) PostToManager(WINDOW_MSG_CLOSE);
        return 1;
    default: return 0;
    }
}

void CUIQuestionWindow::Init(const char* text, int requester) {
    SetTitle(g_TextTable.GetText(m_iKind == 0 ? kTextQuestion : kTextOk));
    m_iParentId = 0;
    m_iRequesterId = requester;
    // The name is cleared here, so SetRequesterName has to be called after Init, or a friend
    // answer would go out with an empty name.
    m_szLine1[0] = m_szLine2[0] = m_szRequesterName[0] = 0;
    // Zeroed so that a text fitting on one line leaves the second an empty string, which
    // RenderContents then skips.
    char lines[2][256] = {};
    WrapTextByWidthA(text ? text : "", &lines[0][0], 125, 2, 256, 0);
    std::memcpy(m_szLine1, lines[0], sizeof m_szLine1);
    std::memcpy(m_szLine2, lines[1], sizeof m_szLine2);
    AskWindowFrame(*this);
    if (m_iKind == 0) {
        PlaceButton(m_YesButton, 1, kTextYes, m_iControlId, 18);
        PlaceButton(m_NoButton, 2, kTextNo, m_iControlId, 73);
    } else {
        PlaceButton(m_YesButton, 1, kTextOk, m_iControlId, 45);
    }
}

void CUIQuestionWindow::Reanchor() {
    m_YesButton.SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
    m_NoButton.SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
}

// The Enter press that opened the window, in a chat box for one, does not answer it as well.
void CUIQuestionWindow::RefreshLayout() {
    Reanchor();
    MarkKeyPressedOnce(kVirtualKeyEnter);
}

void CUIQuestionWindow::SetRequesterName(const char* name) {
    m_szRequesterName[0] = 0;
    // strncpy writes no terminator when the name fills the limit. A name of 12 characters leaves
    // 10 in the field, and the next line puts the zero at index 10, the last of 11 bytes.
    if (name) std::strncpy(m_szRequesterName, name, FRIEND_NAME_CHARACTERS);
    m_szRequesterName[FRIEND_NAME_CHARACTERS] = 0;
}

void CUIQuestionWindow::UpdateExtra(int) {
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    // Only the topmost window looks at the key, so that one press does not answer several open
    // questions. The press is turned into a click with parameter 1 and so runs through MessageHook
    // like the button.
    if (host && host->GetTopWindowId() == m_iControlId && IsKeyPressedOnce(kVirtualKeyEnter))
        PostUIMessage(UI_MSG_BUTTON_CLICK, 1, nullptr);
    m_YesButton.Update();
    if (m_iKind == 0) m_NoButton.Update();
}

void CUIQuestionWindow::RenderContents() {
    if (m_iState == WINDOW_STATE_MOVING || m_iState == WINDOW_STATE_RESIZING) Reanchor();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    platform::TextSize size{0, 0};
    text->RenderText(GetClientX(5), GetClientY(8), m_szLine1, 0, 0, 1, &size);
    // The second line goes below the first by the height measured while drawing that one.
    if (m_szLine2[0]) text->RenderText(GetClientX(5), GetClientY(8) + size.cy, m_szLine2);
    m_YesButton.Render();
    if (m_iKind == 0) m_NoButton.Render();
}

// Requester 0 means nobody is waiting, and the window just closes. For a window the answer itself
// travels in the data pointer as 0 or 1, so the receiver must neither dereference nor free it,
// unlike the text answer.
void CUIQuestionWindow::Answer(int yes) {
    if (m_iRequesterId == -1) {
        CStreamPacketEngine e;
        e.Init(0xC1, kOpcodeFriendAnswer);
        e.AddByte(static_cast<uint8_t>(yes));
        e.AddFixedText(m_szRequesterName, FRIEND_NAME_CHARACTERS, true);
        e.Send(false, false);
    } else if (m_iRequesterId != 0) {
        if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow())
            host->SendUIMessageToWindow(m_iRequesterId, UI_MSG_YES_NO_ANSWER, m_iControlId,
                                        reinterpret_cast<void*>(static_cast<intptr_t>(yes)));
    }
    PostToManager(WINDOW_MSG_CLOSE);
}

int CUIQuestionWindow::MessageHook() {
    if (GetMessageId() != UI_MSG_BUTTON_CLICK) return 0;
    if (GetMessageParam() == 1) Answer(1);
    else if (GetMessageParam() == 2 && m_iKind == 0) Answer(0);
    return 1;
}
