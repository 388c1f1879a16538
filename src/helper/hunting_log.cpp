// The hunting log: its counters and their minute boundary, the seven rows, dragging and moving aside.
#include "helper/hunting_log.h"
#include "ui/windows/upcalls.h"

#include <cstdio>

#include "assets/sound_effects.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "helper/new_ui_helper.h"
#include "items/number_format.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "receive/upcalls.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/window_images.h"

namespace {
constexpr int TEX_TITLE = 31960;  // 31700-31702 are the event temple's result pictures and mini map frame
constexpr int kKeyL = 'L';
constexpr int kRowTexts[CNewUIHuntingLog::ROWS] = {3236, 3237, 3238, 3239, 3240, 3241, 3242};
const WindowImage kImages[] = {{TEX_TITLE, "Interface\\MacroUI\\HuntingLog.tga"},
                               {TEXTURE_MACRO_CLOSE, "Interface\\MacroUI\\BtnClose.tga"}};

// out must hold 32 bytes, as each row of FormatRows does. The hours aren't limited to two digits:
// 100 hours print as 100:00:00.
void FormatClock(char* out, uint32_t hours, uint32_t minutes, uint32_t seconds) {
    std::snprintf(out, 32, "%02u:%02u:%02u", hours, minutes, seconds);
}

void FormatCount(char* out, int64_t value) { FormatNumber64(value, out, 32); }

// The experience the hero still needs for its next level (a master's from the master table).
int64_t ExperienceNeeded() {
    if (!g_HeroAttributes) return 0;
    // The master values apply to a third-class hero at exactly level 400; without a hero object
    // the ordinary table below is used.
    if (g_pHero && CCharacterManager::IsThirdClassByte(g_pHero->Class) && g_HeroAttributes->level == 400)
        return static_cast<int32_t>(g_i64MasterNextExperience - g_i64MasterExperience);
    // The cast widens the first value so that the subtraction is done in 64 bits.
    return static_cast<int64_t>(g_HeroAttributes->nextExperience) - g_HeroAttributes->experience;
}

// Spans the title strip, which begins 17 above the window's position, and the rows below it.
// Render shows the title and the close button just while the mouse is in here.
bool OverTitle(int x, int y) { return IsMouseInRect(x - 3, y - 17, 113, 119); }
}  // namespace

CNewUIHuntingLog::~CNewUIHuntingLog() { Release(); }

// Fails without a manager or when the base window can't be created, before any picture is loaded.
// The window starts hidden.
bool CNewUIHuntingLog::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    m_CloseButton.SetImageStates(true, TEXTURE_MACRO_CLOSE, true, false, false);
    m_CloseButton.SetButtonRect(x + 90, y - 13, 12, 12, 36, 108, 1);
    m_CloseButton.SetToolTipText(g_TextTable.GetText(3243), false);
    SetPos(x, y);
    Show(false);
    return true;
}

void CNewUIHuntingLog::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

// The close button keeps its own position, so it has to be moved along; its offset must match the
// one in Create. Dragging, MoveAside and Update all move the window through here.
void CNewUIHuntingLog::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_CloseButton.SetPos(x + 90, y - 13);
}

// Starts a new session: the clock begins at zero, and the running and last-minute totals are
// cleared. The minute is disarmed so that second 0 of the new session doesn't count as a boundary.
void CNewUIHuntingLog::OpeningProcess() {
    m_dwStartTime = platform::GetTickCount();
    m_dwLevelStart = m_dwStartTime;
    m_i64LevelExperience = 0;
    m_iDamage = m_iMinuteExperience = m_iMinuteZen = m_iLastMinuteExperience = m_iLastMinuteZen = 0;
    m_bMinuteArmed = 0;
    m_bShowContents = 1;
}

// Restarts just the level's own time and experience; the session clock and the minute totals run
// on.
void CNewUIHuntingLog::ResetLevelTimer() {
    m_dwLevelStart = platform::GetTickCount();
    m_i64LevelExperience = 0;
}

// One gain feeds three values: the last gain shown in row 4, the running minute, and the total
// since the level began.
void CNewUIHuntingLog::AddExperience(int64_t experience) {
    m_iLastExperience = experience;
    m_iMinuteExperience += experience;
    m_i64LevelExperience += experience;
}

