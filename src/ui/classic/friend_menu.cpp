// The friend menu singleton: chat windows and their unread marks, pending chats, the keep-alive, the
// window switch and the friend button's new-letter blink.
#include "ui/classic/friend_menu.h"

#include <algorithm>
#include <cstring>

#include "assets/sound_effects.h"
#include "data/text_table.h"
#include "ui/classic/chat_window.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/ui_window_mgr.h"

namespace {
// Tracks the friend system's chat windows by id, along with unread marks, unanswered chat
// requests, the state of the window switch and the new-letter signal. Ids are turned into windows
// at each use through ChatWindowOf, so an id that no longer leads to a chat window is passed over.
// m_iChoice is an index into m_ChatWindows and must stay below its size whenever that list is not
// empty.
constexpr int kTextServiceLost = 402;

// Gives null without a host, for an unknown id and for a window that is not a chat window, so each
// caller has to test the result.
CUIChatWindow* ChatWindowOf(int id) {
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    return host ? dynamic_cast<CUIChatWindow*>(host->GetUIWindow(id)) : nullptr;
}
}  // namespace

void CUIFriendMenu::AddChatWindow(int windowId, const CUIBaseWindow* window) {
    // The pointer is tested and not kept; a window that could not be made is not listed.
    if (window) m_ChatWindows.push_back(windowId);
}

void CUIFriendMenu::RemoveChatWindow(int windowId) {
    m_ChatWindows.erase(std::remove(m_ChatWindows.begin(), m_ChatWindows.end(), windowId), m_ChatWindows.end());
    // The list may have become shorter than the old choice, and GetSwitchChoice indexes it without
    // a bounds check.
    m_iChoice = 0;
}

void CUIFriendMenu::MarkUnread(int windowId) {
    // The id is stored once however many lines arrive.
    if (!IsUnread(windowId)) m_Unread.push_back(windowId);
    PlaySoundEffect(SOUND_CHAT_UNREAD);
}

void CUIFriendMenu::ClearUnread(int windowId) {
    m_Unread.erase(std::remove(m_Unread.begin(), m_Unread.end(), windowId), m_Unread.end());
}

bool CUIFriendMenu::IsUnread(int windowId) const {
    return std::find(m_Unread.begin(), m_Unread.end(), windowId) != m_Unread.end();
}

int CUIFriendMenu::FindChatWindow(const char* name) const {
    for (int id : m_ChatWindows) {
        CUIChatWindow* window = ChatWindowOf(id);
        if (!window) continue;
        int kind = 0;
        const char* partner = window->GetPartnerName(&kind);
        if (kind != 1) continue;
        // This ends the search even if a later window would match. AskChat acts on 0 and on
        // positive ids, so -1 makes it do nothing.
        if (!partner || !partner[0]) return -1;
        if (SameName(partner, name)) return id;
    }
    return 0;
}

void CUIFriendMenu::RefreshFriendChatWindows() {
    for (int id : m_ChatWindows)
        if (CUIChatWindow* window = ChatWindowOf(id))
            if (window->IsInvitePanelOpen()) window->RefreshInviteList();
}

void CUIFriendMenu::CloseAllChatWindows() {
    // The messages have to be posted before the ids are cleared. Without a host the lists are
    // still emptied.
    if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow())
        for (int id : m_ChatWindows) host->PostWindowMessage(4, id, nullptr);
    m_ChatWindows.clear();
    m_iChoice = 0;
    ClearPendingChats();
}

void CUIFriendMenu::NotifyFriendServiceLost() {
    for (int id : m_ChatWindows)
        if (CUIChatWindow* window = ChatWindowOf(id)) {
            window->AddChatText(0xFF, g_TextTable.GetText(kTextServiceLost), 1, 0);
            window->SetAlone(true);
        }
}

void CUIFriendMenu::SendChatKeepAlive() {
    for (int id : m_ChatWindows)
        if (CUIChatWindow* window = ChatWindowOf(id)) window->SendKeepAlive();
}

void CUIFriendMenu::AddPendingChat(const char* name) {
    // Names longer than 10 characters are not recorded, since SameName compares no further than
    // that.
    if (name && std::strlen(name) < 11) m_PendingChats.emplace_back(name);
}

bool CUIFriendMenu::IsPendingChat(const char* name) const {
    return std::any_of(m_PendingChats.begin(), m_PendingChats.end(),
                       [name](const std::string& n) { return SameName(n.c_str(), name); });
}

void CUIFriendMenu::RemovePendingChat(const char* name) {
    auto it = std::find_if(m_PendingChats.begin(), m_PendingChats.end(),
                           [name](const std::string& n) { return SameName(n.c_str(), name); });
    if (it != m_PendingChats.end()) m_PendingChats.erase(it);
}

void CUIFriendMenu::SwitchWindow(int step) {
    if (m_ChatWindows.empty()) return;
    m_bSwitchMode = true;
    if (m_bListShown) {
        // A step below 1 counts as 1, and the choice wraps: with three windows, choice 2 and step
        // 1 lead back to 0.
        m_iChoice = (m_iChoice + static_cast<size_t>(std::max(step, 1))) % m_ChatWindows.size();
        return;
    }
    m_bListShown = true;
    m_fListAlphaStep = 0.25f;
    // The first press offers a window other than the one already in front.
    CUIWindowMgr* manager = GetFriendWindowMgr();
    const int top = manager ? manager->GetTopWindowId() : 0;
    // The walk stops at the first id that differs from the top window. With windows 5 and 7 and 5
    // on top, the choice is index 1; with 7 on top it is index 0; a single window keeps index 0
    // even when it is on top.
    m_iChoice = 0;
    while (m_iChoice + 1 < m_ChatWindows.size() && m_ChatWindows[m_iChoice] == top) ++m_iChoice;
}

void CUIFriendMenu::CloseWindowList() {
    // Closing a list that is already closed leaves the fade step alone, so a menu that was never
    // opened keeps a step of 0.
    if (m_bListShown) m_fListAlphaStep = -0.25f;
    m_bListShown = false;
    m_bSwitchMode = false;
}

void CUIFriendMenu::StepListFade() {
    // The clamp lets the step stay set after a fade has finished: further calls hold the alpha at
    // 0 or 1.
    m_fListAlpha = std::min(1.0f, std::max(0.0f, m_fListAlpha + m_fListAlphaStep));
}

void CUIFriendMenu::CountBlink() {
    if (++m_iBlinkCount <= 5) return;
    m_iBlinkCount = 0;
    m_bNewLetter = 0;
}

// Drops the state without posting anything to the windows, unlike CloseAllChatWindows, which also
// asks the host to act on each listed window.
void CUIFriendMenu::Reset() {
    m_ChatWindows.clear();
    m_iChoice = 0;
    m_bSwitchMode = false;
    m_bListShown = false;
    m_fListAlpha = m_fListAlphaStep = 0.0f;
    m_Unread.clear();
    ClearPendingChats();
    // A signal of the session that ended goes with it.
    m_bNewLetter = 0;
    m_iBlinkCount = 0;
    m_iBlinkPhase = 0;
}

CUIFriendMenu* GetFriendMenu() {
    static CUIFriendMenu s_menu;
    return &s_menu;
}
