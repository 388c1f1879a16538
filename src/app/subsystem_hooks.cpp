// The calls the lower folders make up through registered functions, connected once at start-up.
#include "app/subsystem_hooks.h"

#include "app/char_scene_services.h"
#include "app/gl_setup.h"
#include "characters/character_actions.h"
#include "characters/model_pass_hooks.h"
#include "characters/skill_release_effects.h"
#include "effects/explosion_bursts.h"
#include "effects/ribbon_pool.h"
#include "effects/swing_trails.h"
#include "hero/attack_permission.h"
#include "hero/skill_dispatch.h"
#include "world_behaviours/upcalls.h"
#include "world_modules/upcalls.h"
#include "world_modules/world_modules.h"
#include "app/music_control.h"
#include "app/scene_camera.h"
#include "core/error_report.h"
#include "core/screen_size.h"
#include "data/item_text_hooks.h"
#include "effects/effect_queries.h"
#include "effects/effect_update.h"
#include "helper/monster_hp_bars.h"
#include "helper/new_ui_helper.h"
#include "helper/new_ui_macro.h"
#include "items/item_option_lines.h"
#include "items/item_predicates.h"
#include "items/number_format.h"
#include "items/tooltip_box.h"
#include "pets/pet_info_tooltip.h"
#include "shop/in_game_shop.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/change_resolution_msgbox.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/system_menu_msgbox.h"
#include "ui/windows/catapult_window.h"
#include "ui/windows/doppel_ganger_frame.h"
#include "ui/windows/chat_log_window.h"
#include "ui/windows/hot_key_window.h"
#include "ui/windows/system_log_window.h"
#include "ui/windows/master_skill_tree.h"
#include "ui/windows/my_inventory.h"
#include "ui/windows/name_window.h"
#include "ui/windows/npc_shop.h"
#include "ui/windows/personal_shop_prices.h"
#include "app/reconnect_manager.h"
#include "app/session_reset.h"
#include "data/hero_attributes.h"
#include "net/connection_listener.h"
#include "net/game_session.h"
#include "receive/connection_handlers.h"
#include "receive/receive_handlers.h"
#include "receive/viewport_handlers.h"
#include "receive/world_handlers.h"
#include "hero/hero_control.h"
#include "hero/interface_overlays.h"
#include "hero/requests/skill_requests.h"
#include "hero/notices.h"
#include "net/keep_alive.h"
#include "app/settings.h"
#include "ui/login/login_hooks.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/system_log_window.h"
#include "ui/windows/new_ui_windows.h"

namespace {

void PopUpLoginMessage(int kind) { GetUIMng().PopUpMsgWin(kind); }

void RegisterGameMenuHooks() {
    SystemMenuHooks hooks;
    hooks.stopReconnecting = [] {
        CReconnectManager* reconnect = CReconnectManager::GetInstance();
        if (reconnect->GetState() == CReconnectManager::STATE_RECONNECTING)
            reconnect->SetState(CReconnectManager::STATE_NONE, 0, 0, 0);
    };
    hooks.lockShortcuts = [] { GetNewUIHotKey()->SetLocked(true); };
    hooks.addChatLogText = [](const char* text) {
        CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
        if (log) log->AddText("", text, 4, 0);
    };
    hooks.addSystemLogText = [](const char* text) { GetNewUISystemLogWindow()->AddText(text, 3); };
    RegisterSystemMenuHooks(hooks);
}

bool ReadHeroSpeeds(HeroSpeeds* speeds) {
    if (!g_HeroAttributes) return false;
    speeds->attackSpeed = g_HeroAttributes->attackSpeed;
    speeds->magicSpeed = g_HeroAttributes->magicSpeed;
    speeds->effectFlag = g_HeroAttributes->effectFlag;
    return true;
}

// The game camera follows a flying catapult stone only while the effects keep setting its point.
void ResetCatapultCamera() {
    float* p = CNewUICatapultWindow::GetInstance()->m_vAimPoint;
    p[0] = p[1] = p[2] = 0.0f;
}

// The login windows' calls to the system log, the reconnection keeper and the settings.
void RegisterLoginServices() {
    LoginWinHooks hooks = {};
    hooks.addSystemLog = [](const char* text, int kind) {
        if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(text, kind);
    };
    hooks.keepLoginForRelogin = [](const char* account, const char* password) {
        CReconnectManager::GetInstance()->SetLoginInfo(account, password);
    };
    hooks.savedAccount = [] { return static_cast<const char*>(g_AccountId); };
    RegisterLoginWinHooks(hooks);
}

int PointedInventorySlot() { return CNewUISystem::GetInstance()->GetNewUIMyInventory()->GetPointedSlot(); }

// The item texts, windows and pets that item tooltips use.
void RegisterItemTooltipServices() {
    ItemTextHooks hooks = {};
    hooks.renderTooltipBox = RenderTooltipBox;
    hooks.tooltipLineHeight = GetTooltipLineHeight;
    hooks.addTooltipTextLines = CNewUIMasterSkillTree::AddTooltipLines;
    hooks.formatSkillDescription = FormatSkillDescription;
    hooks.showsClassRequirement = ShowsClassRequirement;
    hooks.isPersonalShopRestrictedItem = IsPersonalShopRestrictedItem;
    hooks.formatDecimalNumber = FormatDecimalNumber;
    hooks.formatPriceWithTax = FormatPriceWithTax;
    hooks.getPersonalShopItemPrice = GetPersonalShopItemPrice;
    hooks.getPersonalShopWindowKind = GetPersonalShopWindowKind;
    hooks.getPointedSlot = PointedInventorySlot;
    hooks.buildPetInfoTooltip = BuildPetInfoTooltip;
    RegisterItemTextHooks(hooks);
    RegisterShopTaxRateSource(CNewUINPCShop::GetTaxRate);
}

}  // namespace

