// Skill range and line of sight between tiles, and the stop of a character's walk.
#pragma once

struct CHARACTER;

// The character's tile lies at most range tiles from (x, y); false without a character.
bool IsWithinRange(CHARACTER* character, int x, int y, float range);
// No tile on the line from (x1, y1) to (x2, y2), both ends included, is a wall; the ends are held to
// the grid. While a character of body model 793, 794, 796 or 797 is selected nothing blocks.
bool HasLineOfSight(int x1, int y1, int x2, int y2);
// Flag 1 clears the character's walking flag; anything else does nothing.
void CancelCharacterMove(CHARACTER* character, int flag);
