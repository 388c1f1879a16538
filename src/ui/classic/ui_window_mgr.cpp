// The friend system's window manager: making, cascading, ordering and removing its windows, and the
// window messages they post to it.
#include "ui/classic/ui_window_mgr.h"

#include <algorithm>

#include "assets/sound_effects.h"
#include "core/upcalls.h"
#include "data/hero_attributes.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/edit_field.h"
#include "platform/timers.h"
#include "ui/classic/chat_window.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/ime_control.h"
#include "ui/classic/letter_windows.h"
#include "ui/classic/question_windows.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/upcalls.h"

// Holds the windows in an owning map by control id and the same ids in a z-order list, which
// AddWindow and RemoveWindow keep in step. Update walks that list from the top and then drains the
// message queue into HandleMessage, so activating, minimizing and closing on request happen after
// the windows have had their turn; Render walks it from the bottom. The modal id is shared through
// a global: while it is set, further modal windows and letter writing are refused and the friend
// window can't be removed.
int g_iModalWindowId = 0;
int g_iNextLetterWindowX = -1, g_iNextLetterWindowY = -1;

namespace {
constexpr int kVirtualKeyF5 = 0x74, kVirtualKeyF6 = 0x75;
// The area, in the units of the window positions, within which Cascade steps new windows.
constexpr int kSpaceWidth = 640, kSpaceHeight = 480;
constexpr int kTextQuestion = 991, kTextNotice = 228;

// No focused edit field means that the keyboard belongs to the game, so clearing the focus is how
// it is handed back.
bool GameWindowHasKeyboard() { return platform::GetFocusEditField() == nullptr; }
void KeyboardToGameWindow() { platform::SetFocusEditField(nullptr); }
// Text input, question and notice. The free variants, 9 and 10, use the same window class as 5 and
// 8 but do not block other windows.
bool IsModalType(int type) { return type == 4 || type == 5 || type == 8; }
}  // namespace

CUIWindowMgr::CUIWindowMgr() {
    g_iNextLetterWindowX = g_iNextLetterWindowY = -1;
    platform::SetTimer(FRIEND_MENU_TIMER_ID, FRIEND_MENU_TIMER_MS);
}

CUIWindowMgr::~CUIWindowMgr() { Reset(); }

// The caller owns the new window until it is put into m_mapWindows.
CUIBaseWindow* CUIWindowMgr::MakeWindow(int type) const {
    switch (type) {
    case 0: return new CUIBaseWindow();
    case WINDOW_TYPE_CHAT:
    case WINDOW_TYPE_CHAT_INVITED: return new CUIChatWindow();
    case WINDOW_TYPE_FRIEND: return new CUIFriendWindow();
    case WINDOW_TYPE_TEXT_INPUT: return new CUITextInputWindow();
    case WINDOW_TYPE_QUESTION:
    case WINDOW_TYPE_QUESTION_FREE: return new CUIQuestionWindow(0);
    case WINDOW_TYPE_NOTICE:
    case WINDOW_TYPE_NOTICE_FREE: return new CUIQuestionWindow(1);
    case WINDOW_TYPE_LETTER_READ: return new CUILetterReadWindow();
    case WINDOW_TYPE_LETTER_WRITE: return new CUILetterWriteWindow();
    default: return new CUIBaseWindow();
    }
}

// One step right and down past every window standing exactly there; false when no place is left.
bool CUIWindowMgr::Cascade(int* x, int* y, int width, int height) const {
    // Positions must match exactly to count as taken; a window one unit away is no obstacle.
    for (auto it = m_mapWindows.begin(); it != m_mapWindows.end();) {
        if (it->second->GetX() != *x || it->second->GetY() != *y) {
            ++it;
            continue;
        }
        if (*x + 20 + width <= kSpaceWidth) *x += 20;
        if (*y + 20 + height <= kSpaceHeight) *y += 20;
        // No further step fits either way, so a new diagonal starts near the top left. Steps of 20
        // keep the last digit of y, which thus tells the diagonals apart: one ending at y = 372 is
        // followed by one from 3, 3, then 4, 4, and after digit 9 the search gives up.
        if (*x + 20 + width > kSpaceWidth && *y + 20 + height > kSpaceHeight) {
            if (*y % 10 == 9) return false;
            *x = *y = *y % 10 + 1;
        }
        // The map is ordered by id, not by place, so the new position may be that of a window
        // already passed; the scan starts again.
        it = m_mapWindows.begin();
    }
    return true;
}

