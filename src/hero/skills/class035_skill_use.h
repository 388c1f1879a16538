// The skill use of class codes 0, 3 and 5: the costs of every skill (with those of the charge of skill
// 40), the target point, then the case of the skill.
#pragma once

struct CHARACTER;

void UseClass035Skill(CHARACTER* hero, int skill, float range);
