// The duel spectator frame: its parts, names, score marks, the gauges' trailing animation and the
// leave request.
#include "ui/windows/social/duel_watch_main_frame_window.h"

#include <cmath>

#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/windows/window_images.h"
#include "world_behaviours/duel_manager.h"

namespace {
// Each Render takes names, scores and ratios afresh from g_DuelMgr; the window keeps only the
// state of the gauges' animation. Create registers it with the window manager and again as a 3D
// render object, and Release undoes both. RenderGauges moves the displayed values towards the
// current ones by one step a call, so the speed of the animation follows the frame rate. Opening,
// closing or the duel manager's reset flag make the next drawing jump straight to the current
// values.
enum : int {
    TEX_LEFT = 31656,
    TEX_MIDDLE = 31657,
    TEX_RIGHT = 31658,
    TEX_MARK = 31659,
    TEX_HP_FRONT = 31660,
    TEX_SD_FRONT = 31661,
    TEX_HP_TRAIL = 31662,
    TEX_SD_TRAIL = 31663,
    TEX_LEAVE = 31367,
};
const WindowImage kImages[] = {{TEX_LEFT, "Interface\\menu_pk_01.jpg"},
                               {TEX_MIDDLE, "Interface\\menu_pk_02.jpg"},
                               {TEX_RIGHT, "Interface\\menu_pk_03.jpg"},
                               {TEX_MARK, "Interface\\menu_pk_bt02.tga"},
                               {TEX_HP_FRONT, "Interface\\menu_pk_hp03(bar2).jpg"},
                               {TEX_SD_FRONT, "Interface\\menu_pk_sd03(bar2).jpg"},
                               {TEX_HP_TRAIL, "Interface\\menu_pk_hp06(bar).jpg"},
                               {TEX_SD_TRAIL, "Interface\\menu_pk_sd05(bar).jpg"},
                               {TEX_LEAVE, "Interface\\newui_exit_00.tga"}};
constexpr float kFrameDepth = 11.0f;
// Equals 235 / 256, the horizontal texture coordinate where a full bar ends; RenderGauge
// multiplies it by the value, so a shorter bar shows less of the picture.
constexpr float kBarTexWidth = 0.91796875f;

float CurrentValue(int gauge) {
    using G = CNewUIDuelWatchMainFrameWindow;
    switch (gauge) {
    case G::HP_0: return g_DuelMgr.GetHPRatio(0);
    case G::HP_1: return g_DuelMgr.GetHPRatio(1);
    case G::SD_0: return g_DuelMgr.GetSDRatio(0);
    default: return g_DuelMgr.GetSDRatio(1);
    }
}

bool IsHpGauge(int gauge) { return gauge == CNewUIDuelWatchMainFrameWindow::HP_0 || gauge == CNewUIDuelWatchMainFrameWindow::HP_1; }
}  // namespace

// The channel is cut to one byte, so -1 would go out as 255; BtnProcess sends nothing for a
// negative channel.
void SendRequestDuelWatchLeave(int channel) { SendByteRequest(0xAA, {0x09, static_cast<uint8_t>(channel)}, true); }

CNewUIDuelWatchMainFrameWindow::~CNewUIDuelWatchMainFrameWindow() { Release(); }

bool CNewUIDuelWatchMainFrameWindow::Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng) {
    // Nothing is registered or loaded until these checks pass, so a failed Create leaves
    // m_pRenderMng null and Release has no render object to remove.
    if (!manager || !renderMng || !CNewUIEmptyWindow::Create(manager, 0, 0)) return false;
    m_pRenderMng = renderMng;
    m_pRenderMng->Add3DRenderObj(this, kFrameDepth);
    m_Images.Load(kImages);
    m_LeaveButton.SetPos(604, 451);
    m_LeaveButton.SetImageStates(true, TEX_LEAVE, false, false, false);
    m_LeaveButton.SetButtonRect(604, 451, 36, 29, 36, 29, 0);
    m_LeaveButton.SetToolTipText(g_TextTable.GetText(2702), true);
    Show(false);
    return true;
}

void CNewUIDuelWatchMainFrameWindow::Release() {
    m_Images.Unload();
    if (m_pRenderMng) m_pRenderMng->Remove3DRenderObj(this);
    // Release runs again from the destructor; the null pointer keeps it from removing the render
    // object twice.
    m_pRenderMng = nullptr;
    CNewUIEmptyWindow::Release();
}

bool CNewUIDuelWatchMainFrameWindow::BtnProcess() {
    if (!m_LeaveButton.UpdateMouseEvent()) return false;
    const int channel = g_DuelMgr.GetCurrentChannel();
    // A click without a channel still counts as taken, but sends nothing.
    if (channel >= 0) SendRequestDuelWatchLeave(channel);
    return true;
}

