// The hero's code as the windows' upward calls meet it in a program that does not link it.
#pragma once
#include <cstdint>

struct CHARACTER;

namespace fakes {

// What GetSelectedItem answers (-1, nothing under the cursor, before each test).
extern int32_t g_iSelectedItem;
// The hold-back of the use request as the hero's sender keeps it (0 before each test): a sent use sets
// it to 10, and a use while it is above 0 is not sent.
extern int32_t g_iPotionUseDelay;
// What GetSelectedNpc answers (-1 before each test).
extern int g_iSelectedNpc;
// What ExecuteChatCommand answers (false, the line goes on, before each test).
extern bool g_bChatCommandUsed;
// The duel state IsHeroInDuel and IsHeroDuelOpponent answer (no duel, no opponent, before each test).
extern bool g_bHeroInDuel;
extern const CHARACTER* g_pDuelOpponent;
// What IsWithinHeroTargetTile answers (true before each test); each call is recorded with its range.
extern bool g_bWithinRange;

}  // namespace fakes
