// The friend window frame's part in the window rules: it makes the friend system's host and passes
// the framework's drawing, mouse and key passes on to it.
#include "ui/windows/social/friend_window_frame.h"

#include "assets/sound_effects.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/social/chat_log_window.h"

namespace {
constexpr int kVirtualKeyEscape = 0x1B;
}  // namespace

bool CNewUIFriendWindowFrame::Create(VORN3B::CNewUIManager* manager) {
    if (!CNewUIEmptyWindow::Create(manager)) return false;
    m_Host.Create();
    SetNewUIFriendWindow(&m_Host);
    return true;
}

void CNewUIFriendWindowFrame::Release() {
    if (GetNewUIFriendWindow() == &m_Host) SetNewUIFriendWindow(nullptr);
    m_Host.Release();
    CNewUIEmptyWindow::Release();
}

bool CNewUIFriendWindowFrame::Render() {
    m_Host.Render();
    return true;
}

bool CNewUIFriendWindowFrame::UpdateMouseEvent() { return m_Host.UpdateMouseEvent(); }

// The mouse pass skips a hidden frame, yet the manager must still close the friend window that hiding
// minimized.
bool CNewUIFriendWindowFrame::Update() {
    if (!IsVisible()) m_Host.UpdateMouseEvent();
    return true;
}

bool CNewUIFriendWindowFrame::UpdateKeyEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui->IsVisible(1) && IsKeyPressed(kVirtualKeyEscape)) {
        ui->Hide(1);
        PlaySoundEffect(25);
        return false;
    }
    return true;
}

// Showing interface 1 opens (or closes) the friend window; hiding it minimizes every window, and the
// next update then closes the friend window.
void OpenFriendList() {
    if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow()) host->ToggleFriendWindow(390, 259);
}

void CloseFriendWindows() {
    if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow()) host->MinimizeAllWindows(true);
}

bool ChatLogHasText(const char* text) {
    CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    return log && text && log->FindText(text, 1);
}
