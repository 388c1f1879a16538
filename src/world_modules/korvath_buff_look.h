// The Korvath monsters' look that follows their buffs 2 and 4.
#pragma once

struct OBJECT;

namespace KorvathWorld {
// A monster (not the player model) loses buff 4, or else buff 2, from its set as its look changes back.
// STAND-IN (world_modules): the set is changed; the look itself waits for the Korvath monsters.
void UpdateMonsterBuffLook(OBJECT* object);
}  // namespace KorvathWorld
