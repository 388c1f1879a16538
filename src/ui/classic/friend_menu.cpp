// The friend menu singleton. Its timer step refreshes the friend windows, none of which exists yet.
#include "ui/classic/friend_menu.h"

void CUIFriendMenu::OnTimer() {}

CUIFriendMenu* GetFriendMenu() {
    static CUIFriendMenu s_menu;
    return &s_menu;
}
