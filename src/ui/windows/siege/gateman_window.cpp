// The gateman window: the page of the visitor kind, the entry with its fee, and the owner's gate and
// fee controls.
#include "ui/windows/siege/gateman_window.h"

#include <string>

#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "items/number_format.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/siege_altar_msgbox_layouts.h"
#include "ui/windows/siege/gate_keeper.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/window_escape.h"

namespace {

// Shows one of three pages, chosen by the visitor kind that the gate keeper record holds.
// UpdateMouseEvent and Render switch on the same kind, so the controls that take clicks are those
// of the page being drawn. The window keeps no fee or gate state: it reads the record in each
// frame and sends its gate requests through it. One enter button serves all three pages, so each
// page has to put the button's lock and height right for itself.
constexpr int TEX_CAPTION = 31329, TEX_FEE_UP = 31432, TEX_FEE_DOWN = 31433;
const uint32_t kGreyed = MakeColorRGBA(100, 100, 100, 255);
const WindowImage kImages[] = {{31367, "Interface\\newui_exit_00.tga"},
                               {TEX_CAPTION, "Interface\\newui_btn_empty_very_small.tga"},
                               {TEX_FEE_UP, "Interface\\newui_Bt_scroll_up.jpg"},
                               {TEX_FEE_DOWN, "Interface\\newui_Bt_scroll_dn.jpg"}};

// A 32-bit value needs at most ten digits, a sign and three separators, 14 characters in all, so
// the 32-byte buffer has room to spare.
std::string Grouped(int32_t value) {
    char text[32];
    FormatDecimalNumber(value, text, sizeof text, 0);
    return text;
}

// The text with the amount, grouped, for its %s.
std::string WithAmount(int text, int32_t value) {
    return FormatTextName(g_TextTable.GetText(text), Grouped(value).c_str());
}

// The defaults centre a line's box on the whole window, 190 wide; callers that place text at a
// fixed x pass a box of 0 and their own alignment.
void Line(int x, int y, const std::string& text, int box = 190, int alignment = 3) {
    CUIRenderText::GetInstance()->RenderText(x, y, text.c_str(), box, 0, alignment);
}

// Without the gateman's data (no interface manager) the window has no mode: its frame and close box only.
uint8_t VisitorKind() { return g_pGateKeeper ? g_pGateKeeper->GetVisitorKind() : 0; }

// Money equal to the fee is enough, and without hero attributes the answer is false. The money is
// widened to 64 bits so that the comparison with the signed fee is a signed one. The gate keeper
// is read unchecked, so call this only from a page, which implies that the record exists.
bool CanPay() {
    return g_HeroAttributes && static_cast<int64_t>(g_HeroAttributes->money) >= g_pGateKeeper->GetFee();
}

}  // namespace

CNewUIGatemanWindow::~CNewUIGatemanWindow() { Release(); }

bool CNewUIGatemanWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    SetNpcExitButton(m_CloseButton, x, y);
    // The height given here is the owner page's; RenderEnterButton moves the button to the height
    // of the page being drawn.
    SetNpcCaptionButton(m_EnterButton, TEX_CAPTION, x + 68, y + 320, 53, 23, g_TextTable.GetText(1593));
    SetNpcCaptionButton(m_ApplyButton, TEX_CAPTION, x + 68, y + 220, 53, 23, g_TextTable.GetText(1619));
    m_FeeUpButton.SetImageStates(true, TEX_FEE_UP, true, false, false);
    // The arrows are 13 high at 180 and 196, so they leave a gap of 3 and together span the
    // 30-high fee box that RenderOwnerMode draws to their left.
    m_FeeUpButton.SetButtonRect(x + 118, y + 180, 15, 13, 15, 13, 0);
    m_FeeDownButton.SetImageStates(true, TEX_FEE_DOWN, true, false, false);
    m_FeeDownButton.SetButtonRect(x + 118, y + 196, 15, 13, 15, 13, 0);
    Show(false);
    return true;
}

void CNewUIGatemanWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

