// The cases of the class 0/3/5 skill use that have no block in its entry: the charge, the tile and
// point requests, the default path and the chain after it.
#pragma once

struct CHARACTER;

// Runs the case of the skill after the entry's gates; targetPointFound is the entry's target-point
// answer.
void UseClass035SkillCase(CHARACTER* hero, int skill, float range, bool targetPointFound);
// The steps every skill without an ending case of its own takes: the queue, the walk toward an
// attackable target out of reach, the magic cast, the turn and the request blocks it routes to.
void UseClass035DefaultPath(CHARACTER* hero, int skill, float range, bool targetPointFound);
// What follows the cases: by the hero's class code, skill 6 and 15 or the class-5 skills.
void UseClass035SkillChain(CHARACTER* hero, int skill, float range, bool targetPointFound);
// Skills 8, 9, 385 and 487 at the hero's tile, after the turn to the target point, with a serial.
void RequestAtHeroTileAfterTurn(CHARACTER* hero, int skill);
// The point requests of skill 12, of 5, 378, 483 and of 38, 39, 387, 5445-5449.
void RequestAtTargetPoint(CHARACTER* hero, int skill);
// The class-5 chain: the summons, the queue, then the casts and point requests of its skills.
void UseClass5SkillChain(CHARACTER* hero, int skill, float range, bool targetPointFound);
