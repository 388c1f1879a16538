// What the command window asks of hero control and the duel state.
#include "hero/hero_control.h"
#include "ui/windows/upcalls.h"
#include "world_behaviours/duel_manager.h"

void SetHeroFollowTarget(int index) { g_FollowTarget = index; }

bool IsHeroInDuel() { return g_DuelMgr.IsDuelEnabled(); }

bool IsHeroDuelOpponent(const CHARACTER* character) { return g_DuelMgr.IsDuelPlayer(character, 1, 1); }
