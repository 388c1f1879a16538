// The chain after the class 0/3/5 cases: class code 0 goes on to skills 6 and 15, the others to the
// class-5 skills.
#include "hero/class035_skill_cases.h"

// STAND-IN (class 0/3/5 skill chain): skills 6 and 15 and the class-5 chain do nothing yet.
void UseClass035SkillChain(CHARACTER*, int, float, bool) {}
