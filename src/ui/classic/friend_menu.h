// The friend menu of the friend and chat-room windows (least form: the singleton, its timer step and
// the window switch over its list of chat windows).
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

private:
    std::vector<int> m_ChatWindows;
    size_t m_iChoice = 0;
    bool m_bSwitchMode = false;
    bool m_bListShown = false;
};

CUIFriendMenu* GetFriendMenu();
