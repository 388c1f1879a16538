// The energy joint ribbons (type 32224): homing bolts with a flash, shrinking orbits and glows on a target.
#pragma once
#include "effects/ribbons/ribbon_update.h"

void CreateEnergyJointRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateEnergyJointRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
