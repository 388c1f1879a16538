// The one guild information window of the game scene.
#include "ui/windows/guild_info_window.h"

int32_t g_GuildMemberCount = -1;

CNewUIGuildInfoWindow* GetNewUIGuildInfoWindow() {
    static CNewUIGuildInfoWindow s_Window;
    return &s_Window;
}
