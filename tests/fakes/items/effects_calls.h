// The item rules as the effect code's upward calls meet them in a program that does not link them.
#pragma once

namespace fakes {

// The one world IsTeamBattleWorld answers true for (-1, none, before each test).
extern int g_iTeamBattleWorld;

}  // namespace fakes