// Registers the window in stages: list entry, friend and modal ids, Init, placing, then map and
// z-order. A refusal by Cascade comes after the first stages and has to undo them.
int CUIWindowMgr::AddWindow(int type, int x, int y, const char* title, int param, int flags) {
    if (type < 0 || type > 10) return 0;
    if (type == WINDOW_TYPE_FRIEND && m_iFriendWindowId != 0) return 0;
    if ((IsModalType(type) || type == WINDOW_TYPE_LETTER_WRITE) && g_iModalWindowId != 0) return 0;
    CUIBaseWindow* window = MakeWindow(type);
    const int id = window->GetControlId();
    // Looked up before the new id is stored, so this is the friend window already open, and null
    // while one is being made.
    auto* friendWindow = dynamic_cast<CUIFriendWindow*>(GetFriendWindow());
    // Chats, text input and letters are listed under the given title, questions and notices under
    // a fixed text. Types 0 and 3 get no list entry.
    const char* caption = nullptr;
    if (type == 1 || type == 2 || type == 4 || type == 6 || type == 7) caption = title;
    else if (type == 5 || type == 9) caption = g_TextTable.GetText(kTextQuestion);
    else if (type == 8 || type == 10) caption = g_TextTable.GetText(kTextNotice);
    if (caption && friendWindow) friendWindow->AddWindowListItem(id, caption);
    if (type == WINDOW_TYPE_FRIEND) {
        m_iFriendWindowId = id;
        CUIFriendMenu* menu = GetFriendMenu();
        // A waiting new letter opens tab 1 in place of the saved tab, and the flag is then cleared
        // so that it works once.
        static_cast<CUIFriendWindow*>(window)->SetCurrentTab(menu->GetNewLetter() ? 1 : m_iSavedTab);
        menu->SetNewLetter(0);
        if (m_iServerState == 0) SendByteRequest(0xC0, {});
    }
    if (IsModalType(type)) g_iModalWindowId = id;
    if (x == -1) x = 0;
    if (y == -1) y = 332;
    window->Init(title, param);
    // The size is read after Init. With bit 0 of flags set the position is taken as given and
    // placing can't fail.
    if (!(flags & 1) && !Cascade(&x, &y, window->GetWidth(), window->GetHeight())) {
        // The window is not in the map or the z-order yet, so it is deleted directly rather than
        // through RemoveWindow.
        if (m_iFriendWindowId == id) m_iFriendWindowId = 0;
        if (g_iModalWindowId == id) g_iModalWindowId = 0;
        if (friendWindow) friendWindow->RemoveWindowListItem(id);
        delete window;
        return 0;
    }
    window->SetPosition(x, y);
    // Entered only after placing; otherwise Cascade could find the new window itself standing at
    // the wanted spot.
    m_mapWindows[id] = window;
    m_listZOrder.push_back(id);
    if (type == WINDOW_TYPE_CHAT || type == WINDOW_TYPE_CHAT_INVITED) GetFriendMenu()->AddChatWindow(id, window);
    window->RefreshLayout();
    // An invited chat does not get the input focus here; one of type WINDOW_TYPE_CHAT does.
    if (type == WINDOW_TYPE_CHAT) static_cast<CUIChatWindow*>(window)->FocusInput();
    return id;
}

void CUIWindowMgr::RemoveWindow(int id) {
    if (id != 0 && id == m_iFriendWindowId) {
        HideWindow(1);
        // While a modal window is open the friend window stays, with its id and map entry
        // unchanged.
        if (g_iModalWindowId != 0) return;
        if (auto* friendWindow = dynamic_cast<CUIFriendWindow*>(GetFriendWindow())) {
            // Kept for ToggleFriendWindow, which reopens the window in the same place and takes a
            // non-zero saved width as the sign that there is something to restore.
            m_iSavedX = friendWindow->GetX(), m_iSavedY = friendWindow->GetY();
            m_iSavedWidth = friendWindow->GetWidth(), m_iSavedHeight = friendWindow->GetHeight();
            m_bSavedMaximized = friendWindow->IsMaximized();
            m_iSavedRestoreY = friendWindow->GetRestoreY(), m_iSavedRestoreHeight = friendWindow->GetRestoreHeight();
            m_iSavedTab = friendWindow->GetCurrentTab();
        }
        // AddWindow refuses a friend window as long as this id is set, so it has to be cleared for
        // the window to be opened again.
        m_iFriendWindowId = 0;
    }
    if (id == m_iAddFriendWindowId) m_iAddFriendWindowId = 0;
    auto it = m_mapWindows.find(id);
    if (it == m_mapWindows.end()) return;
    // The page ids come from the window itself, so they must be read before it is deleted. The
    // page map does not own its windows: entries are erased here, not deleted.
    auto* asFriendWindow = dynamic_cast<CUIFriendWindow*>(it->second);
    if (asFriendWindow)
        for (int page : asFriendWindow->GetPageIds()) m_mapPageWindows.erase(page);
    delete it->second;
    m_mapWindows.erase(it);
    m_listZOrder.remove(id);
    if (auto* friendWindow = dynamic_cast<CUIFriendWindow*>(GetFriendWindow())) friendWindow->RemoveWindowListItem(id);
    GetFriendMenu()->RemoveChatWindow(id);
    if (g_iModalWindowId == id) g_iModalWindowId = 0;
}

