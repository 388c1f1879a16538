// The casts of the queued skill (least form).
#include "hero/skill_casts.h"

// STAND-IN (skill execution): the casts with their animations, effects and requests come with the
// skill execution; until then a cast on arrival does nothing.
void CastTargetSkill(CHARACTER*, OBJECT*) {}
void CastMagicSkill(CHARACTER*, OBJECT*) {}
void CastClass2Skill(CHARACTER*, OBJECT*) {}
void CastClass6Skill(CHARACTER*, OBJECT*) {}
