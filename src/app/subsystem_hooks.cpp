// The calls the lower folders make up through registered functions, connected once at start-up.
#include "app/subsystem_hooks.h"

#include "app/gl_setup.h"
#include "characters/character_actions.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/skills/swing_trails.h"
#include "hero/skills/attack_permission.h"
#include "hero/skills/skill_dispatch.h"
#include "world_behaviours/upcalls.h"
#include "world_modules/upcalls.h"
#include "world_modules/world_modules.h"
#include "app/scene_camera.h"
#include "core/error_report.h"
#include "core/screen_size.h"
#include "helper/hunting_log.h"
#include "helper/new_ui_macro.h"
#include "hero/altar_contract_layout.h"
#include "hero/hero_control.h"
#include "items/item_option_lines.h"
#include "items/item_predicates.h"
#include "items/number_format.h"
#include "items/tooltip_box.h"
#include "pets/pet_info_tooltip.h"
#include "shop/in_game_shop.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/doppel_ganger_frame.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/hot_key_window.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/events/zedivez2nd_enter_npc.h"
#include "ui/windows/events/zoz_avuz.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/personal_shop_prices.h"
#include "app/reconnect_manager.h"
#include "data/hero_attributes.h"
#include "net/game_session.h"
#include "receive/receive_handlers.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_requests.h"
#include "net/keep_alive.h"
#include "app/settings.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/new_ui_windows.h"

// The Doppelganger frame's windows stand beside the world behaviours, not above them, so the program
// asks the window system for it.
bool IsDoppelGangerEventRunning() {
    // The cast gives null both when window 68 does not exist and when it is of another type;
    // either way the answer is false.
    auto* frame = dynamic_cast<CNewUIDoppelGangerFrame*>(CNewUISystem::GetInstance()->GetNewUIWindow(68));
    return frame && frame->IsEventRunning();
}

// A portal's name: bold, light on dark red, centred on the point. The text renderer stands beside the
// world modules, not above them, so the program prints it.
void PrintPortalLabel(int x, int y, const char* text) {
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    // The font and both colours are set on the shared renderer and not put back, so whoever prints
    // next has to choose its own.
    renderer->SetFont(g_hFontBold);
    renderer->SetTextColorRGBA(255, 230, 200, 255);
    renderer->SetBgColorRGBA(100, 0, 0, 255);
    renderer->RenderText(x, y, text, 0, 0, 8, nullptr);
}

// The hunting log window must already exist, as its pointer is used directly.
void MoveHuntingLogAside(int x, int y) { GetNewUIHuntingLog()->MoveAside(x, y); }

// Ends the conversation as a whole: -1 leaves no NPC talked to or selected, and the answer state
// and altar key go back to 0 so that the next talk does not start with the old ones.
void ForgetZozAvuzTalk() {
    g_TalkNpc = g_SelectedNpc = -1;
    g_ZozAvuzAnswerState = 0;
    g_ZozAvuzAltarKey = 0;
}

void MarkZozAvuzBattleClock() {
    // Does nothing while the window has not been created.
    if (CNewUIZozAvuz* window = GetNewUIZozAvuz()) window->MarkTime();
}

namespace {
// Null when the window system is not there, when window 29 is missing or when it is of another
// type. The three functions below all come through here and treat null as nothing to do.
CNewUIZedivez2ndEnterNpc* ZedivezEntryWindow() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<CNewUIZedivez2ndEnterNpc*>(ui->GetNewUIWindow(29)) : nullptr;
}
}  // namespace

void LinkZedivezEntranceDevice(OBJECT* device) {
    if (CNewUIZedivez2ndEnterNpc* window = ZedivezEntryWindow()) {
        window->SetNpcObject(device);
        // A gesture still pending belongs to the device linked before, so it is dropped along with
        // the change.
        window->SetGesturePending(0);
    }
}

// The window's own sent flag is the guard: repeated calls send nothing more until
// EndZedivezEntranceRun clears it.
void SendZedivezEnterRequestOnce() {
    CNewUIZedivez2ndEnterNpc* window = ZedivezEntryWindow();
    if (window && !window->IsRequestSent()) window->SendEnterRequest();
}

// Clears both flags, which lets the next run ask again; the linked device stays as it is.
void EndZedivezEntranceRun() {
    if (CNewUIZedivez2ndEnterNpc* window = ZedivezEntryWindow()) {
        window->SetGesturePending(0);
        window->SetRequestSent(0);
    }
}

// Registers nothing by itself but calls each module's registration in turn. A further module with
// hooks needs its call added here, before anything uses those hooks.
void RegisterSubsystemHooks() {
    RegisterReceiveHandlers();
    RegisterNewUIWindows();
    RegisterHelperWindows();
    RegisterInGameShopWindow();
}