// The saved tab goes back to 0 although the saved place and size are kept.
void CUIWindowMgr::Reset() {
    m_iFriendWindowId = 0;
    for (auto& w : m_mapWindows) delete w.second;
    m_mapWindows.clear();
    m_mapPageWindows.clear();
    m_listZOrder.clear();
    m_mapLetterWindows.clear();
    g_iModalWindowId = 0;
    m_iSavedTab = 0;
    m_iServerState = 1;
    m_iTitleText = TEXT_FRIEND_TITLE;
    m_iAddFriendWindowId = 0;
    m_bChatBlocked = 0;
}

// Pages are found as well, so they can be sent messages by id, but they have no place in the
// z-order and are not updated or drawn by the manager itself.
CUIBaseWindow* CUIWindowMgr::GetWindow(int id) {
    auto it = m_mapWindows.find(id);
    if (it != m_mapWindows.end()) return it->second;
    auto page = m_mapPageWindows.find(id);
    return page != m_mapPageWindows.end() ? page->second : nullptr;
}

bool CUIWindowMgr::IsWindow(int id) const { return m_mapWindows.count(id) != 0 || m_mapPageWindows.count(id) != 0; }

void CUIWindowMgr::AddPageWindow(CUIBaseWindow* window) {
    if (window) m_mapPageWindows[window->GetControlId()] = window;
}

void CUIWindowMgr::RemovePageWindow(int id) { m_mapPageWindows.erase(id); }

int CUIWindowMgr::GetTopWindowId() const { return m_listZOrder.empty() ? 0 : m_listZOrder.back(); }

// With the friend window on top this answers the next one down, or 0 when it stands alone;
// otherwise it is the plain top window.
int CUIWindowMgr::GetTopWindowBelowFriend() const {
    if (m_listZOrder.empty()) return 0;
    if (m_listZOrder.back() != m_iFriendWindowId) return m_listZOrder.back();
    return m_listZOrder.size() < 2 ? 0 : *std::next(m_listZOrder.rbegin());
}

// A message for an unknown id is dropped without a sign to the caller.
void CUIWindowMgr::SendUIMessageToWindow(int windowId, int messageId, int param, void* data) {
    if (CUIBaseWindow* window = GetWindow(windowId)) window->PostUIMessage(messageId, param, data);
}

// Removing first keeps each id in the list once. An id that was not there would be added, so
// callers check that the window exists.
void CUIWindowMgr::ToTop(int id) {
    m_listZOrder.remove(id);
    m_listZOrder.push_back(id);
}

// Run after the top window was minimized or closed. When the new top is missing or not visible,
// the keyboard goes back to the game instead of to a window.
void CUIWindowMgr::FocusNewTop() {
    const int top = GetTopWindowId();
    CUIBaseWindow* window = top ? GetWindow(top) : nullptr;
    if (!window || window->GetState() == UI_STATE_HIDDEN || window->GetState() == WINDOW_STATE_HIDDEN)
        KeyboardToGameWindow();
    else
        window->PostUIMessage(UI_MSG_WINDOW_ACTIVATED, 0, nullptr);
}

void CUIWindowMgr::Activate(int id) {
    auto it = m_mapWindows.find(id);
    if (it == m_mapWindows.end()) return;
    CUIBaseWindow* window = it->second;
    // A window without text input gives up the keyboard. The IME state is saved before that, while
    // the window or input box that was taking text still has the focus.
    if (!window->HasTextInput()) {
        CUIBaseWindow* top = GetWindow(GetTopWindowId());
        if ((top && top->HasTextInput()) || (g_pUITextInputBox && g_pUITextInputBox->HaveFocus()))
            SaveIMEConversion();
        KeyboardToGameWindow();
    }
    if (window->GetState() == UI_STATE_HIDDEN) window->SetState(0);
    // A window already on top while an edit field holds the keyboard is not activated a second
    // time.
    if (GetTopWindowId() != id || GameWindowHasKeyboard()) {
        ToTop(id);
        window->PostUIMessage(UI_MSG_WINDOW_ACTIVATED, 0, nullptr);
    }
    GetFriendMenu()->ClearUnread(id);
    GetFriendMenu()->CloseWindowList();
}

