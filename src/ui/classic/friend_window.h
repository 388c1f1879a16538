// The friend window (window type 3 of the friend system's manager): least form of its pages.
#pragma once
#include <vector>

#include "ui/classic/base_window.h"
#include "ui/classic/friend_list_boxes.h"
#include "ui/classic/ui_button.h"

// STAND-IN (friend window and its pages): one page with the friend list, its add and chat buttons and
// the window list the manager fills; the letter page and the tab bar come with the friend window.
class CUIFriendWindow : public CUIBaseWindow {
public:
    CUIFriendWindow();
    void Init(const char* title, int parentId) override;
    void RefreshLayout() override;
    void UpdateExtra(int flag) override;
    int MessageHook() override;
    void RenderContents() override;

    int GetCurrentTab() const { return m_iCurrentTab; }
    void SetCurrentTab(int tab) { m_iCurrentTab = tab; }
    // The ids of the pages registered with the manager (none yet).
    std::vector<int> GetPageIds() const { return {}; }
    void AddWindowListEntry(int windowId, const char* title) { m_WindowList.AddText(windowId, title, 0); }
    void RemoveWindowListEntry(int windowId) { m_WindowList.RemoveText(windowId); }
    void ClearWindowList() { m_WindowList.Clear(); }
    CUIWindowListBox& GetWindowList() { return m_WindowList; }
    CUIChatPalListBox& GetFriendListBox() { return m_FriendList; }
    // The list shows the friend list again.
    void RefreshFriendList();

private:
    int m_iCurrentTab = 0;
    CUIChatPalListBox m_FriendList;
    CUIWindowListBox m_WindowList;
    CUIButton m_AddButton;
    CUIButton m_ChatButton;
};