void CNewUIHuntingLog::AddZen(int zen) {
    m_iLastZen = zen;
    m_iMinuteZen += zen;
}

void CNewUIHuntingLog::AddDamage(int64_t damage) { m_iDamage += damage; }

// Closes the minute: the running totals become the last minute's and start again at 0. Damage has
// no last-minute value, so its row restarts from 0.
void CNewUIHuntingLog::UpdateClock(uint32_t now) {
    const uint32_t seconds = (now - m_dwStartTime) / 1000 % 60;
    if (seconds == 59) m_bMinuteArmed = 1;
    // Second 0 spans many frames, so the roll-over must be armed during second 59 and disarms
    // itself. A call at 59,400 ms arms it, one at 60,016 ms rolls over, and one at 60,032 ms does
    // nothing. It therefore needs a call within second 59.
    if (seconds == 0 && m_bMinuteArmed) {
        m_iDamage = 0;
        m_iLastMinuteExperience = m_iMinuteExperience;
        m_iLastMinuteZen = m_iMinuteZen;
        m_iMinuteExperience = m_iMinuteZen = 0;
        m_bMinuteArmed = 0;
    }
}

// Fills the rows in the order of kRowTexts, so the two must be kept in step.
void CNewUIHuntingLog::FormatRows(uint32_t now, char rows[ROWS][32]) const {
    const uint32_t elapsed = now - m_dwStartTime;
    // 3,725,000 ms gives 01:02:05.
    FormatClock(rows[0], elapsed / 3600000, elapsed / 60000 % 60, elapsed / 1000 % 60);
    FormatCount(rows[1], m_iDamage);
    FormatCount(rows[2], m_iLastZen);
    // Showing the larger of the running and the last minute keeps the row from dropping to 0 at
    // each boundary; the experience in row 5 works the same way.
    FormatCount(rows[3], m_iMinuteZen > m_iLastMinuteZen ? m_iMinuteZen : m_iLastMinuteZen);
    FormatCount(rows[4], m_iLastExperience);
    FormatCount(rows[5], m_iMinuteExperience > m_iLastMinuteExperience ? m_iMinuteExperience : m_iLastMinuteExperience);
    // Time to the next level in milliseconds at the last full minute's pace: 90,000 needed at
    // 30,000 a minute gives 180,000, shown as 00:03:00. Without experience in that minute the row
    // shows 00:00:00 and the division is avoided.
    const float estimate = m_iLastMinuteExperience > 0
                               ? static_cast<float>(ExperienceNeeded()) / static_cast<float>(m_iLastMinuteExperience) * 60000.0f
                               : 0.0f;
    FormatClock(rows[6], static_cast<uint32_t>(estimate / 3600000.0f),
                static_cast<uint32_t>(static_cast<int>(estimate / 60000.0f) % 60),
                static_cast<uint32_t>(static_cast<int>(estimate / 1000.0f) % 60));
}