bool CNewUIGatemanWindow::ClosingProcess() {
    SendByteRequest(0x31, {});
    return true;
}

// The request carries the entry fee in force, not the owner's edited one. The window hides right
// after sending, whatever the answer will be. The record must exist, which holds for the three
// page updates that call this.
void CNewUIGatemanWindow::Enter() {
    g_pGateKeeper->SendRequestEnter();
    CNewUISystem::GetInstance()->Hide(GetInterfaceId());
}

bool CNewUIGatemanWindow::BtnProcess() {
    return CloseNpcWindowOnExit(GetInterfaceId(), GetX(), GetY(), m_CloseButton);
}

// Kind 0, which also stands for a missing record, reaches no page, so the page code may use
// g_pGateKeeper without a check. The close button works for every kind.
bool CNewUIGatemanWindow::UpdateMouseEvent() {
    switch (VisitorKind()) {
    case GATE_VISITOR_PAYING: UpdatePaidMode(); break;
    case GATE_VISITOR_FREE: UpdateFreeMode(); break;
    case GATE_VISITOR_OWNER: UpdateOwnerMode(); break;
    default: break;
    }
    if (BtnProcess()) return false;
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

void CNewUIGatemanWindow::UpdatePaidMode() {
    // A closed gate locks the button: the page sets the lock every frame, and here too.
    if (!g_pGateKeeper->IsGateOpen()) m_EnterButton.Lock();
    if (!m_EnterButton.UpdateMouseEvent()) return;
    // Too little money does not lock the button: the click is taken and answered with a message
    // box, and no request goes out.
    if (CanPay()) Enter();
    else OpenLayoutMsgBox<VORN3B::CGatemanMoneyMsgBoxLayout>();
}

void CNewUIGatemanWindow::UpdateFreeMode() {
    // The button is shared with the paid page, which may have left it locked at a closed gate; a
    // free visitor enters in either gate state.
    m_EnterButton.Unlock();
    if (m_EnterButton.UpdateMouseEvent()) Enter();
}

void CNewUIGatemanWindow::UpdateOwnerMode() {
    m_EnterButton.Unlock();
    // The else chain allows one action a frame, with the check box first. Its click area starts
    // where RenderOwnerMode draws the mark, at 35, 110, and is wide enough to take in part of the
    // label; move both together. The click only sends a request, so the mark stays as it is until
    // the record's state changes. The arrows alter the edited fee locally, and nothing is sent
    // until the apply button is pressed.
    if (g_bMouseLeftPressed && IsMouseInRect(GetX() + 35, GetY() + 110, 100, 16)) g_pGateKeeper->SendRequestGateState();
    else if (m_ApplyButton.UpdateMouseEvent()) g_pGateKeeper->SendRequestSetFee();
    else if (m_FeeUpButton.UpdateMouseEvent()) g_pGateKeeper->IncreaseFee();
    else if (m_FeeDownButton.UpdateMouseEvent()) g_pGateKeeper->DecreaseFee();
    else if (m_EnterButton.UpdateMouseEvent()) Enter();
}

bool CNewUIGatemanWindow::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), true); }

