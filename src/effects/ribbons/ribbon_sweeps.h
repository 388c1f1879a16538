// The sweep and surge ribbons (type 32215): weapon sweeps that hit along their arc, surges and a riding band.
#pragma once
#include "effects/ribbons/ribbon_update.h"

// The arc's radius around its pivot and the step between its segments, in degrees.
constexpr float SWEEP_RADIUS = 145.0f;
constexpr float SWEEP_STEP = 11.0f;

void CreateSweepRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateSweepRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
