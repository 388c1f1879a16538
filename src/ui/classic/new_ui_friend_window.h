// The friend window of the game scene (interface 1), host of the friend system's window manager
// (least form: the manager and the forwarders the classic controls use).
#pragma once

#include "ui/classic/ui_window_mgr.h"

namespace VORN3B {

class CNewUIFriendWindow {
public:
    CNewUIFriendWindow() = default;
    virtual ~CNewUIFriendWindow() { Release(); }
    CNewUIFriendWindow(const CNewUIFriendWindow&) = delete;
    CNewUIFriendWindow& operator=(const CNewUIFriendWindow&) = delete;

    // Makes the window manager.
    bool Create();
    void Release();
    CUIWindowMgr* GetWindowMgr() { return m_pWindowMgr; }
    // Closes every friend-system window; the manager stays.
    void ResetFriendSystem();

    // The manager's passes: the framework draws the window, and runs the manager in its mouse pass.
    void Render();
    void UpdateMouseEvent();

    // Forwarders to the manager; with no manager they find nothing and do nothing.
    CUIBaseWindow* GetUIWindow(int windowId);
    bool IsWindow(int windowId) const;
    // The manager has drawn its windows since its last update.
    bool IsWindowMgrRendered() const;
    // The friend system's login state as its manager keeps it; 0 without a manager.
    int GetFriendServerState() const;
    void SendUIMessageToWindow(int windowId, int messageId, int param, void* data);
    // Queued on the manager itself; message 1 with a window id brings that window to the front.
    void PostWindowMessage(int messageId, int param, void* data);

private:
    CUIWindowMgr* m_pWindowMgr = nullptr;
};

}  // namespace VORN3B

// The friend window that the game-scene window system made, null while there is none. That system
// stands above the classic controls, so it hands the window down here when it makes it.
VORN3B::CNewUIFriendWindow* GetNewUIFriendWindow();
void SetNewUIFriendWindow(VORN3B::CNewUIFriendWindow* window);