bool CNewUIGatemanWindow::Render() {
    const int x = GetX(), y = GetY();
    RenderNpcWindowFrame(x, y);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->SetBgColor(0);
    Line(x + 15, y + 11, g_TextTable.GetText(1596), 160);
    switch (VisitorKind()) {
    case GATE_VISITOR_PAYING: RenderPaidMode(); break;
    case GATE_VISITOR_FREE: RenderFreeMode(); break;
    case GATE_VISITOR_OWNER: RenderOwnerMode(); break;
    default: break;
    }
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUIGatemanWindow::RenderEnterButton(int dy) {
    // The rectangle set here is also the one the next click test uses, so a page that skipped this
    // call would take clicks at another page's height: 100 for visitors, 320 for the owner.
    m_EnterButton.SetButtonRect(GetX() + 68, GetY() + dy, 53, 23, 53, 23, 0);
    m_EnterButton.Render();
}

void CNewUIGatemanWindow::RenderPaidMode() {
    const int x = GetX(), y = GetY();
    CUIRenderText* text = CUIRenderText::GetInstance();
    if (g_pGateKeeper->IsGateOpen()) {
        // The colour tells beforehand how a click will end: the yellow tone when CanPay holds, the
        // orange one when the click would only open the message box.
        if (CanPay()) text->SetTextColorRGBA(255, 255, 100, 255);
        else text->SetTextColorRGBA(255, 100, 50, 255);
        Line(x, y + 50, WithAmount(1632, g_pGateKeeper->GetFee()));
        text->SetTextColorRGBA(255, 255, 255, 255);
        text->SetBgColor(0);
        Line(x, y + 60, g_TextTable.GetText(1633));
        Line(x, y + 70, g_TextTable.GetText(1634));
        // UpdatePaidMode only ever locks the button, so this call is what frees it again once the
        // gate is open.
        SetNpcButtonEnabled(m_EnterButton, true, kGreyed);
    } else {
        // The ids are listed because they are not consecutive: 1628 is left out. The four lines
        // lie at 50, 60, 70 and 80, just above the button at 100.
        const int texts[4] = {1627, 1629, 1630, 1631};
        for (int i = 0; i < 4; ++i) Line(x, y + 50 + 10 * i, g_TextTable.GetText(texts[i]));
        SetNpcButtonEnabled(m_EnterButton, false, kGreyed);
    }
    RenderEnterButton(100);
}

void CNewUIGatemanWindow::RenderFreeMode() {
    Line(GetX(), GetY() + 50, g_TextTable.GetText(1634));
    RenderEnterButton(100);
}

void CNewUIGatemanWindow::RenderOwnerMode() {
    const int x = GetX(), y = GetY();
    CUIRenderText* text = CUIRenderText::GetInstance();
    Line(x, y + 50, g_TextTable.GetText(1597));
    text->SetFont(g_hFontNormal);
    for (int i = 0; i < 3; ++i) Line(x, y + 70 + 10 * i, g_TextTable.GetText(1624 + i));
    RenderCheckBoxMark(x + 35, y + 110, g_pGateKeeper->IsGateOpen() ? 1 : 0);
    Line(x + 55, y + 110, g_TextTable.GetText(1598), 0, 1);
    // This is the fee in force, while the box below shows the edited one. With a fee of 1000 and a
    // step of 100, two presses of the up arrow make the box read 1200 while this line stays at
    // 1000.
    Line(x + 35, y + 128, WithAmount(1602, g_pGateKeeper->GetFee()), 0, 1);
    // The dark box behind the edited fee is a plain colour, so texturing goes off first. It has to
    // be drawn before the fee text, which would otherwise lie under it.
    DisableTexture2D();
    gl.Color4f(0, 0, 0, 0.3f);
    RenderColorRect(static_cast<float>(x + 20), static_cast<float>(y + 180), 90, 30);
    EndRenderColor();
    EnableAlphaBlend(true);
    text->SetFont(g_hFontBold);
    Line(x, y + 158, g_TextTable.GetText(1599));
    text->SetFont(g_hFontNormal);
    Line(x + 80, y + 190, Grouped(g_pGateKeeper->GetEditFee()) + " " + g_TextTable.GetText(224), 0, 7);
    m_FeeUpButton.Render();
    m_FeeDownButton.Render();
    EnableAlphaBlend(true);
    m_ApplyButton.Render();
    EnableAlphaBlend(true);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    Line(x, y + 248, WithAmount(1600, g_pGateKeeper->GetFeeMax()));
    Line(x, y + 261, g_TextTable.GetText(1601));
    Line(x, y + 274, WithAmount(1618, g_pGateKeeper->GetFeeStep()));
    RenderEnterButton(320);
}

void CNewUIGatemanWindow::VisitPictures(AssetLoadVisitor& visitor) {
    // This must name the same image list as Create, or the read-ahead and the window's own loading
    // drift apart.
    CNpcWindowImages::Visit(visitor, kImages, NPC_FRAME_TOP, false);
}
