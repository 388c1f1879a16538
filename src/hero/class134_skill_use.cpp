// The skill use of class codes 1, 3 and 4 (least form).
#include "hero/class134_skill_use.h"

// STAND-IN (hero skill use, second part): no skill of these classes is used yet.
bool UseClass134Skill(CHARACTER*, int, float) { return false; }
