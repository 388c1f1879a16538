// The friend menu of the friend and chat-room windows (least form: the singleton and its timer step).
#pragma once

constexpr unsigned FRIEND_MENU_TIMER_ID = 1002;

class CUIFriendMenu {
public:
    virtual ~CUIFriendMenu() = default;
    // The step of window timer 1002.
    void OnTimer();
};

CUIFriendMenu* GetFriendMenu();
