// The cases of the class 0/3/5 skill use that have no block in its entry.
#include "hero/class035_skill_cases.h"

// STAND-IN (class 0/3/5 skill cases): the skill has passed its gates and its cool-down has started, but
// no case acts yet.
void UseClass035SkillCase(CHARACTER*, int, float, bool) {}
