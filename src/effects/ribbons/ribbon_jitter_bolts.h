// The jittering bolts (types 32019 and 32138), the spark streaks (32222) and the creature tail (32256).
#pragma once
#include "effects/ribbons/ribbon_update.h"

// The bolt's step length and the most steps it takes in one tick.
constexpr float JITTER_BOLT_STEP = 40.0f;

void CreateJitterBoltRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateJitterBoltRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
void CreateSparkStreakRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateSparkStreakRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
void CreateCreatureTailRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateCreatureTailRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
