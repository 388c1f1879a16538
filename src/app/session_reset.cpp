// The game-session reset of every subsystem, in its order, around the network core's close of the NPC function.
#include <cstring>

#include "app/scene_camera.h"
#include "data/class_change_quests.h"
#include "data/hero_attributes.h"
#include "data/event_records.h"
#include "hero/hero_control.h"
#include "hero/hero_shortcuts.h"
#include "hero/chat/notices.h"
#include "hero/chat/whisper_senders.h"
#include "items/repair_price_tooltip.h"
#include "net/upcalls.h"
#include "receive/connection_handlers.h"
#include "receive/event_handlers.h"
#include "receive/hero_handlers.h"
#include "receive/item_handlers.h"
#include "receive/party_handlers.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/ui_manager.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/social/guild_info_window.h"
#include "ui/windows/hud/hot_key_window.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/shops/personal_shop_prices.h"
#include "ui/windows/siege/siege_warfare.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/duel_manager.h"
#include "world_behaviours/match_event.h"

// Before the close of the NPC function goes out.
void ResetBeforeNpcClose() {
    // What the hero was doing and what the last messages left.
    g_PotionUseDelay = 0;
    g_PickupRequest = -1;
    g_iStrengthenValue = 0;
    g_bBattleSoccerActive = 0;
    g_iGuildWarScore[0] = g_iGuildWarScore[1] = 0;
    std::memset(g_BattleSoccerGuildNames, 0, sizeof(g_BattleSoccerGuildNames));
    g_iBuyPendingPrice = 0;
    g_bItemMovePending = false;

    // The event panel and the camera.
    ClearEventResult(&g_EventResult);
    g_iEventTimerKind = 0;
    g_iEventTimerSeconds = 0;
    g_fCameraShift = 0.0f;

    ClearHeroSelections();

    CNewUIOptionWindow* options = GetNewUIOptionWindow();
    options->SetAutoAttack(true);
    options->SetWhisperSound(false);
}

// After it.
void ResetAfterNpcClose() {
    g_FollowTarget = -1;
    g_GuildWarRingRequest = 0;
    g_iRepairMode = 0;
    g_RepairCursorState = 0;
    ClearNoticeLines();

    if (g_HeroAttributes) {
        g_HeroAttributes->effectFlag = 0;
        g_HeroAttributes->money = 0;
        g_HeroAttributes->storageMoney = 0;
    }
    for (uint16_t& t : g_HeroSpeedEffectTime) t = 0;
    g_iEventNpcWindowKind = 0;
    for (int16_t& word : g_EventNpcInfo) word = -1;

    ClearWhisperSenders();
    if (g_pCurrentMatch) g_pCurrentMatch->Init();
    ClearPartyList();
    g_csQuest.Clear();
    g_DuelMgr.Reset();
    CNewUISystem::GetInstance()->Hide(50);

    CDirection::GetInstance()->Init();
    CDirection::GetInstance()->DeleteDirectionMonsters();

    if (CNewUISiegeWarfare* siege = GetNewUISiegeWarfare()) siege->ResetState();
    ClearPersonalShopPrices(1);
    ClearPersonalShopPrices(2);
    GetNewUIHotKey()->SetLocked(false);
    // The classic interface: its popup, the pet information and the item state of its windows.
    CUIManager::Reset();
    if (CNewUIChatLogWindow* chatLog = CNewUISystem::GetInstance()->GetNewUIChatLogWindow()) chatLog->ResetFilter();
    GetNewUIGuildInfoWindow()->ClearGuildNoticeList();
    GetNewUIGuildInfoWindow()->ClearGuildMemberList();
    GetNewUIGuildInfoWindow()->ClearUnionGuildList();
}
