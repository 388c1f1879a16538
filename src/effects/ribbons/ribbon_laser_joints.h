// The laser joint ribbons (type 32223): trails anchored to a skeleton, homing bolts and two missiles.
#pragma once
#include "effects/ribbons/ribbon_update.h"

// A trail anchored this long lasts until its target dies or it is removed.
constexpr int LASER_LASTING_LIFE = 999999999;

void CreateLaserJointRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateLaserJointRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
