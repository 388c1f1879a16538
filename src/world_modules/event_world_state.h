// What the talk and the event boxes ask of the event worlds: which world the hero is in, the ZozAvuz
// altars and battle, and the siege guild of a character.
#pragma once
#include <cstdint>

struct CHARACTER;

constexpr int ZOZAVUZ_ALTARS = 5;
// One byte per altar, set by the ZozAvuz messages: high 4 bits 1 = contracted, low 4 bits the count of
// contracts left. Two each at start; a log-out keeps them.
extern uint8_t g_byZozAvuzAltar[ZOZAVUZ_ALTARS];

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

