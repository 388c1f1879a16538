// The Korvath monsters' look that follows their buffs 2 and 4.
#pragma once

struct OBJECT;

namespace KorvathWorld {
// A monster (not the player model) loses buff 4, or else buff 2, and is marked to show the shield's end.
void UpdateMonsterBuffLook(OBJECT* object);
}  // namespace KorvathWorld
