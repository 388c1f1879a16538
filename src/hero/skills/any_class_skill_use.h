// The use of the skills every class has (67 to 72).
#pragma once

struct CHARACTER;

// 67 at the target point, 68 to 72 on the character under the cursor or on the hero, each ending in
// the casting action that the mount gives. Nothing for a hero not drawn with the player body.
void UseAnyClassSkill(CHARACTER* hero, int skill, float range);
