// The per-tick skill dispatcher of the hero (least form).
#include "hero/skill_dispatch.h"

void UseHeroSkill(CHARACTER* /*hero*/) {}
