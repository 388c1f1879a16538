// The flashing ribbons (type 32236): strokes that fall and strike the ground, a band on a target, bouncing sparks.
#pragma once
#include "effects/ribbons/ribbon_update.h"

void CreateFlashingRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateFlashingRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