bool CNewUIHuntingLog::Render() {
    const uint32_t now = platform::GetTickCount();
    // Comes before the return below, so the minutes go on rolling over while the contents are
    // hidden.
    UpdateClock(now);
    if (!m_bShowContents) return true;
    const int x = GetX(), y = GetY();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    const bool over = OverTitle(x, y);
    if (over) {
        RenderImageUV(TEX_TITLE, static_cast<float>(x - 6), static_cast<float>(y - 16), 112, 17, 0, 0, 0.59765625f,
                      0.828125f, 0xFFFFFFFFu);
        text->RenderText(x + 50, y - 12, g_TextTable.GetText(3235), 0, 0, 8);
    }
    RenderFrame(x - 5, y + 2, PANEL_WIDTH, PANEL_HEIGHT, MakeColorRGBA(0, 0, 0, 128));
    text->SetFont(g_hFontNormal);
    char rows[ROWS][32];
    FormatRows(now, rows);
    for (int i = 0; i < ROWS; ++i) {
        text->RenderText(x, y + 4 + 14 * i, g_TextTable.GetText(kRowTexts[i]), 0, 0, 1);
        text->RenderText(x + 60, y + 4 + 14 * i, rows[i], 40, 0, 4);
    }
    if (over) m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

// Returns false when the close button or a running drag has used the mouse, and true otherwise.
bool CNewUIHuntingLog::UpdateMouseEvent() {
    int x = GetX(), y = GetY();
    if (m_bShowContents) {
        if (m_CloseButton.UpdateMouseEvent()) {
            m_bShowContents = 0;
            PlaySoundEffect(25);
            return false;
        }
        // A press on the close button that hasn't completed a click ends here, so it doesn't go on
        // to the drag test.
        if (IsMouseInRect(x + 90, y - 15, 13, 13) && (IsKeyPressed(1) || IsKeyHeld(1))) return false;
    }
    if (IsKeyPressed(1) && IsMouseInRect(x - 3, y - 17, 93, 17) && !m_bDragging) {
        m_bDragging = 1;
        m_iDragX = g_iMouseX;
        m_iDragY = g_iMouseY;
    }
    if (!m_bDragging) return true;
    if (!g_bMouseLeftHeld) {
        m_bDragging = 0;
        return true;
    }
    // With the mouse on the edge of the 640 by 480 screen the window stays put. The drag goes on,
    // and the last drag point is kept for the next move.
    if (g_iMouseX == 0 || g_iMouseX == 640 || g_iMouseY == 0 || g_iMouseY == 480) return false;
    // The distance since the previous move, not since the drag began, as the drag point is set to
    // the mouse after each step.
    const int dx = g_iMouseX - m_iDragX, dy = g_iMouseY - m_iDragY;
    x = x + dx <= 2 ? 3 : x + dx + PANEL_WIDTH > 640 ? 534 : x + dx;
    // Keeps y from 17, where the title strip touches the top of the screen, to 330: from 325 a
    // move of 10 would end at 435, past 430, so y becomes 330.
    y = y + dy <= 16 ? 17 : y + dy + 100 > 430 ? 330 : y + dy;
    m_iDragX = g_iMouseX;
    m_iDragY = g_iMouseY;
    SetPos(x, y);
    return false;
}

bool CNewUIHuntingLog::UpdateKeyEvent() {
    // L hides or shows the contents while the helper runs. The window itself stays open, so its
    // counters and clock aren't reset.
    if (IsKeyPressed(kKeyL) && g_pHelper && g_pHelper->IsRunning()) {
        m_bShowContents = m_bShowContents ? 0 : 1;
        PlaySoundEffect(25);
        return false;
    }
    return true;
}

// Moves the window to x, y and remembers where it was, so that Update can put it back. The
// position must be saved before SetPos overwrites it.
void CNewUIHuntingLog::MoveAside(int x, int y) {
    if (GetY() + PANEL_HEIGHT <= 340 && GetX() - PANEL_WIDTH <= 534) return;
    m_iSavedX = GetX();
    m_iSavedY = GetY();
    SetPos(x, y);
    m_bMovedAside = 1;
}

void MoveHuntingLogAsideOfPanel(int x, int y) {
    if (CNewUIHuntingLog* log = GetNewUIHuntingLog()) log->MoveAside(x, y);
}

bool CNewUIHuntingLog::Update() {
    const CNewUISystem* ui = CNewUISystem::GetInstance();
    // The window goes back once interface 44 is closed and 51 no longer holds it aside, which 51
    // does just in world 34.
    if (m_bMovedAside && !ui->IsVisible(44) && (!ui->IsVisible(51) || g_MapManager.WorldActive != 34)) {
        SetPos(m_iSavedX, m_iSavedY);
        m_bMovedAside = 0;
    }
    return true;
}

CNewUIHuntingLog* GetNewUIHuntingLog() {
    // Built on the first call and kept to the end of the run, so the pointer is never null and the
    // functions below can count before Create has run.
    static CNewUIHuntingLog s_Window;
    return &s_Window;
}

void HuntingLogResetLevelTimer() { GetNewUIHuntingLog()->ResetLevelTimer(); }

void HuntingLogAddExperience(int64_t experience) { GetNewUIHuntingLog()->AddExperience(experience); }

void HuntingLogAddZen(int zen) { GetNewUIHuntingLog()->AddZen(zen); }

void HuntingLogAddDamage(int64_t damage) { GetNewUIHuntingLog()->AddDamage(damage); }

void CNewUIHuntingLog::VisitPictures(AssetLoadVisitor& visitor) {
    // Uses the same picture list as Create, so what is read ahead is what the window loads.
    VisitWindowImages(visitor, kImages);
}
