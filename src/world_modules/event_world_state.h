// What the talk and the event boxes ask of the event worlds: which world the hero is in, the ZozAvuz
// altars and battle, and the siege guild of a character.
#pragma once
#include <cstdint>

#include "world_behaviours/zozavuz_event_state.h"

struct CHARACTER;


// The current world is 34, 38.
bool IsZozAvuzWorld();
// The current world is 35, the fortress below the altars.
bool IsZozAvuz35World();
bool IsZedivez2ndWorld();

namespace ZozAvuz34 {
// The battle runs (event state 3 or 4).
bool IsWarState();
// False outside altars 0 to 4.
bool IsAltarContracted(int altar);
}  // namespace ZozAvuz34

