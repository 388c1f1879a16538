// The cases of the class 1/3/4 skill use, each run once the gates have let the skill through.
#pragma once

struct CHARACTER;

// Turn-and-strike from the hero's tile: 41, 330, 332, 481; 55, 490, 493; 56, 482; 236 and 237.
void StrikeFromHeroTile(CHARACTER* hero, int skill, float range);
// Skill 238: the strike with its effects around the hero, or a walk toward a target out of range.
void StrikeAround(CHARACTER* hero, float range);
// The point-aimed groups: 78, 518, 520; 62, 65, 512, 516; 42, 331, 333; 232, 337.
void StrikeAtPoint(CHARACTER* hero, int skill, float range);
// The self-cast skills on the hero's own key: 63; 64, 511, 515, 517; 75; 48, 356, 360, 363.
void UseOnHeroSelf(CHARACTER* hero, int skill);
