// The hero position window: the location, clock and ping lines, the ping request and the helper buttons.
#include "ui/windows/hud/hero_position_info.h"

#include <cstdio>
#include <ctime>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "net/answer_wait.h"
#include "net/client_info.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/upcalls.h"

namespace {
// Shows where the hero stands, the server's clock and the ping, and offers the helper's buttons.
// Update copies the hero's tile and sends a ping request about once a second while the window is
// visible; OnPingAnswer closes the measurement, and Render shows the result through
// GetShownPingTime. The ping members thus link the three, and a late answer is visible before it
// arrives. BtnProcess opens the helper's settings, starts or stops it, or asks through a message
// box before the offline request is sent.
constexpr int TEX_STRIP = 31615, TEX_SETUP = 31618, TEX_START = 31619, TEX_STOP = 31620, TEX_OFFLINE = 31621;
constexpr int kHelperSettings = 80, kHelperSubSettings = 81;
constexpr uint32_t kMaxShownPing = 999;

const WindowImage kPictures[] = {{TEX_STRIP, "Interface\\MacroUI\\Minimap_positionC.tga"},
                               {TEX_SETUP, "Interface\\MacroUI\\MacroUI_Setup.tga"},
                               {TEX_START, "Interface\\MacroUI\\MacroUI_Start.tga"},
                               {TEX_STOP, "Interface\\MacroUI\\MacroUI_Stop.tga"},
                               {TEX_OFFLINE, "Interface\\MacroUI\\MacroUI_Offline.tga"}};

// The caption is emptied because the picture alone marks the button; the tooltip carries the
// words.
void SetupButton(VORN3B::CNewUIButton& b, int texture, int x, int y, int tooltip) {
    b.SetImageStates(true, texture, true, false, true);
    b.SetButtonRect(x, y, 18, 13, 0, 0, 0);
    b.SetCaptionFont(g_hFontNormal);
    b.ChangeText("");
    b.SetToolTipText(g_TextTable.GetText(tooltip), false);
}
}  // namespace

bool CNewUIHeroPositionInfo::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_iTextWidth = 112;
    m_Images.Load(kPictures);
    // The buttons are 18 wide and stand side by side: x + 135, x + 153 and x + 171. Start and stop
    // share the middle place, since only one of them is drawn and asked at a time.
    SetupButton(m_SetupButton, TEX_SETUP, x + m_iTextWidth + 23, y, 3561);
    SetupButton(m_StartButton, TEX_START, x + 153, y, 3562);
    SetupButton(m_StopButton, TEX_STOP, x + 153, y, 3563);
    SetupButton(m_OfflineButton, TEX_OFFLINE, x + 171, y, 3229);
    Show(true);
    return true;
}

void CNewUIHeroPositionInfo::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

bool CNewUIHeroPositionInfo::Update() {
    if (!IsVisible()) return true;
    // Without a hero the last known tile stays on display.
    if (g_pHero) {
        m_iHeroTileX = g_pHero->PositionX;
        m_iHeroTileY = g_pHero->PositionY;
    }
    const uint32_t now = platform::GetTickCount();
    // The first request goes out at once, the later ones at least 1000 ms apart. The unsigned
    // difference stays right when the tick counter wraps to 0.
    if (m_bPingSent && now - m_dwLastPingTick < 1000) return true;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x71);
    e.Send(false, false);
    m_dwLastPingTick = now;
    m_bPingSent = true;
    // Only the first request after an answer sets this time. If each new one moved it, the wait
    // would start over every second and a silent server would never show as a growing ping.
    if (!m_bPingUnanswered) m_dwUnansweredSince = now;
    m_bPingUnanswered = true;
    NoteServerAsked();
    return true;
}

void CNewUIHeroPositionInfo::OnPingAnswer() {
    // Measured from the latest request: sent at tick 5000 and answered at 5080 gives 80.
    m_dwPingTime = platform::GetTickCount() - m_dwLastPingTick;
    m_bPingUnanswered = false;
}

uint32_t CNewUIHeroPositionInfo::GetShownPingTime() const {
    if (!m_bPingUnanswered) return m_dwPingTime;
    const uint32_t waited = platform::GetTickCount() - m_dwUnansweredSince;
    // While an answer is due, the larger of the last ping and the current wait is shown. With a
    // last ping of 80, a wait of 50 still shows 80, and a wait of 3000 shows 3000, which PingText
    // caps at 999.
    return waited > m_dwPingTime ? waited : m_dwPingTime;
}

