// The cases of the class 0/3/5 skill use that have no block in its entry: the charge, the party and
// self skills, the tile requests and the default path.
#pragma once

struct CHARACTER;

// Runs the case of the skill after the entry's gates; targetPointFound is the entry's target-point
// answer.
void UseClass035SkillCase(CHARACTER* hero, int skill, float range, bool targetPointFound);
