// The friend menu of the friend and chat-room windows: its list of chat windows with their unread
// marks, the chat requests not yet answered, the rooms' keep-alive, the one-to-one room of a friend,
// the F5 window switch and the new-letter blink of the bottom frame's friend button.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

constexpr unsigned FRIEND_MENU_TIMER_ID = 1002;
constexpr unsigned FRIEND_MENU_TIMER_MS = 15000;  // the chat rooms' keep-alive period
constexpr int SOUND_CHAT_UNREAD = 40;

class CUIBaseWindow;

class CUIFriendMenu {
public:
    virtual ~CUIFriendMenu() = default;
    // The chat windows the menu lists, in the order they opened.
    void AddChatWindow(int windowId, const CUIBaseWindow* window);
    void RemoveChatWindow(int windowId);
    bool HasChatWindows() const { return !m_ChatWindows.empty(); }
    const std::vector<int>& GetChatWindows() const { return m_ChatWindows; }
    // A room window that got a line while not the active one; sound 40 each time.
    void MarkUnread(int windowId);
    void ClearUnread(int windowId);
    bool IsUnread(int windowId) const;
    // A room waits for the player: the HUD's friend button blinks.
    bool HasPendingAlerts() const { return !m_Unread.empty(); }
    // The open one-to-one room with that friend: its id, 0 when none, -1 at a room whose partner has
    // no name.
    int FindChatWindow(const char* name) const;
    void RefreshFriendChatWindows();
    void CloseAllChatWindows();
    void NotifyFriendServiceLost();
    // C1 05 on every room connection (window timer 1002).
    void SendChatKeepAlive();

    // Names for which a chat request went and no answer came yet.
    void AddPendingChat(const char* name);
    bool IsPendingChat(const char* name) const;
    void RemovePendingChat(const char* name);
    void ClearPendingChats() { m_PendingChats.clear(); }

    // The F5 switch: with chat windows listed, the switch flag goes on and the list shows with its
    // choice on the first window not in front; each further press moves the choice on. A window
    // brought to the front or a click in the world ends it.
    void SwitchWindow(int step);
    void CloseWindowList();
    bool IsSwitchMode() const { return m_bSwitchMode; }
    int GetSwitchChoice() const { return m_ChatWindows.empty() ? 0 : m_ChatWindows[m_iChoice]; }
    bool IsListShown() const { return m_bListShown; }
    // The list fades in over four drawn frames after it opens and out after it closes.
    float GetListAlpha() const { return m_fListAlpha; }
    // The shown list of chat windows above the friend button: Enter in switch mode brings the choice
    // forward, the cursor chooses a row and a press there brings its window forward (or minimizes
    // the one already on top); each closes the list.
    void UpdateWindowList();
    void RenderWindowList();
    // The listed window whose row holds that point, 0 when none.
    int WindowListRowAt(int x, int y) const;

    // The new-letter signal, cleared when the friend window opens and after six counted blinks.
    void SetNewLetter(int flag) {
        m_bNewLetter = flag;
        m_iBlinkCount = 0;
    }
    int GetNewLetter() const { return m_bNewLetter; }
    void CountBlink();
    // The button's blink phase, 0 to 23, one step a drawn frame.
    int GetBlinkPhase() const { return m_iBlinkPhase; }
    void AdvanceBlink() { m_iBlinkPhase = m_iBlinkPhase >= 23 ? 0 : m_iBlinkPhase + 1; }
    void Reset();

private:
    // The listed windows that get a row (the hidden ones do not), the first at the bottom.
    std::vector<int> ListedRows() const;
    void StepListFade();
    std::vector<int> m_ChatWindows;
    size_t m_iChoice = 0;
    bool m_bSwitchMode = false;
    bool m_bListShown = false;
    float m_fListAlpha = 0.0f;
    float m_fListAlphaStep = 0.0f;
    std::vector<int> m_Unread;
    std::vector<std::string> m_PendingChats;
    int m_bNewLetter = 0;
    int m_iBlinkCount = 0;
    int m_iBlinkPhase = 0;
};

CUIFriendMenu* GetFriendMenu();
