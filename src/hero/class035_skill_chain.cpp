// The chain after the class 0/3/5 cases: class code 0 goes on to skills 6 and 15, the others to the
// class-5 skills.
#include "hero/class035_skill_cases.h"

#include "data/object_records.h"

namespace {

// STAND-IN (class 0/3/5 skill chain): skills 6 and 15 of class code 0 do nothing yet.
void UseClass0Skill(CHARACTER*, int) {}

}  // namespace

void UseClass035SkillChain(CHARACTER* hero, int skill, float range, bool targetPointFound) {
    if ((hero->Class & 7) != 0 || !targetPointFound) {
        UseClass5SkillChain(hero, skill, range, targetPointFound);
        return;
    }
    UseClass0Skill(hero, skill);
}
