// The thunder-bolt ribbons (type 32135): a whole jagged bolt rebuilt every tick between two points.
#pragma once
#include "effects/ribbons/ribbon_update.h"

void CreateThunderBoltRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateThunderBoltRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
