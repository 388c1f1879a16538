// What the hero statistics handlers share: the master mode, the log lines and the level-up ribbons.
#pragma once
#include <cstdint>

// A hero of a third class at level 400: kills feed the master level.
bool IsHeroMasterMode();
// The text of the index filled with the number, as a line of kind 3 in the system log window.
void AddSystemLogNumber(int textIndex, int64_t value);
// The twenty ribbons of a master level-up around the hero.
void SpawnMasterLevelRibbons();