std::string CNewUIHeroPositionInfo::LocationText() const {
    const int world = g_MapManager.WorldActive;
    const std::string name = CMapManager::GetMapName(world);
    char text[256];
    // World 4 alone has its zone number, worked out from the hero's tile, between the name and the
    // coordinates.
    if (world == 4)
        std::snprintf(text, sizeof text, "%s %d (%d , %d)", name.c_str(),
                      CMapManager::GetMapZone(m_iHeroTileX, m_iHeroTileY), m_iHeroTileX, m_iHeroTileY);
    else
        std::snprintf(text, sizeof text, "%s (%d , %d)", name.c_str(), m_iHeroTileX, m_iHeroTileY);
    return text;
}

std::string CNewUIHeroPositionInfo::PingText() const {
    const uint32_t ping = GetShownPingTime();
    return FormatTextNumber(g_TextTable.GetText(3245), ping < kMaxShownPing ? ping : kMaxShownPing);
}

bool CNewUIHeroPositionInfo::Render() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImage(TEX_STRIP, x, y, 207, 32);
    m_SetupButton.Render();
    m_OfflineButton.Render();
    // BtnProcess picks between these two by the same test, so the button that is seen is the one
    // that answers.
    if (IsHelperRunning()) m_StopButton.Render();
    else m_StartButton.Render();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    const int box = m_iTextWidth + 20;
    text->RenderText(GetX(), GetY() + 4, LocationText().c_str(), box, 9, 3);
    // The offset is the local time minus the server's, in seconds: with 60, the clock shown runs a
    // minute behind the local one.
    const std::time_t server = std::time(nullptr) - static_cast<std::time_t>(g_ClientInfo.m_iServerTimeOffset);
    std::tm fields = {};
    localtime_r(&server, &fields);
    const int64_t clock[3] = {fields.tm_hour, fields.tm_min, fields.tm_sec};
    text->RenderText(GetX() + 4, GetY() + 19, FormatTextNumbers(g_TextTable.GetText(3244), clock, 3).c_str(), box, 13, 1);
    text->RenderText(GetX() + 58, GetY() + 19, PingText().c_str(), box, 13, 1);
    DisableAlphaBlend();
    return true;
}

bool CNewUIHeroPositionInfo::BtnProcess() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (m_SetupButton.UpdateMouseEvent()) {
        ui->Toggle(kHelperSettings);
        PlaySoundEffect(25);
        // The sub-settings window is closed on each press, so it does not stay open when the
        // settings themselves go away.
        if (ui->IsVisible(kHelperSubSettings)) ui->Hide(kHelperSubSettings);
        return true;
    }
    if (m_OfflineButton.UpdateMouseEvent()) {
        if (IsHelperRunning()) {
            CLayoutHolder<VORN3B::COfflineHelperMsgBoxLayout> box;
            OpenMsgBox(&box);
        } else {
            VORN3B::CreateOkMessageBox(g_TextTable.GetText(3230));
        }
        // False passes the decision to the rectangle test in UpdateMouseEvent. The button ends at
        // x + 189, inside the 206 tested there, so the click is still taken.
        return false;
    }
    // The state is read once for both tests, so exactly one of the two buttons is asked in a call.
    const bool running = IsHelperRunning();
    if ((!running && m_StartButton.UpdateMouseEvent()) || (running && m_StopButton.UpdateMouseEvent())) {
        HelperStartOrStopRequest();
        return true;
    }
    return false;
}

bool CNewUIHeroPositionInfo::UpdateMouseEvent() {
    if (BtnProcess()) return false;
    return !IsMouseInRect(GetX(), GetY(), m_iTextWidth + 94, 25);
}

CNewUIHeroPositionInfo* GetNewUIHeroPositionInfo() {
    // The cast gives null when window 48 is not there or is of another type, so callers must
    // check.
    return dynamic_cast<CNewUIHeroPositionInfo*>(CNewUISystem::GetInstance()->GetNewUIWindow(48));
}

namespace VORN3B {

bool COfflineHelperMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    // Without a box, or when it cannot be made, nothing is added and the caller gets false.
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 11.0f)) return false;
    for (int text = 3231; text <= 3234; ++text) box->AddText(g_TextTable.GetText(text));
    // The offline request leaves only from this handler; cancelling just closes the box.
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        SendByteRequest(0xBF, {0x52});
        return CloseMsgBoxWithSound(b);
    });
    box->AddMsgHandler(MSGBOX_MSG_CANCEL,
                       [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return CloseMsgBoxWithSound(b); });
    return true;
}

}  // namespace VORN3B

void CNewUIHeroPositionInfo::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kPictures);
}
