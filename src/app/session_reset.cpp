// The game-session reset after a log-out or a map-server change, which net's ResetGameSession runs.
#include "app/session_reset.h"

#include <cstdint>

#include "data/class_change_quests.h"
#include "data/hero_attributes.h"
#include "data/monster_appearance.h"
#include "net/handlers/connection_handlers.h"
#include "net/packet_builder.h"

void ClearGameSessionState() {
    // Most of the session state belongs to windows and managers not built yet; what
    // exists now is cleared here, in the order the session reset runs.
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0x31);  // close the NPC function
    engine.Send(false, false);
    if (g_HeroAttributes) {
        g_HeroAttributes->effectFlag = 0;
        g_HeroAttributes->money = 0;
        g_HeroAttributes->storageMoney = 0;
    }
    for (uint16_t& t : g_HeroSpeedEffectTime) t = 0;
    ClearEventResult(&g_EventResult);
    g_csQuest.Clear();
}
