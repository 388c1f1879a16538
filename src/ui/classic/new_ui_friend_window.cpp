// The friend window's hold on the friend system's window manager and its forwarders.
#include "ui/classic/new_ui_friend_window.h"

#include "core/mouse_state.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/letter_list.h"
#include "ui/classic/ui_text_helpers.h"

namespace {
// Hosts the single window manager of the friend system and gives the rest of the client one way to
// reach it. A bare static pointer, set from outside, names the current window, and the manager
// exists only between Create and Release. The forwarders test for the manager first, so they can
// be called before Create or after Release and then give 0, false or null. The mouse pass runs the
// manager, keeps the friend window on the screen and reports whether the mouse is still free.
VORN3B::CNewUIFriendWindow* s_pFriendWindow = nullptr;
constexpr int kFriendWindowLowestY = 259;
}  // namespace

// The pointer is borrowed: the setter neither copies nor deletes, so whoever owns the window must
// hand down null before destroying it, or GetFriendWindowMgr would read a dead object.
VORN3B::CNewUIFriendWindow* GetNewUIFriendWindow() { return s_pFriendWindow; }
void SetNewUIFriendWindow(VORN3B::CNewUIFriendWindow* window) { s_pFriendWindow = window; }
CUIWindowMgr* GetFriendWindowMgr() { return s_pFriendWindow ? s_pFriendWindow->GetWindowMgr() : nullptr; }

namespace VORN3B {

bool CNewUIFriendWindow::Create() {
    // Dropping the old manager first lets Create run twice without leaking one.
    Release();
    m_pWindowMgr = new CUIWindowMgr();
    m_pWindowMgr->Reset();
    GetFriendList()->RemoveAll();
    GetLetterList()->RemoveAll();
    GetFriendMenu()->Reset();
    return true;
}

void CNewUIFriendWindow::Release() {
    delete m_pWindowMgr;
    // Cleared because the destructor calls Release again and the forwarders take null for "no
    // manager".
    m_pWindowMgr = nullptr;
}

void CNewUIFriendWindow::ResetFriendSystem() {
    if (m_pWindowMgr) m_pWindowMgr->Reset();
    // The lists and the menu live outside the manager, so they are emptied even when there is
    // none.
    GetFriendList()->RemoveAll();
    GetLetterList()->RemoveAll();
    GetFriendMenu()->Reset();
}

void CNewUIFriendWindow::Render() {
    if (m_pWindowMgr) m_pWindowMgr->Render();
}

bool CNewUIFriendWindow::UpdateMouseEvent() {
    if (!m_pWindowMgr) return true;
    m_pWindowMgr->Update();
    CUIBaseWindow* window = m_pWindowMgr->GetFriendWindow();
    if (window) {
        // Clamped after Update, which may have moved the window, and before the hit test, so that
        // the test uses the final place. A y of -5 becomes 0 and 300 becomes 259; x is left alone.
        if (window->GetY() < 0) window->SetPosition(window->GetX(), 0);
        if (window->GetY() > kFriendWindowLowestY) window->SetPosition(window->GetX(), kFriendWindowLowestY);
        if (IsMouseInBox(window->GetX(), window->GetY(), window->GetWidth(), window->GetHeight(), 1)) return false;
    }
    // Reached with the window closed or the mouse elsewhere: another classic control that is
    // captured or hovered still makes the result false.
    return g_iCaptureControlId == 0 && g_iHoverControlId == 0;
}

int CNewUIFriendWindow::AddWindow(int type, int x, int y, const char* title, int param, int flags) {
    return m_pWindowMgr ? m_pWindowMgr->AddWindow(type, x, y, title, param, flags) : 0;
}

CUIBaseWindow* CNewUIFriendWindow::GetUIWindow(int windowId) {
    return m_pWindowMgr ? m_pWindowMgr->GetWindow(windowId) : nullptr;
}

bool CNewUIFriendWindow::IsWindow(int windowId) const { return m_pWindowMgr && m_pWindowMgr->IsWindow(windowId); }

bool CNewUIFriendWindow::IsWindowMgrRendered() const { return m_pWindowMgr && m_pWindowMgr->IsRendered(); }

int CNewUIFriendWindow::GetFriendServerState() const { return m_pWindowMgr ? m_pWindowMgr->GetFriendServerState() : 0; }

void CNewUIFriendWindow::SendUIMessageToWindow(int windowId, int messageId, int param, void* data) {
    if (m_pWindowMgr) m_pWindowMgr->SendUIMessageToWindow(windowId, messageId, param, data);
}

void CNewUIFriendWindow::PostWindowMessage(int messageId, int param, void* data) {
    if (m_pWindowMgr) m_pWindowMgr->PostUIMessage(messageId, param, data);
}

int CNewUIFriendWindow::GetTopWindowId() const { return m_pWindowMgr ? m_pWindowMgr->GetTopWindowId() : 0; }

void CNewUIFriendWindow::ToggleFriendWindow(int x, int y) {
    if (m_pWindowMgr) m_pWindowMgr->ToggleFriendWindow(x, y);
}

void CNewUIFriendWindow::MinimizeAllWindows(bool includeFriendWindow) {
    if (m_pWindowMgr) m_pWindowMgr->MinimizeAll(includeFriendWindow);
}

void CNewUIFriendWindow::RefreshWindowList() {
    if (m_pWindowMgr) m_pWindowMgr->RefreshWindowList();
}

int CNewUIFriendWindow::GetAddFriendWindowId() const { return m_pWindowMgr ? m_pWindowMgr->GetAddFriendWindowId() : 0; }

void CNewUIFriendWindow::RefreshFriendListTab() {
    // The cast gives null both for a closed window and for one of another class, so either case
    // does nothing.
    if (auto* window = m_pWindowMgr ? dynamic_cast<CUIFriendWindow*>(m_pWindowMgr->GetFriendWindow()) : nullptr)
        window->RefreshFriendList();
}

void CNewUIFriendWindow::RefreshLetterBoxTab() {
    if (auto* window = m_pWindowMgr ? dynamic_cast<CUIFriendWindow*>(m_pWindowMgr->GetFriendWindow()) : nullptr)
        window->RefreshLetterList();
}

}  // namespace VORN3B
