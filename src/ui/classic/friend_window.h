// The friend window (window type 3 of the friend system's manager): its tab bar over the friend, letter
// and window pages.
#pragma once

#include "ui/classic/friend_pages.h"

constexpr int FRIEND_TAB_FRIENDS = 0;
constexpr int FRIEND_TAB_LETTERS = 1;
constexpr int FRIEND_TAB_WINDOWS = 2;

class CUIFriendWindow : public CUIBaseWindow {
public:
    CUIFriendWindow() = default;
    void Init(const char* title, int parentId) override;
    void RefreshLayout() override;
    void UpdateExtra(int flag) override;
    int MessageHook() override;
    void RenderContents() override;
    void UpdateMouseContents() override;

    int GetCurrentTab() const { return m_iCurrentTab; }
    void SetCurrentTab(int tab) { m_iCurrentTab = tab; }
    int GetHoverTab() const { return m_iHoverTab; }
    // The ids of the pages registered with the manager.
    std::vector<int> GetPageIds() const {
        return {m_FriendPage.GetControlId(), m_LetterPage.GetControlId(), m_WindowPage.GetControlId()};
    }
    void AddWindowListItem(int windowId, const char* caption) { m_WindowPage.AddWindowItem(windowId, caption); }
    void RemoveWindowListItem(int windowId) { m_WindowPage.RemoveWindowItem(windowId); }
    void ClearWindowList() { m_WindowPage.ClearWindowItems(); }
    void SelectLetterLine(int line) { m_LetterPage.SelectLine(line); }
    void RefreshFriendList() { m_FriendPage.RefreshFriendList(); }
    void RefreshLetterList() { m_LetterPage.RefreshLetterList(); }
    // Closes the window when it stands idle.
    void CloseIfIdle();

    CUIFriendListTabWindow& GetFriendPage() { return m_FriendPage; }
    CUILetterBoxTabWindow& GetLetterPage() { return m_LetterPage; }
    CUIChatRoomListTabWindow& GetWindowPage() { return m_WindowPage; }

    // The chat-block mark in the tab bar, its label right of it.
    struct ChatBlockMark {
        int x, y, labelWidth, labelTop;
    };
    // Where the last frame drew it: the drawing measures the label once a frame, in the font it is
    // drawn in, and the mouse pass presses what was drawn. Before the first frame there is none.
    const ChatBlockMark& GetChatBlockMark() const { return m_ChatBlockMark; }

private:
    CUITabWindow* Page(int tab);
    ChatBlockMark PlaceChatBlockMark() const;

    int m_iCurrentTab = FRIEND_TAB_FRIENDS;
    int m_iHoverTab = FRIEND_TAB_FRIENDS;
    ChatBlockMark m_ChatBlockMark{0, 0, 0, 0};
    bool m_bChatBlockMarkDrawn = false;
    CUIFriendListTabWindow m_FriendPage;
    CUIChatRoomListTabWindow m_WindowPage;
    CUILetterBoxTabWindow m_LetterPage;
};
