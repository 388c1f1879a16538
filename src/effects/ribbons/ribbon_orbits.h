// The orbit ribbons (type 322) bound to a target, and the character bolts (type 390).
#pragma once
#include "effects/ribbons/ribbon_update.h"

// The mount that lifts an orbit of sub-type 4 into 9, and the three more that lift 10 into 11.
constexpr int ORBIT_HIGH_MOUNT = 7830;

void CreateOrbitRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateOrbitRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
void CreateCharacterBoltRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateCharacterBoltRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle,
                               const RibbonRunStart& start);
