// The server's notice box and its layout.
#include "ui/framework/dialog_msgbox.h"

#include <algorithm>

#include "data/text_table.h"
#include "ui/framework/msgbox_mng.h"

namespace VORN3B {

namespace {

// Builds a small notice box of wrapped text lines with a single close button, and runs its closing
// in two steps through the message handlers. A left click reaches ClickClose, which only posts a
// close message; Close answers that message, plays the sound and closes the box. Text, button and
// drawing all live in m_Body, so Create has to place the button before the box is updated or
// drawn.
constexpr int CLOSE_TEXT = 609;
constexpr int CLOSE_WIDTH = 64;
constexpr int CLOSE_HEIGHT = 29;
constexpr int CLOSE_FROM_BOTTOM = 49;

}  // namespace

bool CDialogMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, ClickClose);
    AddMsgHandler(MSGBOX_MSG_DIALOG_CLOSE, Close);
    CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, MSGBOX_COMMON_HEIGHT, depth);
    m_Body.kind = MSGBOX_COMMON_TYPE_OK;
    // The button is centred across the box: with the box at (205, 100) and 230 x 117, x is 205 +
    // 115 - 32 = 288 and y is 100 + 117 - 49 = 168.
    m_Body.ok.SetInfo(TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, static_cast<float>(GetX() + GetWidth() / 2 - CLOSE_WIDTH / 2),
                      static_cast<float>(GetY() + GetHeight() - CLOSE_FROM_BOTTOM), CLOSE_WIDTH, CLOSE_HEIGHT,
                      MSGBOX_BUTTON_KIND_MIDDLE, 0);
    m_Body.ok.SetText(g_TextTable.GetText(CLOSE_TEXT));
    return true;
}

void CDialogMsgBox::AddText(const char* text, uint32_t colour, bool bold) {
    m_Body.AddText(*this, text, colour, bold, MSGBOX_WRAP_WIDTH, MSGBOX_FREE_LINES);
}

void CDialogMsgBox::Release() { m_Body.DeleteLines(); }

bool CDialogMsgBox::Update() {
    m_Body.UpdateButtons();
    return true;
}

bool CDialogMsgBox::Render() {
    const int lines = static_cast<int>(m_Body.lines.size());
    // One middle strip is added for each line beyond the free ones, so five lines with two free
    // give three strips. The count is cast to int first, because an unsigned subtraction would
    // wrap for a box with fewer lines.
    m_Body.Render(*this, std::max(0, lines - static_cast<int>(MSGBOX_FREE_LINES)), GetX() + MSGBOX_WIDTH / 2);
    return true;
}

int CDialogMsgBox::ClickClose(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* dialog = dynamic_cast<CDialogMsgBox*>(box);
    // A click beside the button is passed on with NEXT; only a hit is consumed with STOP.
    if (!dialog || !dialog->m_Body.ok.IsMouseIn()) return MSGBOX_RESULT_NEXT;
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_DIALOG_CLOSE);
    return MSGBOX_RESULT_STOP;
}

int CDialogMsgBox::Close(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) { return CloseMsgBoxWithSound(box); }

bool CDialogMsgBoxLayout::SetLayout() {
    CDialogMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}

}  // namespace VORN3B
