// The gate switch window: the gate's picture by the lever's kept state, and the lever request.
#include "ui/windows/siege/gate_switch_window.h"

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/npcs/npc_window_frame.h"
#include "ui/windows/siege/trainer_gate_switch.h"
#include "ui/windows/table_frame.h"
#include "ui/windows/window_escape.h"

namespace {

// Draws the gate picture and a single lever button from a state that is kept elsewhere and read
// through IsGateSwitchTargetOpen, so the window holds no gate state of its own. Create loads the
// textures and places both buttons once; Render then picks the picture and the caption anew in
// each frame. A lever click sends the request and hides the window at once, without waiting for an
// answer.
constexpr int TEX_LEVER = 31326, TEX_GATE_CLOSED = 31249, TEX_GATE_OPEN = 31250;
const WindowImage kImages[] = {{31367, "Interface\\newui_exit_00.tga"},
                               {TEX_LEVER, "Interface\\newui_btn_empty.tga"}};

}  // namespace

CNewUIGateSwitchWindow::~CNewUIGateSwitchWindow() { Release(); }

// A null manager or a failed base Create returns before any image is loaded or any button is
// placed.
bool CNewUIGateSwitchWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages, NPC_FRAME_TOP, true);
    SetNpcExitButton(m_ExitButton, x, y);
    SetNpcCaptionButton(m_LeverButton, TEX_LEVER, x + 41, y + 320, 108, 29, g_TextTable.GetText(1479));
    Show(false);
    return true;
}

void CNewUIGateSwitchWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

bool CNewUIGateSwitchWindow::ClosingProcess() {
    SendByteRequest(0x31, {});
    return true;
}

bool CNewUIGateSwitchWindow::BtnProcess() {
    return CloseNpcWindowOnExit(GetInterfaceId(), GetX(), GetY(), m_ExitButton);
}

bool CNewUIGateSwitchWindow::UpdateMouseEvent() {
    if (m_LeverButton.UpdateMouseEvent()) {
        SendRequestGateSwitch();
        CNewUISystem::GetInstance()->Hide(GetInterfaceId());
    }
    // A lever click does not return early, so the exit button and the pointer test still run in
    // that frame. The result is false when the exit button closed the window or the pointer is
    // over its 190 by 429 area.
    if (BtnProcess()) return false;
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUIGateSwitchWindow::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), true); }

bool CNewUIGateSwitchWindow::Render() {
    const int x = GetX(), y = GetY();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    RenderNpcWindowFrame(x, y);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->SetBgColor(0);
    text->RenderText(x + 15, y + 13, g_TextTable.GetText(1475), 160, 0, 3);
    text->RenderText(x + 95, y + 50, g_TextTable.GetText(1476), 0, 0, 8);
    text->RenderText(x + 95, y + 67, g_TextTable.GetText(1477), 0, 0, 8);
    text->SetBgColorRGBA(160, 0, 0, 255);
    text->RenderText(x + 95, y + 84, g_TextTable.GetText(1478), 0, 0, 8);
    // The red background is meant for text 1478 alone; without this reset it would stay set for
    // text drawn later.
    text->SetBgColor(0);
    gl.Color4f(1, 1, 1, 1);
    RenderTableBox(x + 12, x + 166, y + 116, y + 282, x + 25, x + 166, y + 288);
    const bool open = IsGateSwitchTargetOpen();
    // 0.60546875 is 155/256 and 0.65625 is 168/256, so the drawn size and the texture part belong
    // together: changing one without the other stretches or crops the picture.
    RenderBitmap(open ? TEX_GATE_OPEN : TEX_GATE_CLOSED, fx + 17, fy + 120, 155, 168, 0, 0, 0.60546875f, 0.65625f);
    // The caption set in Create is only a starting value, since this line replaces it in each
    // frame: 1002 while open, 1479 while closed.
    m_LeverButton.ChangeText(g_TextTable.GetText(open ? 1002 : 1479));
    m_LeverButton.Render();
    m_ExitButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUIGateSwitchWindow::VisitPictures(AssetLoadVisitor& visitor) {
    CNpcWindowImages::Visit(visitor, kImages, NPC_FRAME_TOP, true);
}