// The Doppelganger frame's windows stand beside the world behaviours, not above them, so the program
// asks the window system for it.
bool IsDoppelGangerEventRunning() {
    auto* frame = dynamic_cast<CNewUIDoppelGangerFrame*>(CNewUISystem::GetInstance()->GetNewUIWindow(68));
    return frame && frame->IsEventRunning();
}

// A portal's name: bold, light on dark red, centred on the point. The text renderer stands beside the
// world modules, not above them, so the program prints it.
void PrintPortalLabel(int x, int y, const char* text) {
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    renderer->SetFont(g_hFontBold);
    renderer->SetTextColorRGBA(255, 230, 200, 255);
    renderer->SetBgColorRGBA(100, 0, 0, 255);
    renderer->RenderText(x, y, text, 0, 0, 8, nullptr);
}

void RegisterSubsystemHooks() {
    RegisterReceiveHandlers();
    RegisterConnectionListener(CReconnectManager::GetInstance());
    RegisterMessageWindowHook(PopUpLoginMessage);
    InstallGameSessionReset();
    RegisterHeroSpeedSource(ReadHeroSpeeds);
    RegisterMusicStopHook(StopAllMusic);
    RegisterMusicHooks();
    RegisterNoticeLineHook(AddNoticeLine);
    {
        InterfaceOverlayHooks overlay;
        overlay.IsHealthBarShown = [] { return g_bShowHealthBar; };
        overlay.RenderMonsterHPBars = RenderMonsterHPBars;
        RegisterInterfaceOverlayHooks(overlay);
    }
    RegisterHeroSelectionResetHook(ResetHeroOnWorldEntry);
    RegisterItemSelectionSource([] { return g_SelectedItem; });
    RegisterHelperOwnerHook([](CHARACTER* hero) { if (g_pHelper) g_pHelper->SetOwner(hero); });
    RegisterNewUIWindows();
    RegisterHelperWindows();
    RegisterInGameShopWindow();
    RegisterGameMenuHooks();
    RegisterTextWidthWrapper(WrapTextByWidthA);
    RegisterItemTooltipServices();
    RegisterResolutionSetter(SaveResolution);
    SetCatapultCameraReset(ResetCatapultCamera);
    SetTeamBattleWorldTest(IsTeamBattleWorld);
    RegisterLoginServices();
    RegisterCharSceneServices();
    RegisterModelPassHooks({AddObjectSwingPoint, CastleSiegeWorld::RenderPulsingLight});
    RegisterSkillReleaseHooks(
        {FindHeroSkillSlot, IsAttackableCharacter, nullptr, SpawnRingOfBursts, RemoveRibbons, HasRibbon});
    RegisterMonkRequestHooks();
}
