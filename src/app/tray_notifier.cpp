// The tray notifier over the platform window: minimising stands for the tray entry, balloons go to the log.
#include "app/tray_notifier.h"

#include <cstdio>

#include "app/error_report.h"
#include "app/window_proc.h"
#include "characters/character_records.h"
#include "platform/clock.h"
#include "platform/timers.h"
#include "platform/window.h"

CTrayNotifier g_TrayNotifier;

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
    ShowBalloon("Orvex", "Game has been minimized.");
}

void CTrayNotifier::SetIcon(bool add, uint32_t removeLater) {
    m_bIcon = add;
    if (removeLater != 0 && !m_bHidden) platform::SetTimer(TRAY_ICON_TIMER_ID, TRAY_ICON_TIMER_MS);
}

void CTrayNotifier::ShowBalloon(const char* title, const char* text) {
    char shortTitle[64];
    char shortText[256];
    std::snprintf(shortTitle, sizeof(shortTitle), "%s", title ? title : "");
    std::snprintf(shortText, sizeof(shortText), "%s", text ? text : "");
    g_ErrorReport.Write("[Tray] %s: %s\r\n", shortTitle, shortText);
}

void CTrayNotifier::ShowKilledNotice() {
    uint32_t now = platform::GetTickCount();
    if (now - m_dwLastNotice < 10001u || platform::IsMainWindowFocused()) return;
    m_dwLastNotice = now;
    SetIcon(true, TRAY_ICON_TIMER_MS);
    char text[256];
    std::snprintf(text, sizeof(text), "Your character '%.10s' has been killed", g_pHero ? g_pHero->Name : "");
    ShowBalloon(MAIN_WINDOW_TITLE, text);
}

void CTrayNotifier::RemoveIcon() {
    m_bIcon = false;
    platform::KillTimer(TRAY_ICON_TIMER_ID);
}
