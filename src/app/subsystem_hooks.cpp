// The calls the lower folders make up through registered functions, connected once at start-up.
#include "app/subsystem_hooks.h"

#include "app/music_control.h"
#include "app/reconnect_manager.h"
#include "app/session_reset.h"
#include "data/hero_attributes.h"
#include "net/connection_listener.h"
#include "net/game_session.h"
#include "net/handlers/connection_handlers.h"
#include "net/handlers/receive_handlers.h"
#include "net/keep_alive.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/new_ui_windows.h"

namespace {

void PopUpLoginMessage(int kind) { GetUIMng().PopUpMsgWin(kind); }

bool ReadHeroSpeeds(HeroSpeeds* speeds) {
    if (!g_HeroAttributes) return false;
    speeds->attackSpeed = g_HeroAttributes->attackSpeed;
    speeds->magicSpeed = g_HeroAttributes->magicSpeed;
    speeds->effectFlag = g_HeroAttributes->effectFlag;
    return true;
}

}  // namespace

void RegisterSubsystemHooks() {
    RegisterReceiveHandlers();
    RegisterConnectionListener(CReconnectManager::GetInstance());
    RegisterMessageWindowHook(PopUpLoginMessage);
    InstallGameSessionReset();
    RegisterHeroSpeedSource(ReadHeroSpeeds);
    RegisterMusicStopHook(StopAllMusic);
    RegisterNewUIWindows();
}
