// Hiding the window to the tray and back, and the killed-hero notice shown while another program is in front.
#include "app/tray_notifier.h"

#include <cstdio>

#include "characters/upcalls.h"
#include "core/error_report.h"
#include "core/scene_state.h"
#include "app/window_proc.h"
#include "data/object_records.h"
#include "data/hero_attributes.h"
#include "platform/clock.h"
#include "platform/system_language.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "data/world_number.h"

CTrayNotifier g_TrayNotifier;

namespace {

// Windows-1251, as the Russian system shows them.
const char kMinimizedRu[] = "\xC8\xE3\xF0\xE0 \xF1\xE2\xB8\xF0\xED\xF3\xF2\xE0.";
const char kKilledRu[] =
    "\xC2\xE0\xF8 \xEF\xE5\xF0\xF1\xEE\xED\xE0\xE6 '%s' \xE1\xFB\xEB \xF3\xE1\xE8\xF2!!!";
const char kMinimizedEn[] = "Game has been minimized.";
const char kKilledEn[] = "Your character '%s' has been killed";

// The hero's name as a bounded text: the record holds more room than a name uses.
const char* HeroName() { return g_pHero ? g_pHero->Name : ""; }

}  // namespace

CTrayNotifier::CTrayNotifier() : m_wLanguage(platform::GetSystemDefaultLanguageId()) {}

const char* CTrayNotifier::GetMinimizedText() const {
    return m_wLanguage == platform::LANGUAGE_RUSSIAN ? kMinimizedRu : kMinimizedEn;
}

const char* CTrayNotifier::GetKilledFormat() const {
    return m_wLanguage == platform::LANGUAGE_RUSSIAN ? kKilledRu : kKilledEn;
}

void CTrayNotifier::ToggleWindow() {
    // A minimised window stays reachable from the taskbar, so the player can always get it back.
    if (!platform::IsMainWindowVisible()) {
        m_bHidden = false;
        platform::RestoreMainWindow();
        SetIcon(false, 0);
        return;
    }
    if (!platform::IsMainWindowFocused()) return;
    m_bHidden = true;
    platform::MinimizeMainWindow();
    SetIcon(true, 0);
    ShowBalloon("Orvex", GetMinimizedText());
}

void CTrayNotifier::SetIcon(bool add, uint32_t removeLater) {
    if (g_iSceneState == 5) {
        const int level = g_HeroAttributes ? g_HeroAttributes->level : 0;
        const std::string location = CMapManager::GetMapName(g_MapManager.WorldActive);
        std::snprintf(m_szTooltip, sizeof(m_szTooltip), "%s\n=====================\nName: %.10s\nLevel: %d\nLocation: %s",
                      MAIN_WINDOW_TITLE, HeroName(), level, location.c_str());
    } else {
        std::snprintf(m_szTooltip, sizeof(m_szTooltip), "%s", MAIN_WINDOW_TITLE);
    }
    m_bIcon = add;
    if (removeLater != 0 && !m_bHidden) platform::SetTimer(TRAY_ICON_TIMER_ID, TRAY_ICON_TIMER_MS);
}

void CTrayNotifier::ShowBalloon(const char* title, const char* text) {
    char shortTitle[TRAY_BALLOON_TITLE_MAX + 1];
    char shortText[TRAY_BALLOON_TEXT_MAX + 1];
    std::snprintf(shortTitle, sizeof(shortTitle), "%s", title ? title : "");
    std::snprintf(shortText, sizeof(shortText), "%s", text ? text : "");
    g_ErrorReport.Write("[Tray] %s: %s\r\n", shortTitle, shortText);
}

void CTrayNotifier::ShowKilledNotice() {
    const uint32_t now = platform::GetTickCount();
    if (now - m_dwLastNotice < TRAY_NOTICE_GAP_MS || platform::IsMainWindowFocused()) return;
    m_dwLastNotice = now;
    SetIcon(true, TRAY_ICON_TIMER_MS);
    // The format is one of the two fixed texts above, each with exactly one %s.
    char name[11] = {};
    std::snprintf(name, sizeof(name), "%.10s", HeroName());
    char text[TRAY_BALLOON_TEXT_MAX + 1];
    std::snprintf(text, sizeof(text), GetKilledFormat(), name);
    ShowBalloon(MAIN_WINDOW_TITLE, text);
}

void CTrayNotifier::RemoveIcon() {
    m_bIcon = false;
    platform::KillTimer(TRAY_ICON_TIMER_ID);
}

void ShowKilledNotice() { g_TrayNotifier.ShowKilledNotice(); }
