// The lava ribbons (type 32238): trails put back every tick on a bone of their target's animated model.
#pragma once
#include "effects/ribbons/ribbon_update.h"

// The bones a set of seven lava ribbons traces: sub-types 0 to 6 the first, 7 to 13 the second.
constexpr int LAVA_FIRST_BONE = 36;
constexpr int LAVA_SECOND_BONE = 28;

void CreateLavaRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateLavaRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