// The window pointer is null for an id not in the map, so each case that uses it checks it first.
void CUIWindowMgr::HandleMessage(int message, int id) {
    if (id == 0) return;
    auto it = m_mapWindows.find(id);
    CUIBaseWindow* window = it == m_mapWindows.end() ? nullptr : it->second;
    switch (message) {
    case WINDOW_MSG_ACTIVATE: Activate(id); break;
    case WINDOW_MSG_MINIMIZE:
        if (!window || (id == m_iFriendWindowId && g_iModalWindowId != 0)) break;
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        window->SetState(UI_STATE_HIDDEN);
        // Sent to the bottom before FocusNewTop, which would otherwise find the minimized window
        // still on top.
        m_listZOrder.remove(id);
        m_listZOrder.push_front(id);
        FocusNewTop();
        break;
    case WINDOW_MSG_MAXIMIZE:
        if (!window) break;
        window->ToggleMaximize();
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        break;
    case WINDOW_MSG_CLOSE:
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        // The window is asked before RemoveWindow, which may delete it; the pointer must not be
        // used after that call.
        if (window && window->HasTextInput()) SaveIMEConversion();
        RemoveWindow(id);
        FocusNewTop();
        break;
    case WINDOW_MSG_TO_BACK:
        // A window in the map also has its id in the z-order, so the list is not empty when
        // front() is read. The focus is left as it is.
        if (window && m_listZOrder.front() != id) {
            m_listZOrder.remove(id);
            m_listZOrder.push_front(id);
        }
        break;
    default: break;
    }
}

void CUIWindowMgr::Update() {
    // Clears a modal id whose window no longer exists, since it would go on blocking AddWindow.
    if (g_iModalWindowId != 0 && !m_mapWindows.count(g_iModalWindowId)) g_iModalWindowId = 0;
    // F5 is ignored while an edit field has the focus; F6 works then too.
    if (GameWindowHasKeyboard() && IsKeyPressed(kVirtualKeyF5)) GetFriendMenu()->SwitchWindow(1);
    if (IsKeyPressed(kVirtualKeyF6)) MinimizeAll(true);
    GetFriendMenu()->UpdateWindowList();
    // A minimized friend window is really closed here, with its geometry saved. F6 therefore hides
    // it and has it removed within the same Update, unless a modal window is open.
    if (CUIBaseWindow* friendWindow = GetFriendWindow())
        if (friendWindow->GetState() == UI_STATE_HIDDEN) RemoveWindow(m_iFriendWindowId);
    // Top window first: it takes the mouse before the ones below it. Minimized and hidden windows rest.
    const std::list<int> order = m_listZOrder;
    // The walk uses a copy of the z-order, so a window may add, remove or reorder windows during
    // its own Update; ids that have gone meanwhile are skipped.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto w = m_mapWindows.find(*it);
        if (w == m_mapWindows.end()) continue;
        const int state = w->second->GetState();
        if (state != UI_STATE_HIDDEN && state != WINDOW_STATE_HIDDEN) w->second->Update(0);
    }
    // Messages posted while others are being handled are taken in the same loop. Closing here,
    // after the walk, keeps a window from being deleted by its own close request in the middle of
    // its Update.
    while (HasUIMessage()) {
        FetchUIMessage();
        HandleMessage(GetMessageId(), GetMessageParam());
    }
    // Stays false until the next Render, so IsRendered tells whether the latest update has been
    // drawn.
    m_bRendered = false;
}

// Bottom first, so higher windows paint over lower ones; the friend menu's window list comes last
// and lies above them all.
void CUIWindowMgr::Render() {
    for (int id : m_listZOrder) {
        auto w = m_mapWindows.find(id);
        if (w == m_mapWindows.end()) continue;
        const int state = w->second->GetState();
        if (state != UI_STATE_HIDDEN && state != WINDOW_STATE_HIDDEN) w->second->Render();
    }
    GetFriendMenu()->RenderWindowList();
    m_bRendered = true;
}

// Touches windows in state 0 except the modal one. Unlike WINDOW_MSG_MINIMIZE it leaves the
// z-order as it was.
void CUIWindowMgr::MinimizeAll(bool includeFriendWindow) {
    for (auto& w : m_mapWindows) {
        if (w.second->GetState() != 0 || w.first == g_iModalWindowId) continue;
        if (w.first == m_iFriendWindowId && !includeFriendWindow) continue;
        w.second->SetState(UI_STATE_HIDDEN);
    }
    KeyboardToGameWindow();
}

