// The one guild information window of the game scene.
#include "ui/windows/guild_info_window.h"

CNewUIGuildInfoWindow* GetNewUIGuildInfoWindow() {
    static CNewUIGuildInfoWindow s_Window;
    return &s_Window;
}
