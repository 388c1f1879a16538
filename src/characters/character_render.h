// Drawing one character for the frame: shadow, body or worn parts, guild mark, cape, the weapons in
// its hands, the light it is drawn in, and its pet.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// The cape a side of a battle-soccer war, of a guild match or of a duel wears: cape set and its colour
// given for such a side, both left alone for anyone else.
void ApplyTeamCapes(CHARACTER* character, bool& cape, float colour[3]);

// Highlight: the character is the one under the cursor; passed on as the outline argument.
void RenderCharacter(CHARACTER* character, OBJECT* object, bool highlight);
