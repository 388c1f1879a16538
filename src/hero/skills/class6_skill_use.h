// The skill use of class code 6, the dual-weapon class.
#pragma once

struct CHARACTER;

// After the costs the skill is queued by slot and, by its group, cast on the selected character (in
// range and sight, else the hero walks up), cast at once, or aimed at the target point (skill 76).
void UseClass6Skill(CHARACTER* hero, int skill, float range);
