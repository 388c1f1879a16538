// Hiding the window to the tray and back, and the killed-hero notice shown while another program is in front.
#pragma once
#include <cstdint>
#include <string>

constexpr uint32_t TRAY_ICON_TIMER_ID = 1005;
constexpr uint32_t TRAY_ICON_TIMER_MS = 5000;
constexpr uint32_t TRAY_CALLBACK_MESSAGE = 0x0445;  // 1093
constexpr uint32_t TRAY_NOTICE_GAP_MS = 10001;
constexpr size_t TRAY_TOOLTIP_MAX = 127;
constexpr size_t TRAY_BALLOON_TEXT_MAX = 255;
constexpr size_t TRAY_BALLOON_TITLE_MAX = 63;

class CTrayNotifier {
public:
    CTrayNotifier();

    // Hidden: show the window and drop the icon. In front: hide it, add the icon, show the balloon.
    // A visible window that is not in front is left alone.
    void ToggleWindow();
    // Adds or deletes the icon with a fresh tooltip; with removeLater and the window not hidden the
    // icon goes after 5 s.
    void SetIcon(bool add, uint32_t removeLater);
    // On this desktop the balloon is a log line: title up to 63 characters, text up to 255.
    void ShowBalloon(const char* title, const char* text);
    // At most one every 10 s, and only while another program is in front.
    void ShowKilledNotice();
    // Deletes the icon and stops timer 1005.
    void RemoveIcon();

    bool IsHidden() const { return m_bHidden; }
    bool HasIcon() const { return m_bIcon; }
    uint16_t GetLanguage() const { return m_wLanguage; }
    void SetLanguage(uint16_t language) { m_wLanguage = language; }
    // The tooltip of the last SetIcon.
    const char* GetTooltip() const { return m_szTooltip; }
    // Texts of the language: the minimised balloon and the killed format (one %s, the hero's name).
    const char* GetMinimizedText() const;
    const char* GetKilledFormat() const;

private:
    bool m_bHidden = false;
    uint32_t m_dwLastNotice = 0;
    uint16_t m_wLanguage = 0;
    bool m_bIcon = false;
    char m_szTooltip[TRAY_TOOLTIP_MAX + 1] = {};
};

extern CTrayNotifier g_TrayNotifier;
