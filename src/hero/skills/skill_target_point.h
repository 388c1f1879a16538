// The point a skill aims at: the selected character, or the ground under the cursor.
#pragma once

struct CHARACTER;

// With a selected character: g_TargetX/Y become its tile and the hero's target position its
// position, true. Without one the ground under the cursor is picked: on a hit the target position is
// the point hit and g_TargetX/Y its tile, true; on a miss nothing changes, false.
bool GetSkillTargetPoint(CHARACTER* hero);
