// The friend menu singleton: its timer step (the friend windows it refreshes do not exist yet), the
// chat-window switch and the friend button's alerts.
#include "ui/classic/friend_menu.h"

#include <algorithm>

void CUIFriendMenu::OnTimer() {}

void CUIFriendMenu::RemoveChatWindow(int windowId) {
    m_ChatWindows.erase(std::remove(m_ChatWindows.begin(), m_ChatWindows.end(), windowId), m_ChatWindows.end());
    if (m_iChoice >= m_ChatWindows.size()) m_iChoice = 0;
}

void CUIFriendMenu::SwitchWindow(int step) {
    if (m_ChatWindows.empty()) return;
    m_bSwitchMode = true;
    m_bListShown = true;
    m_iChoice = (m_iChoice + static_cast<size_t>(std::max(step, 1))) % m_ChatWindows.size();
}

void CUIFriendMenu::Reset() {
    m_ChatWindows.clear();
    m_iChoice = 0;
    m_bSwitchMode = false;
    m_bListShown = false;
    m_Alerts.clear();
    m_bNewLetterAlert = false;
    m_iLetterAlertBlinks = 0;
    m_iBlinkCounter = 0;
}

void CUIFriendMenu::CountLetterAlertBlink() {
    if (++m_iLetterAlertBlinks < 6) return;
    m_iLetterAlertBlinks = 0;
    m_bNewLetterAlert = false;
}

CUIFriendMenu* GetFriendMenu() {
    static CUIFriendMenu s_menu;
    return &s_menu;
}
