// The skill use of class code 2.
#pragma once

struct CHARACTER;

// A class-2 skill after its costs: on the hero itself, on the selected player, a bow shot at the
// selected target or the ground, or a walk up to the target first.
void UseClass2Skill(CHARACTER* hero, int skill, float range);
