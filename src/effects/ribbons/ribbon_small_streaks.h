// Small streak ribbons: rising sparks (32049), model-bound trails (32101), flare bursts (32002) and piercing streaks (32275).
#pragma once
#include "effects/ribbons/ribbon_update.h"

// Gives four streak ribbon types a create function, which fills the record from the spawn
// arguments, and an update function, which moves or dims it and returns true to keep it; create
// must run first, because update relies on the values it leaves.
void CreateRisingSparkRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateRisingSparkRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
void CreateModelTrailRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateModelTrailRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
void CreateFlareBurstRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateFlareBurstRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
void CreatePiercingStreakRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdatePiercingStreakRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
