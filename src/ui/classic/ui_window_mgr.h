// The friend system's window manager: its windows by id and in a z-order, the cascade of new windows,
// the modal window, the window messages, the friend window's saved geometry and the service state.
#pragma once
#include <list>
#include <map>

#include "ui/classic/base_window.h"
#include "ui/classic/classic_palette.h"

// Requests to the manager (message, window id).
constexpr int WINDOW_MSG_ACTIVATE = 1;
constexpr int WINDOW_MSG_MINIMIZE = 2;
constexpr int WINDOW_MSG_MAXIMIZE = 3;
constexpr int WINDOW_MSG_CLOSE = 4;
constexpr int WINDOW_MSG_TO_BACK = 5;

// Window types of AddWindow.
constexpr int WINDOW_TYPE_CHAT = 1;
constexpr int WINDOW_TYPE_CHAT_INVITED = 2;
constexpr int WINDOW_TYPE_FRIEND = 3;
constexpr int WINDOW_TYPE_TEXT_INPUT = 4;
constexpr int WINDOW_TYPE_QUESTION = 5;
constexpr int WINDOW_TYPE_LETTER_READ = 6;
constexpr int WINDOW_TYPE_LETTER_WRITE = 7;
constexpr int WINDOW_TYPE_NOTICE = 8;
constexpr int WINDOW_TYPE_QUESTION_FREE = 9;
constexpr int WINDOW_TYPE_NOTICE_FREE = 10;

constexpr int TEXT_FRIEND_TITLE = 990;
constexpr int TEXT_FRIEND_TITLE_UNAVAILABLE = 1066;
constexpr int TEXT_FRIEND_LEVEL_TOO_LOW = 1067;
constexpr int FRIEND_WINDOW_MIN_LEVEL = 6;
constexpr int SOUND_WINDOW_CLICK = 25;
constexpr int SOUND_WINDOW_OPEN = 28;

// The id of the open modal window (text input or question), 0 when none.
extern int g_iModalWindowId;
// Where the next letter read window opens; -1, -1 no preference.
extern int g_iNextLetterWindowX, g_iNextLetterWindowY;

class CUIWindowMgr : public CUIMessage {
public:
    CUIWindowMgr();
    ~CUIWindowMgr() override;
    CUIWindowMgr(const CUIWindowMgr&) = delete;
    CUIWindowMgr& operator=(const CUIWindowMgr&) = delete;

    // The new window's id, 0 when refused; x = -1 means 0, y = -1 means 332; flags bit 0: no cascade.
    int AddWindow(int type, int x, int y, const char* title, int param = 0, int flags = 0);
    void RemoveWindow(int id);
    CUIBaseWindow* GetWindow(int id);
    bool IsWindow(int id) const;
    CUIBaseWindow* GetFriendWindow() { return GetWindow(m_iFriendWindowId); }
    int GetFriendWindowId() const { return m_iFriendWindowId; }
    void AddPageWindow(CUIBaseWindow* window);
    void RemovePageWindow(int id);
    // The top of the z-order is the active window; 0 when there is none.
    int GetTopWindowId() const;
    int GetTopWindowBelowFriend() const;
    const std::list<int>& GetZOrder() const { return m_listZOrder; }
    void SendUIMessageToWindow(int windowId, int messageId, int param, void* data);
    void Update();
    void Render();
    bool IsRendered() const { return m_bRendered; }
    void MinimizeAll(bool includeFriendWindow);
    void SetWindowShown(int id, int shown);
    void ToggleFriendWindow(int x, int y);
    void CloseFriendWindow();
    void RefreshWindowList();
    bool ReserveLetterWindow(int index);
    void SetLetterWindow(int index, int windowId);
    int GetLetterWindow(int index) const;
    void RemoveLetterWindow(int index) { m_mapLetterWindows.erase(index); }
    void SetServerConnected(int state);
    int GetFriendServerState() const { return m_iServerState; }
    int GetTitleText() const { return m_iTitleText; }
    int IsChatBlocked() const { return m_bChatBlocked; }
    void SetChatBlocked(int value) { m_bChatBlocked = value; }
    int GetAddFriendWindowId() const { return m_iAddFriendWindowId; }
    void SetAddFriendWindowId(int id) { m_iAddFriendWindowId = id; }
    // Closes every window; the friend window's saved place and size stay.
    void Reset();

private:
    CUIBaseWindow* MakeWindow(int type) const;
    bool Cascade(int* x, int* y, int width, int height) const;
    void HandleMessage(int message, int id);
    void Activate(int id);
    void FocusNewTop();
    void ToTop(int id);

    int m_iFriendWindowId = 0;
    std::map<int, CUIBaseWindow*> m_mapWindows;  // owned
    std::map<int, CUIBaseWindow*> m_mapPageWindows;
    std::list<int> m_listZOrder;  // front is the bottom
    std::map<int, int> m_mapLetterWindows;
    int m_iSavedX = 0, m_iSavedY = 0, m_iSavedWidth = 0, m_iSavedHeight = 0;
    int m_bSavedMaximized = 0, m_iSavedRestoreY = 0, m_iSavedRestoreHeight = 0, m_iSavedTab = 0;
    int m_bChatBlocked = 0;
    int m_iServerState = 1;
    int m_iTitleText = TEXT_FRIEND_TITLE;
    int m_iAddFriendWindowId = 0;
    bool m_bRendered = true;
};
