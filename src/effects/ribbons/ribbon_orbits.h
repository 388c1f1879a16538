// The orbit ribbons (type 322) bound to a target, and the character bolts (type 390).
#pragma once
#include "effects/ribbons/ribbon_update.h"

void CreateOrbitRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateOrbitRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
void CreateCharacterBoltRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateCharacterBoltRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle,
                               const RibbonRunStart& start);
