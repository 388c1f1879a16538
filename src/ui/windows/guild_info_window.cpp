// The one guild information window of the game scene.
#include "ui/windows/guild_info_window.h"

#include "ui/classic/upcalls.h"

int32_t g_GuildMemberCount = -1;

bool CNewUIGuildInfoWindow::Render() {
    m_NoticeListBox.Render();
    m_MemberListBox.Render();
    return true;
}

bool CNewUIGuildInfoWindow::UpdateMouseEvent() {
    m_NoticeListBox.Update();
    m_MemberListBox.Update();
    return true;
}

CNewUIGuildInfoWindow* GetNewUIGuildInfoWindow() {
    static CNewUIGuildInfoWindow s_Window;
    return &s_Window;
}

// STAND-IN (receive handlers): the stored member table is the member list box's rows, the first added last.
const char* FirstGuildMemberName() {
    auto& rows = GetNewUIGuildInfoWindow()->GetMemberListBox().GetRows();
    return rows.empty() ? "" : rows.back().Name;
}
