// The skill use of class codes 1, 3 and 4.
#pragma once

struct CHARACTER;

// Uses the skill within the range; true when it was used.
bool UseClass134Skill(CHARACTER* hero, int skill, float range);
