// Alt with a digit sends its chat macro, a fixed button swallows its click while a classic box holds the
// input, the event panel's close button and the guild-war rings.
#include "hero/hero_shortcuts.h"

#include <cmath>

#include "assets/macro_file.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/mouse_state.h"
#include "data/event_records.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/ribbons/ribbon_pool.h"
#include "hero/chat/chat_send.h"
#include "receive/hero_handlers.h"
#include "receive/upcalls.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/login/ui_manager.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/siege/siege_battle_skill.h"
#include "world_behaviours/direction.h"
#include "world_modules/castle_siege_state.h"

int g_GuildWarRingRequest = 0;

namespace {

constexpr int kDigitZero = 0x30;

void SendMacros() {
    if (g_ChatBlockTime != 0 || CMapManager::IsChaosCastle(g_MapManager.WorldActive)) return;
    if (!IsKeyHeld(platform::VK_MENU)) return;
    // Alt+1 .. Alt+9 are macros 0 .. 8, Alt+0 is the last one.
    for (int k = 1; k <= 9; ++k)
        if (IsKeyHeld(kDigitZero + k)) SendChatText(g_MacroText[k - 1]);
    if (IsKeyHeld(kDigitZero)) SendChatText(g_MacroText[MACRO_COUNT - 1]);
}

}  // namespace

void HandleHeroShortcuts() {
    if (CDirection::GetInstance()->IsCameraDirected()) return;
    if (IsCastleSiegeInProgress() && g_HeroAttributes && g_HeroAttributes->skillCount != 0) UpdateBattleSkillShiftKey();
    SendMacros();
    if (g_pHero && !g_pHero->Dying) GetNewUIMainFrameWindow()->UseItemHotKeyByMouse();
    if (!CUIManager::IsInputBlocked()) return;
    const bool onButton = g_iMouseX >= 434 && g_iMouseX <= 453 && g_iMouseY >= 415 && g_iMouseY <= 443;
    if (g_bMouseLeftPressed && onButton) {
        g_bMouseLeftPressed = false;
        g_iHeroClickRepeat = 0;
        // Hero control takes no click in this tick and the next five.
        g_iHeroClickDelay = 6;
        PlaySoundEffect(25, nullptr, 0);
    }
}

void UpdateEventPanelInput() {
    // 70 x 20, centred across the screen, its top 50 below the middle.
    constexpr int kLeft = (640 - 70) / 2, kTop = (480 - 20) / 2 + 50;
    const bool onClose = g_iMouseX >= kLeft && g_iMouseX <= kLeft + 70 && g_iMouseY >= kTop && g_iMouseY <= kTop + 20;
    if (g_bMouseLeftPressed && onClose) {
        ClearEventResult(&g_EventResult);
        g_iEventTimerSeconds = 0;
    }
    if (g_GuildWarRingRequest == 0) return;
    for (int i = 0; i < MAX_CHARACTERS; ++i) SpawnGuildWarRings(&g_Characters[i]);
    g_GuildWarRingRequest = 0;
}

void RequestGuildWarRings(int mark) { g_GuildWarRingRequest = mark; }

void SpawnGuildWarRings(CHARACTER* c) {
    if (!c || !c->Object.Live) return;
    if (g_GuildWarRingRequest != 1 && g_GuildWarRingRequest != 2) return;
    if (c->GuildWarState != g_GuildWarRingRequest) return;
    // 36 trails ten degrees apart on a circle of one tile.
    constexpr int kRingTrails = 36;
    constexpr float kRadius = 100.0f;
    const float* at = c->Object.Position;
    const float angle[3] = {-10.0f, 0.0f, 45.0f};
    for (int i = 0; i < kRingTrails; ++i) {
        const float a = static_cast<float>(i) * 0.17453292f;
        const float point[3] = {at[0] + std::cos(a) * kRadius, at[1] + std::sin(a) * kRadius, at[2]};
        SpawnRibbon(32131, point, point, angle, 22, &c->Object, 35.0f, -1, 0, 0, -1, nullptr, -1);
    }
}