// False tells that the leave button took the click; the rest of the frame does not claim the
// mouse.
bool CNewUIDuelWatchMainFrameWindow::UpdateMouseEvent() { return !BtnProcess(); }

bool CNewUIDuelWatchMainFrameWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImage(TEX_LEFT, 0, 429, 256, 51);
    RenderImage(TEX_MIDDLE, 256, 429, 128, 51);
    RenderImage(TEX_RIGHT, 384, 429, 256, 51);
    m_LeaveButton.Render();
    // Without a channel there are no duellists to show, so only the frame and the leave button are
    // drawn. This early way out has to switch blending off itself.
    if (g_DuelMgr.GetCurrentChannel() == -1) {
        DisableAlphaBlend();
        return true;
    }
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    text->RenderText(240, 465, g_DuelMgr.GetDuelPlayerName(0), 55, 0, 3);
    text->RenderText(345, 465, g_DuelMgr.GetDuelPlayerName(1), 55, 0, 3);
    for (int i = 0; i < g_DuelMgr.GetScore(0); ++i) RenderImage(TEX_MARK, 57.0f + 17 * i, 460, 16, 17);
    // The second duellist's marks grow leftwards, at x = 566, 549, 532, mirroring the first one's
    // at 57, 74, 91.
    for (int i = 0; i < g_DuelMgr.GetScore(1); ++i) RenderImage(TEX_MARK, 566.0f - 17 * i, 460, 16, 17);
    RenderGauges();
    DisableAlphaBlend();
    return true;
}

void CNewUIDuelWatchMainFrameWindow::RenderGauges() {
    float current[GAUGES];
    for (int g = 0; g < GAUGES; ++g) current[g] = CurrentValue(g);
    if (!m_bGaugeReady || g_DuelMgr.IsGaugeReset()) {
        m_bGaugeReady = true;
        // Clearing the flag makes a reset count for one drawing only; left set, it would suppress
        // the animation altogether.
        g_DuelMgr.SetGaugeReset(0);
        for (int g = 0; g < GAUGES; ++g) m_fDisplayed[g] = m_fLastKnown[g] = m_fStart[g] = current[g];
    }
    bool changed = false;
    // A change in one gauge restarts all four, each from where its bar stands now, so a hit in the
    // middle of an animation causes no jump.
    for (int g = 0; g < GAUGES; ++g) changed = changed || current[g] != m_fLastKnown[g];
    if (changed)
        for (int g = 0; g < GAUGES; ++g) {
            m_fLastKnown[g] = current[g];
            m_fStart[g] = m_fDisplayed[g];
        }
    for (int g = 0; g < GAUGES; ++g) {
        const float c = current[g], width = IsHpGauge(g) ? 236.0f : 154.0f;
        // The step is at least 2 pixels and grows with the distance at the start. Life falling
        // from 1.0 to 0.5 gives trunc(2.5) + 2 = 4 pixels, 4 / 236 = 0.017 a call, so about 30
        // calls.
        const float step = (std::trunc(std::fabs(m_fStart[g] - c) * 5.0f) + 2.0f) / width;
        float& d = m_fDisplayed[g];
        if (d > c + step) {
            // On a loss the longer trailing bar goes down first and the front bar covers it up to
            // the current value, leaving the lost part visible.
            d -= step;
            RenderGauge(g, true, d);
            RenderGauge(g, false, c);
        } else if (d < c - step) {
            // On a gain the trailing bar already shows the new value while the front bar grows
            // over it.
            d += step;
            RenderGauge(g, true, c);
            RenderGauge(g, false, d);
        } else {
            // Within one step the value snaps to its target; stepping on would make it swing
            // around the target.
            d = c;
            RenderGauge(g, false, c);
        }
    }
}

void CNewUIDuelWatchMainFrameWindow::RenderGauge(int gauge, bool trailing, float v) {
    const bool hp = IsHpGauge(gauge);
    const int texture = hp ? (trailing ? TEX_HP_TRAIL : TEX_HP_FRONT) : (trailing ? TEX_SD_TRAIL : TEX_SD_FRONT);
    switch (gauge) {
    case HP_0:
        // The bar image mirrored, so that its right end stays at x = 296.
        RenderImageUV(texture, 60 + (1 - v) * 236, 440, v * 236, 7, v * kBarTexWidth, 0, -v * kBarTexWidth, 0.75f,
                      0xFFFFFFFFu);
        break;
    case HP_1: RenderImage(texture, 344, 440, v * 236, 7); break;
    // The left edge moves so that the right end stays at 142 + 154 = 296: a value of 0.5 starts at
    // 219 and is 77 wide.
    case SD_0: RenderImage(texture, 142 + (1 - v) * 154, 450, v * 154, 4); break;
    default: RenderImage(texture, 344, 450, v * 154, 4); break;
    }
}

void CNewUIDuelWatchMainFrameWindow::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
