// The flare ribbons that follow a computed curve: helices, homing swirls, orbit, band, burst, arc and ring.
#pragma once
#include "effects/ribbons/ribbon_update.h"

// The sound a homing swirl makes once, 30 ticks before it lands.
constexpr int FLARE_SWIRL_SOUND = 66;

// The creation values of a curve sub-type of 32131 or 32229; false for a sub-type that is not one.
bool CreateFlareCurve(RibbonTrail& r, const RibbonSpawnArgs& args);
// Its per-tick rule; false for a sub-type that is not one. endedEarly: the group's common end is skipped.
bool UpdateFlareCurve(RibbonTrail& r, int slotIndex, bool& endedEarly);
