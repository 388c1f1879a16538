// The event worlds' answers to the talk and the event boxes, and the Durizi Ridazi calls from below.
#include "world_modules/event_world_state.h"

#include "data/object_records.h"
#include "data/world_number.h"
#include "ui/framework/upcalls.h"
#include "world_behaviours/world_hooks.h"
#include "world_modules/world_modules.h"
#include "world_modules/zozavuz_event.h"


bool IsZozAvuzWorld() { return g_MapManager.WorldActive == 34; }
bool IsZedivez2ndWorld() { return g_MapManager.WorldActive == 38; }

namespace ZozAvuz34 {
bool IsWarState() {
    const int state = GetEventState();
    return state == 3 || state == 4;
}
bool IsAltarContracted(int altar) {
    return altar >= 0 && altar < ZOZAVUZ_ALTARS && (g_byZozAvuzAltar[altar] >> 4) == 1;
}
}  // namespace ZozAvuz34


void MarkCursedTempleTime() { CursedTemple::GetInstance()->MarkTime(); }
void SetCursedTemplePendingState(int state) { CursedTemple::GetInstance()->SetPendingState(state); }
