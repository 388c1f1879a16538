// The united market place window: frame, explanation by world, the move request and its input lock.
#include "ui/windows/shops/united_market_place_window.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_frame.h"

#include "assets/sound_effects.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/items/item_record.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"

namespace {
// Shows the market place explanation and turns a click on the move button into one server request
// per opening. Create loads the pictures, sets up both buttons and leaves the window hidden; after
// that UpdateMouseEvent acts through UpdateButtons and Render draws the result. The sent flag and
// the move button's lock change together: UpdateButtons sets both, and OpeningProcess clears both
// when the window opens again.
constexpr int kWindowId = 76;
constexpr int kWidth = 190, kHeight = 429;
constexpr int kMarketWorld = 79;
// Hero control stays idle at this count until the server's move answer resets it.
constexpr int kAwaitMoveTicks = 9999999;
constexpr int TEX_TOP = WINDOW_FRAME_TOP, TEX_EXIT = 31367;
const WindowImage kImages[] = {
    {VORN3B::TEXTURE_MSGBOX_BUTTON_EMPTY_VERY_SMALL, "Interface\\newui_btn_empty_very_small.tga"},
    {TEX_EXIT, "Interface\\newui_exit_00.tga"},
};
}  // namespace

bool CNewUIUnitedMarketPlaceWindow::Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng,
                                           int x, int y) {
    // The item window manager must already exist, as well as the two managers passed in; the test
    // comes before anything is loaded or registered.
    if (!manager || !renderMng || !CNewUIItemMng::GetInstance()) return false;
    if (!CNewUIEmptyWindow::Create(manager, renderMng, x, y)) return false;
    m_ModelPlace.Take(this, 5.5f, renderMng);
    m_Frame.Load(TEX_TOP);
    m_Images.Load(kImages);
    m_BtnMove.SetImageStates(true, VORN3B::TEXTURE_MSGBOX_BUTTON_EMPTY_VERY_SMALL, true, false, false);
    m_BtnMove.ChangeText(g_TextTable.GetText(3016));
    m_BtnMove.ChangeTextColor(0xFFFFFFFFu);
    m_BtnExit.SetImageStates(true, TEX_EXIT, false, false, false);
    m_BtnExit.SetToolTipText(g_TextTable.GetText(1002), true);
    // The button rectangles are set only in SetPos, so this call is needed although the base
    // Create was already given the position.
    SetPos(x, y);
    Show(false);
    return true;
}

// The destructor calls this as well, so each step must tolerate a window that has already been
// released.
void CNewUIUnitedMarketPlaceWindow::Release() {
    m_Images.Unload();
    m_Frame.Unload();
    m_ModelPlace.Give(this);
    CNewUIEmptyWindow::Release();
}

void CNewUIUnitedMarketPlaceWindow::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_BtnMove.SetButtonRect(x + 68, y + 230, 53, 23, 53, 23, 0);
    m_BtnExit.SetButtonRect(x + 13, y + 392, 36, 29, 36, 29, 0);
}

bool CNewUIUnitedMarketPlaceWindow::UpdateButtons() {
    const int x = GetX(), y = GetY();
    if (IsKeyPressed(platform::VK_LBUTTON) && IsMouseInRect(x + 169, y + 7, 13, 12))
        CNewUISystem::GetInstance()->Hide(kWindowId);
    // The lock is tested first, so a locked button is not even polled and a second click cannot
    // send a second request.
    if (!m_BtnMove.IsLocked() && m_BtnMove.UpdateMouseEvent()) {
        // The wait starts with the request and not with the answer, so the hero is already idle
        // while the request is under way.
        g_WarpWaitTicks = kAwaitMoveTicks;
        SendByteRequest(0xBF, {0x17});
        m_bRequestSent = 1;
        m_BtnMove.Lock();
        return true;
    }
    if (m_BtnExit.UpdateMouseEvent()) CNewUISystem::GetInstance()->Hide(kWindowId);
    return false;
}

bool CNewUIUnitedMarketPlaceWindow::UpdateMouseEvent() {
    if (UpdateButtons()) return false;
    // False means the window takes the mouse. At position 0, 0 a cursor at 100, 200 gives false,
    // and one at 300, 200 gives true and leaves the mouse to others.
    return !IsMouseInRect(GetX(), GetY(), kWidth, kHeight);
}

bool CNewUIUnitedMarketPlaceWindow::UpdateKeyEvent() {
    return HideWindowOnEscape(kWindowId, true);
}

bool CNewUIUnitedMarketPlaceWindow::Render() {
    const int x = GetX(), y = GetY();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(fx, fy, TEX_TOP);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(220, 220, 220, 255);
    text->SetBgColor(0);
    text->RenderText(x + 15, y + 13, g_TextTable.GetText(3000), 160, 0, 3);
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    // Inside the market three lines stand at y + 60, 80 and 100 and a fourth at y + 180. Elsewhere
    // seven lines run from y + 60 in steps of 20, so the last (60 + 20 * 6) also ends at y + 180.
    if (g_MapManager.WorldActive == kMarketWorld) {
        for (int i = 0; i < 3; ++i) text->RenderText(x, y + 60 + 20 * i, g_TextTable.GetText(3010 + i), kWidth, 0, 3);
        text->RenderText(x, y + 180, g_TextTable.GetText(3013), kWidth, 0, 3);
    } else {
        for (int i = 0; i < 7; ++i) text->RenderText(x, y + 60 + 20 * i, g_TextTable.GetText(3003 + i), kWidth, 0, 3);
    }
    // After the request the button stays greyed until the window opens again.
    m_BtnMove.ChangeTextColor(m_bRequestSent ? 0xFF646464u : 0xFFFFFFFFu);
    m_BtnMove.Render();
    m_BtnExit.Render();
    DisableAlphaBlend();
    return true;
}

// Uses the same frame number and picture table as Create, so a picture added to kImages is read
// ahead without a change here.
void CNewUIUnitedMarketPlaceWindow::VisitPictures(AssetLoadVisitor& visitor) {
    CWindowFrameImages::Visit(visitor, TEX_TOP);
    VisitWindowImages(visitor, kImages);
}
