// Skill 76 of the class 1/3/4 and 0/3/5 skill use: the targeted cast in reach and the approach beyond.
#pragma once

struct CHARACTER;

// In reach with a queued target: the turn, the target named in the hero and in the request (with a new
// serial), the weapon action. Beyond reach with a target: a path at 1.2 x the reach and the walking
// flag, nothing queued. Without a target the skill does nothing (beyond reach the repetition ends).
void UseSkill76(CHARACTER* hero, float range);
