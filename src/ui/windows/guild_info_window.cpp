// The one guild information window of the game scene.
#include "ui/windows/guild_info_window.h"

#include "characters/upcalls.h"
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

// STAND-IN (guild windows): guild mark textures are not made yet.
void CreateGuildMarkTexture(int /*guildIndex*/, int /*kind*/) {}
