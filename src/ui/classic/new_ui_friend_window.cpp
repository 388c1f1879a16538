// The friend window's hold on the friend system's window manager (least form).
#include "ui/classic/new_ui_friend_window.h"

namespace {
VORN3B::CNewUIFriendWindow* s_pFriendWindow = nullptr;
}  // namespace

VORN3B::CNewUIFriendWindow* GetNewUIFriendWindow() { return s_pFriendWindow; }
void SetNewUIFriendWindow(VORN3B::CNewUIFriendWindow* window) { s_pFriendWindow = window; }

namespace VORN3B {

bool CNewUIFriendWindow::Create() {
    Release();
    m_pWindowMgr = new CUIWindowMgr();
    return true;
}

void CNewUIFriendWindow::Release() {
    delete m_pWindowMgr;
    m_pWindowMgr = nullptr;
}

void CNewUIFriendWindow::ResetFriendSystem() {
    if (m_pWindowMgr) m_pWindowMgr->RemoveAllWindows();
}

void CNewUIFriendWindow::Render() {
    if (m_pWindowMgr) m_pWindowMgr->Render();
}

void CNewUIFriendWindow::UpdateMouseEvent() {
    if (m_pWindowMgr) m_pWindowMgr->Update();
}

CUIBaseWindow* CNewUIFriendWindow::GetUIWindow(int windowId) {
    return m_pWindowMgr ? m_pWindowMgr->GetWindow(windowId) : nullptr;
}

bool CNewUIFriendWindow::IsWindow(int windowId) const { return m_pWindowMgr && m_pWindowMgr->IsWindow(windowId); }

bool CNewUIFriendWindow::IsWindowMgrRendered() const { return m_pWindowMgr && m_pWindowMgr->IsRendered(); }

int CNewUIFriendWindow::GetFriendServerState() const { return m_pWindowMgr ? m_pWindowMgr->GetFriendServerState() : 0; }

void CNewUIFriendWindow::SendUIMessageToWindow(int windowId, int messageId, int param, void* data) {
    if (m_pWindowMgr) m_pWindowMgr->SendUIMessage(windowId, messageId, param, data);
}

void CNewUIFriendWindow::PostWindowMessage(int messageId, int param, void* data) {
    if (m_pWindowMgr) m_pWindowMgr->PostUIMessage(messageId, param, data);
}

}  // namespace VORN3B
