// The thunder joint ribbons (type 32134): lightning walked afresh toward its aim every tick.
#pragma once
#include "effects/ribbons/ribbon_update.h"

// The only width whose bolts spark, smoke and throw side bolts where they arrive.
constexpr float THUNDER_SPARK_WIDTH = 50.0f;

// How one walk looks where it differs between the bolt families.
struct BoltWalkLook {
    bool SideBolts;    // arriving bolts may throw a side bolt
    float Flash[3];    // ground flash colour, times the flicker
    bool FlashLight;   // the flash takes the ribbon's light instead
};

void CreateThunderJointRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool UpdateThunderJointRibbon(RibbonTrail* ribbon, int slotIndex, const mat34_t angle, const RibbonRunStart& start);
// The walk of an aim-seeking bolt (the plain thunder rules of the sub-type `rule`), one segment a step.
void WalkBolt(RibbonTrail& r, int rule, const BoltWalkLook& look);
