// The dev server's player killers: a hero who kills another player outside a duel or a war rises a PK
// level, and falls back a step after a while without another kill.
#pragma once
#include <cstdint>

// The level of a first kill, and the highest one (from which the client draws its killer dark).
constexpr int DEV_PK_MURDERER = 5, DEV_PK_MOST = 6;
// Where a fall from the first kill's level ends: the clean record again.
constexpr int DEV_PK_CLEAN = 4;
// How long a level lasts without another kill before it falls a step.
constexpr uint32_t DEV_PK_FALL_MS = 120000;

// The hero of the slot leaves the world: its level lapses.
void ForgetDevPkLevel(int slot);
// The PK level of the hero of the slot, 0 for none.
int DevPkLevel(int slot);
// A blow of the hero of the slot at the character of the key, outside a duel or a war: false when that
// is no player (the blow is for a monster); otherwise true, the blow taken where both stand outside the
// safe zone, and a kill raises the striker's level, told to it and those who see it.
bool DevPlayerAssault(int slot, uint16_t key);
// Levels whose time has come fall a step.
void TickDevPkLevels(uint32_t nowMs);
