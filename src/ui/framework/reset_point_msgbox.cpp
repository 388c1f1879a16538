// The point-reset box: its frame, texts and two buttons, and the reset request.
#include "ui/framework/reset_point_msgbox.h"

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"

namespace VORN3B {

namespace {
constexpr int kWidth = 230;
constexpr int kTitleText = 1884;
constexpr int kLineText = 1885;
constexpr int kCloseText = 1002;

// The text gets 210 of the box's 230 pixels, 10 free on each side, so x is the box's left edge.
// The font is set on the shared text renderer and stays set afterwards.
void RenderCentred(platform::Font* font, int x, int y, int text) {
    CUIRenderText* t = CUIRenderText::GetInstance();
    t->SetFont(font);
    const std::string s = FormatTextNumbers(g_TextTable.GetText(text), nullptr, 0);
    t->RenderText(x + 10, y, s.c_str(), 210, 0, 3);
}
}  // namespace

void SendRequestResetPoints() { SendByteRequest(0xF2, {0x00, 0x02}); }

// Height is 7 * 15 + 117 = 222. With the box at (205, 60), the reset button starts at x 205 + 115
// - 64 = 256, y 165, and the close button at x 288, y 60 + 222 - 49 = 233. Both are centred, since
// 64 and 32 are half their widths.
bool CResetCharacterPointMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, OnLeftClick);
    AddMsgHandler(MSGBOX_MSG_RESET_POINT, OnResetPoint);
    AddMsgHandler(MSGBOX_MSG_CANCEL, OnClose);
    CNewUIMessageBoxBase::Create(205, 60, kWidth, ROWS * 15 + 117, depth);
    // Read after the base Create, because the buttons are placed from the box's own position and
    // size.
    const int x = GetX(), y = GetY(), w = GetWidth(), h = GetHeight();
    m_ResetButton.SetInfo(TEXTURE_MSGBOX_BUTTON_EMPTY, static_cast<float>(x + w / 2 - 64), static_cast<float>(y + 105),
                          128, 29, MSGBOX_BUTTON_KIND_WIDE);
    m_ResetButton.SetText(g_TextTable.GetText(kTitleText));
    m_CloseButton.SetInfo(TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, static_cast<float>(x + w / 2 - 32),
                          static_cast<float>(y + h - 49), 64, 29, MSGBOX_BUTTON_KIND_MIDDLE);
    m_CloseButton.SetText(g_TextTable.GetText(kCloseText));
    return true;
}

// Only the buttons' mouse state is refreshed here; a click acts through OnLeftClick.
bool CResetCharacterPointMsgBox::Update() {
    m_ResetButton.UpdateMouseEvent();
    m_CloseButton.UpdateMouseEvent();
    return true;
}

bool CResetCharacterPointMsgBox::Render() {
    // The same ROWS sets the height in Create, so the frame and the close button near the bottom
    // stay in step.
    RenderMsgBoxFrame(*this, ROWS, TEXTURE_MSGBOX_MESSAGE_03);
    const int y = GetY();
    CUIRenderText* t = CUIRenderText::GetInstance();
    t->SetBgColor(0);
    t->SetTextColorRGBA(255, 255, 255, 255);
    RenderCentred(g_hFontBold, GetX(), y + 10, kTitleText);
    RenderCentred(g_hFontNormal, GetX(), y + 53, kLineText);
    m_ResetButton.Render();
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

// Turns a click into the message of the button under the mouse, posted to the same box, where
// OnResetPoint or OnClose takes it. A click beside both buttons, or a box of another type, is
// passed on.
int CResetCharacterPointMsgBox::OnLeftClick(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* reset = dynamic_cast<CResetCharacterPointMsgBox*>(box);
    if (!reset) return MSGBOX_RESULT_NEXT;
    int message = 0;
    if (reset->m_ResetButton.IsMouseIn()) message = MSGBOX_MSG_RESET_POINT;
    else if (reset->m_CloseButton.IsMouseIn()) message = MSGBOX_MSG_CANCEL;
    if (!message) return MSGBOX_RESULT_NEXT;
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, message);
    return MSGBOX_RESULT_STOP;
}

// Sends the request and closes at once, without waiting for the server's answer, so the box shows
// no result.
int CResetCharacterPointMsgBox::OnResetPoint(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    PlaySoundEffect(25);
    SendRequestResetPoints();
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_CLOSE);
    return MSGBOX_RESULT_STOP;
}

// Closes with the same sound and sends nothing.
int CResetCharacterPointMsgBox::OnClose(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    PlaySoundEffect(25);
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_CLOSE);
    return MSGBOX_RESULT_STOP;
}

bool CResetCharacterPointMsgBoxLayout::SetLayout() {
    CResetCharacterPointMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}

}  // namespace VORN3B