void CUIWindowMgr::SetWindowShown(int id, int shown) {
    auto it = m_mapWindows.find(id);
    if (it != m_mapWindows.end()) it->second->SetState(shown == 1 ? 0 : UI_STATE_HIDDEN);
}

void CUIWindowMgr::ToggleFriendWindow(int x, int y) {
    if (!g_HeroAttributes || g_HeroAttributes->level < FRIEND_WINDOW_MIN_LEVEL) {
        const char* text = g_TextTable.GetText(TEXT_FRIEND_LEVEL_TOO_LOW);
        // The line is added only if the chat log does not already hold it, so repeated tries don't
        // fill the log.
        if (!ChatLogHasText(text)) AddSystemLogLine(text, 3);
        return;
    }
    CUIBaseWindow* friendWindow = GetFriendWindow();
    if (!friendWindow) {
        // No flags are passed below, so even a saved position can be moved on by the cascade when
        // another window stands exactly there.
        const bool saved = m_iSavedWidth != 0;
        const int id = AddWindow(WINDOW_TYPE_FRIEND, saved ? m_iSavedX : x, saved ? m_iSavedY : y,
                                 g_TextTable.GetText(m_iTitleText), 0, 0);
        if (id == 0) return;
        // Posted rather than carried out: the message waits for the loop in Update, which runs at
        // once below when a saved window is restored and otherwise at the next update.
        PostUIMessage(WINDOW_MSG_ACTIVATE, id, nullptr);
        if (saved) {
            CUIBaseWindow* window = GetWindow(id);
            window->SetSize(m_iSavedWidth, m_iSavedHeight);
            window->SetMaximized(m_bSavedMaximized, m_iSavedRestoreY, m_iSavedRestoreHeight);
        }
        // AddWindow lists windows only in a friend window that is already open, so those opened
        // earlier are collected now.
        RefreshWindowList();
        if (saved) GetWindow(id)->RefreshLayout();
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        PlaySoundEffect(SOUND_WINDOW_OPEN);
        if (saved) Update();
        return;
    }
    if (friendWindow->GetState() == UI_STATE_HIDDEN) {
        SetWindowShown(m_iFriendWindowId, 1);
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        PlaySoundEffect(SOUND_WINDOW_OPEN);
    } else if (friendWindow->GetState() == 0) {
        CloseFriendWindow();
    }
}

void CUIWindowMgr::CloseFriendWindow() {
    if (m_iFriendWindowId != 0) RemoveWindow(m_iFriendWindowId);
}

// Minimized windows stay in the list and can be brought back from it; those in WINDOW_STATE_HIDDEN
// are left out.
void CUIWindowMgr::RefreshWindowList() {
    auto* friendWindow = dynamic_cast<CUIFriendWindow*>(GetFriendWindow());
    if (!friendWindow) return;
    friendWindow->ClearWindowList();
    for (auto& w : m_mapWindows)
        if (w.first != m_iFriendWindowId && w.second->GetState() != WINDOW_STATE_HIDDEN)
            friendWindow->AddWindowListItem(w.first, w.second->GetTitle().c_str());
}

// The first call for an index enters it with window id 0 and answers false; later calls answer
// true until RemoveLetterWindow.
bool CUIWindowMgr::ReserveLetterWindow(int index) {
    if (m_mapLetterWindows.count(index)) return true;
    m_mapLetterWindows[index] = 0;
    return false;
}

// An index not reserved, or removed meanwhile, is not entered again.
void CUIWindowMgr::SetLetterWindow(int index, int windowId) {
    auto it = m_mapLetterWindows.find(index);
    if (it != m_mapLetterWindows.end()) it->second = windowId;
}

// 0 means either not reserved or reserved with no window set yet.
int CUIWindowMgr::GetLetterWindow(int index) const {
    auto it = m_mapLetterWindows.find(index);
    return it == m_mapLetterWindows.end() ? 0 : it->second;
}

void CUIWindowMgr::SetServerConnected(int state) {
    // Stored before the early return, because different states can share a title: going from 0 to
    // 2 changes the state but not the text.
    m_iServerState = state;
    const int title = state == 1 ? TEXT_FRIEND_TITLE : TEXT_FRIEND_TITLE_UNAVAILABLE;
    if (m_iTitleText == title) return;
    m_iTitleText = title;
    if (CUIBaseWindow* friendWindow = GetFriendWindow()) friendWindow->SetTitle(g_TextTable.GetText(title));
}
