// Skill range and line of sight between tiles, and the stop of a character's walk.
#pragma once

struct CHARACTER;
struct OBJECT;
struct ITEM;

// The character's tile lies at most range tiles from (x, y); false without a character.
bool IsWithinRange(CHARACTER* character, int x, int y, float range);
// No tile on the line from (x1, y1) to (x2, y2), both ends included, is a wall; the ends are held to
// the grid. While a character of body model 793, 794, 796 or 797 is selected nothing blocks.
bool HasLineOfSight(int x1, int y1, int x2, int y2);
// Flag 1 clears the character's walking flag; anything else does nothing.
void CancelCharacterMove(CHARACTER* character, int flag);
// A hand skill on the selected character: the skill is queued by number on it, cast at once when its
// tile is in the skill's reach (1.8 for skills 19 to 23 in a Vivar Urazid world), else the hero walks to
// it with pending action 5 when a path exists and the helper is not driving. False when nothing
// happened (a null argument, no selection, no path).
bool UseSkillOnTarget(CHARACTER* hero, OBJECT* heroObject, const ITEM* handItem, int skill);
// A path toward (g_TargetX, g_TargetY) within range and, unless the helper drives, the walk with
// pending action 5 that casts the queued skill on arrival. False when no walk started (the path found
// stays in the hero's record).
bool WalkToCastQueuedSkill(CHARACTER* hero, OBJECT* heroObject, float range);
