// The flare ribbons (types 32131 and 32229): spirals, columns and sparks bound to a target, and the curves.
#pragma once
#include "effects/ribbons/ribbon_update.h"

void CreateFlareRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateFlareRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
