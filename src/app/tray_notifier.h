// Hiding the window to the tray and back, and the killed-hero notice shown while another program is in front.
#pragma once
#include <cstdint>

constexpr uint32_t TRAY_ICON_TIMER_ID = 1005;
constexpr uint32_t TRAY_ICON_TIMER_MS = 5000;
constexpr uint32_t TRAY_CALLBACK_MESSAGE = 0x0445;

class CTrayNotifier {
public:
    // Hidden: show the window and drop the icon. In front: hide it, add the icon, show the balloon.
    // A visible window that is not in front is left alone.
    void ToggleWindow();
    // Adds or deletes the icon; with removeLater and the window not hidden the icon goes after 5 s.
    void SetIcon(bool add, uint32_t removeLater);
    void ShowBalloon(const char* title, const char* text);
    // At most one every 10 s, and only while another program is in front.
    void ShowKilledNotice();
    // Deletes the icon and stops timer 1005.
    void RemoveIcon();
    bool IsHidden() const { return m_bHidden; }
    bool HasIcon() const { return m_bIcon; }

private:
    bool m_bHidden = false;
    bool m_bIcon = false;
    uint32_t m_dwLastNotice = 0;
};

extern CTrayNotifier g_TrayNotifier;
