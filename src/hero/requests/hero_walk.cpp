// The hero's tile reports, walk starts and gestures.
#include "hero/requests/hero_walk.h"

#include <cstring>

#include "characters/character_actions.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "hero/requests/hero_requests.h"
#include "receive/event_handlers.h"
#include "receive/upcalls.h"
#include "ui/framework/new_ui_system.h"

// -1 never matches a tile, so the first report after a join always goes out.
int32_t g_LastSentTileX = -1;
int32_t g_LastSentTileY = -1;

bool IsIdleAction(int action) {
    return (action >= 1 && action <= 14) || action == 142 || action == 261 || action == 283;
}

void SendHeroPosition() {
    if (g_iSceneState != 5 || !g_pHero) return;
    // Only the tile is compared, so a hero that turns on the spot sends nothing.
    if (g_pHero->PositionX == g_LastSentTileX && g_pHero->PositionY == g_LastSentTileY) return;
    g_LastSentTileX = g_pHero->PositionX;
    g_LastSentTileY = g_pHero->PositionY;
    SendRequestPosition(g_LastSentTileX, g_LastSentTileY, GetDirectionCode(g_pHero->Object.Angle[2]));
}

void ResetHeroPositionReport() {
    g_LastSentTileX = -1;
    g_LastSentTileY = -1;
}

void BeginHeroWalk(CHARACTER* walker, OBJECT* walkerObject) {
    if (!walker) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // This return and the buff one below come before any change, so Moving, the click delay and
    // the open windows stay as they were.
    if (ui && ui->IsMixOrZedivezEntryOpen()) return;
    if (walkerObject && (walkerObject->Buffs.IsBuffed(57) || walkerObject->Buffs.IsBuffed(65))) return;
    const int n = walker->Path.StepCount;
    // Longer paths hold clicks back longer: 2 steps give 0, 3 give 5, 4 give 16 and 10 give 34.
    g_iHeroClickDelay = n <= 2 ? 0 : n == 3 ? 5 : 3 * n + 4;
    walker->Moving = 1;
    if (ui) ui->CloseInteractionWindows();
    if (g_iEventNpcWindowKind != 0) {
        SendRequestCloseEventWindow();
        g_iEventNpcWindowKind = 0;
        // Replaces the delay worked out from the path, so this block has to come after it.
        // Clearing the held button keeps the same press from counting as held any longer.
        g_iHeroClickDelay = 6;
        g_bMouseLeftHeld = false;
    }
}

void SendHeroAction(CHARACTER* character, OBJECT* object, int action, int actionCode) {
    if (!character || !object || !g_pHero || !IsIdleAction(object->CurrentAction)) return;
    const int classCode = character->Class & 7;
    int played = action;
    // Classes 2 and 5 play the action one number higher, except that 217 to 228 are played as
    // given: 230 becomes 231, 220 stays 220.
    if ((classCode == 2 || classCode == 5) && (action < 217 || action > 228)) played = action + 1;
    SetAction(object, played, true);
    SendRequestAction(GetDirectionCode(g_pHero->Object.Angle[2]), static_cast<uint8_t>(actionCode));
}

void SetCharacterTile(CHARACTER* character, int x, int y, const float position[3]) {
    if (!character || !position) return;
    // The tile is kept in bytes, so only 0..255 survives. The world position is copied as given
    // and not derived from the tile; the caller must pass a matching pair.
    character->PositionX = static_cast<uint8_t>(x);
    character->PositionY = static_cast<uint8_t>(y);
    std::memcpy(character->Object.Position, position, sizeof(float) * 3);
}
