// The friend window of the game scene (interface 1), host of the friend system's window manager and
// the way the rest of the client reaches it.
#pragma once

#include "ui/classic/ui_window_mgr.h"

namespace VORN3B {

class CNewUIFriendWindow {
public:
    CNewUIFriendWindow() = default;
    virtual ~CNewUIFriendWindow() { Release(); }
    CNewUIFriendWindow(const CNewUIFriendWindow&) = delete;
    CNewUIFriendWindow& operator=(const CNewUIFriendWindow&) = delete;

    // Makes and resets the window manager and empties the friend and letter lists and the friend menu.
    bool Create();
    void Release();
    CUIWindowMgr* GetWindowMgr() { return m_pWindowMgr; }
    // Closes every friend-system window and empties the lists (friend list arrived, log-out).
    void ResetFriendSystem();

    // The manager's passes: the framework draws the window, and runs the manager in its mouse pass;
    // false when the mouse is over the friend window or a classic control holds it.
    void Render();
    bool UpdateMouseEvent();

    // Forwarders to the manager; with no manager they find nothing and do nothing.
    int AddWindow(int type, int x, int y, const char* title, int param = 0, int flags = 0);
    CUIBaseWindow* GetUIWindow(int windowId);
    bool IsWindow(int windowId) const;
    // The manager has drawn its windows since its last update.
    bool IsWindowMgrRendered() const;
    int GetFriendServerState() const;
    void SendUIMessageToWindow(int windowId, int messageId, int param, void* data);
    // Queued on the manager itself: 1 activate, 2 minimize, 3 maximize, 4 close, 5 to the back.
    void PostWindowMessage(int messageId, int param, void* data);
    int GetTopWindowId() const;
    void ToggleFriendWindow(int x, int y);
    void MinimizeAllWindows(bool includeFriendWindow);
    void RefreshWindowList();
    int GetAddFriendWindowId() const;
    // The friend window's friend and letter pages show the lists again; nothing while it is closed.
    void RefreshFriendListTab();
    void RefreshLetterBoxTab();

private:
    CUIWindowMgr* m_pWindowMgr = nullptr;
};

}  // namespace VORN3B

// The friend window that the game-scene window system made, null while there is none. That system
// stands above the classic controls, so it hands the window down here when it makes it.
VORN3B::CNewUIFriendWindow* GetNewUIFriendWindow();
void SetNewUIFriendWindow(VORN3B::CNewUIFriendWindow* window);
// That window's friend-system manager, null while there is none.
CUIWindowMgr* GetFriendWindowMgr();
