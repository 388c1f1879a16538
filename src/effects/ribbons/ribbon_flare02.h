// The Flare02 ribbons (type 32132): orbiting bands, homing flares, straight flyers and standing bands.
#pragma once
#include "effects/ribbons/ribbon_update.h"

void CreateFlare02Ribbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateFlare02Ribbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
