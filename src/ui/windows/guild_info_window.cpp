// The one guild information window of the game scene.
#include "ui/windows/guild_info_window.h"

#include "characters/upcalls.h"
#include "ui/classic/upcalls.h"

int32_t g_GuildMemberCount = -1;

CNewUIGuildInfoWindow* GetNewUIGuildInfoWindow() {
    static CNewUIGuildInfoWindow s_Window;
    return &s_Window;
}

// STAND-IN (guild windows): guild mark textures are not made yet.
void CreateGuildMarkTexture(int /*guildIndex*/, int /*kind*/) {}
