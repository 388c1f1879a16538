// The spirit joint ribbons (types 32220 and 32284): homing spirits, sparks, flames, columns and whirls.
#pragma once
#include "effects/ribbons/ribbon_update.h"

// The range of the area attack a wide homing spirit asks for around itself.
constexpr float SPIRIT_STRIKE_RANGE = 150.0f;
// The width that makes a homing spirit strike (no other width does).
constexpr float SPIRIT_STRIKE_WIDTH = 80.0f;

void CreateSpiritJointRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateSpiritJointRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
