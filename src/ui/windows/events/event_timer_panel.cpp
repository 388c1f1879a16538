// The event timer panels: the time text and its colour, the tally line, and the panel's picture.
#include "ui/windows/events/event_timer_panel.h"
#include "ui/windows/upcalls.h"

#include <cstdio>

#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/window_images.h"
#include "world_behaviours/upcalls.h"

namespace {
// Draws a countdown over a picture, with an optional tally line above it. FeedEventTimerPanel
// finds the panel by window number, shows it if it is hidden and passes on the seconds and the
// tally. SetTime formats the text and picks the colour state, and Render draws from these stored
// values. The derived panel decides through IsShownHere and IsDrawn whether it stays up, and
// through GetTallyText which text the tally uses.
constexpr int TEX_PANEL = 31579;
const WindowImage kImages[] = {{TEX_PANEL, "Interface\\newui_Figure_blood.tga"}};
}  // namespace

CNewUIEventTimerPanel::~CNewUIEventTimerPanel() { Release(); }

bool CNewUIEventTimerPanel::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    Show(false);
    return true;
}

void CNewUIEventTimerPanel::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUIEventTimerPanel::SetTime(int seconds) {
    // The start moves only when the whole second changes, so feeding the same value again lets the
    // hundredths run down instead of jumping back to 99.
    if (seconds != m_iSeconds) m_fSecondStart = g_fWorldTime;
    m_iSeconds = seconds;
    // With 250 on the clock since the change this gives 99 - 25 = 74. From 1000 on it would turn
    // negative, so a late feed holds the display at 0.
    int hundredths = 99 - static_cast<int>((g_fWorldTime - m_fSecondStart) / 10.0f);
    if (hundredths < 0) hundredths = 0;
    if (hundredths > 99) hundredths = 99;
    // 125 seconds with 74 hundredths left reads " 02:05:74".
    std::snprintf(m_szTime, sizeof m_szTime, " %.2d:%.2d:%.2d", seconds / 60, seconds % 60, hundredths);
    // Whole minutes are compared: 299 seconds is 4 minutes and gives state 2, while 300 still
    // gives state 1.
    m_iTimeState = seconds / 60 < 5 ? 2 : 1;
}

void CNewUIEventTimerPanel::SetKillMonsterStatus(int count, int total) {
    m_iTallyCount = count;
    m_iTallyTotal = total;
}

const char* CNewUIEventTimerPanel::FormatTally(char* out, int size) const {
    out[0] = '\0';
    // The empty string tells Render to leave the line out.
    if (m_iTallyTotal == NO_TALLY) return out;
    const int64_t values[2] = {m_iTallyCount, m_iTallyTotal};
    std::snprintf(out, static_cast<size_t>(size), "%s",
                  FormatTextNumbers(g_TextTable.GetText(GetTallyText()), values, 2).c_str());
    return out;
}

bool CNewUIEventTimerPanel::Update() {
    // This only hides the panel; FeedEventTimerPanel is what brings it back.
    if (IsVisible() && !IsShownHere()) Show(false);
    return true;
}

bool CNewUIEventTimerPanel::UpdateMouseEvent() { return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT); }

bool CNewUIEventTimerPanel::Render() {
    if (!IsDrawn()) {
        Show(false);
        return true;
    }
    const int x = GetX(), y = GetY();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetBgColor(0);
    text->SetTextColorRGBA(255, 150, 0, 255);
    RenderImage(TEX_PANEL, static_cast<float>(x), static_cast<float>(y), WIDTH, HEIGHT);
    char tally[256];
    if (*FormatTally(tally, sizeof tally)) text->RenderText(x, y + 13, tally, WIDTH, 0, 3);
    text->RenderText(x, y + 38, g_TextTable.GetText(865), WIDTH, 0, 3);
    // The colour changes after the tally and the label are drawn, so the time alone turns red.
    if (m_iTimeState == 2) text->SetTextColorRGBA(255, 32, 32, 255);
    text->SetFont(g_hFontLarge);
    text->RenderText(x, y + 50, m_szTime, WIDTH, 0, 3);
    DisableAlphaBlend();
    return true;
}

void FeedEventTimerPanel(int window, int seconds, int count, int total) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The cast gives null for a window of another type, so a wrong number is ignored.
    auto* panel = ui ? dynamic_cast<CNewUIEventTimerPanel*>(ui->GetNewUIWindow(window)) : nullptr;
    if (!panel) return;
    constexpr int kChaosCastleTimer = 45, kBloodCastleTimer = 44;
    if (!ui->IsVisible(window)) {
        // The Zivad Ivodov arena is played with every other window closed.
        if (window == kChaosCastleTimer) ui->HideAll();
        // Show has to follow HideAll, or the timer would be among the windows being closed.
        ui->Show(window);
        if (window == kBloodCastleTimer) MoveHuntingLogAsideOfPanel(534, 243);
    }
    panel->SetTime(seconds);
    panel->SetKillMonsterStatus(count, total);
}

void HideEventTimerPanel(int window) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui && ui->IsVisible(window)) ui->Hide(window);
}

void CNewUIEventTimerPanel::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
