// Afterimages, ghosts, auras and the guild mark on the armour (least form).
#include "characters/afterimage_effects.h"

void RenewAuraEffect(CHARACTER*) {}

void RenderGuildMarkQuad(OBJECT*, int, const float*) {}
