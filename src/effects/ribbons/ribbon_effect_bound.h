// The ribbons bound to effect models: pin lights, ghost trails, spirit trails and the bone riders.
#pragma once
#include "effects/ribbons/ribbon_update.h"

void CreateEffectBoundRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateEffectBoundRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
