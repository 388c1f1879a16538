// The friend menu of the friend and chat-room windows (least form: the singleton, its timer step, the
// window switch over its list of chat windows, and the alerts the bottom frame's friend button blinks).
#pragma once
#include <cstddef>
#include <vector>

constexpr unsigned FRIEND_MENU_TIMER_ID = 1002;

class CUIFriendMenu {
public:
    virtual ~CUIFriendMenu() = default;
    // The step of window timer 1002.
    void OnTimer();
    // The chat windows the menu lists, in the order they opened.
    void AddChatWindow(int windowId) { m_ChatWindows.push_back(windowId); }
    void RemoveChatWindow(int windowId);
    // The F5 switch: with chat windows listed, the switch flag goes on, the list shows and its choice
    // moves on to the next window.
    void SwitchWindow(int step);
    bool IsSwitchMode() const { return m_bSwitchMode; }
    int GetSwitchChoice() const { return m_ChatWindows.empty() ? 0 : m_ChatWindows[m_iChoice]; }
    bool IsListShown() const { return m_bListShown; }
    void Reset();

    // The alerts of the friend button: pending alerts (chat invitations and the like) and the new-letter
    // alert, set when a letter arrives and cleared at its sixth counted blink.
    void AddAlert(int windowId) { m_Alerts.push_back(windowId); }
    bool HasPendingAlerts() const { return !m_Alerts.empty(); }
    void SetNewLetterAlert() { m_iLetterAlertBlinks = 0, m_bNewLetterAlert = true; }
    bool IsNewLetterAlert() const { return m_bNewLetterAlert; }
    void CountLetterAlertBlink();
    // The button's blink phase, 0 to 23, one step a drawn frame.
    int GetBlinkCounter() const { return m_iBlinkCounter; }
    void AdvanceBlinkCounter() { m_iBlinkCounter = (m_iBlinkCounter + 1) % 24; }

private:
    std::vector<int> m_ChatWindows;
    size_t m_iChoice = 0;
    bool m_bSwitchMode = false;
    bool m_bListShown = false;
    std::vector<int> m_Alerts;
    bool m_bNewLetterAlert = false;
    int m_iLetterAlertBlinks = 0;
    int m_iBlinkCounter = 0;
};

CUIFriendMenu* GetFriendMenu();
