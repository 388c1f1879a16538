// The skill bands (type 32230): straight and curling bands that grow forward and fire rings around a bone.
#pragma once
#include "effects/ribbons/ribbon_update.h"

void CreateNSkillRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateNSkillRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
