// Building a ribbon's tail: one segment cross pushed in front of the stored ones every tick.
#pragma once
#include "core/math_3d.h"
#include "effects/ribbons/ribbon_pool.h"

// Segment `index` becomes the cross around Position, oriented by the matrix; with `alongFlight`
// the second arm lies along the local y axis instead of z.
void SetRibbonSegment(RibbonTrail& ribbon, int index, const mat34_t matrix, bool alongFlight);
// One push (two with doubleStep, the first half-way to the previous cross).
void BuildRibbonTail(RibbonTrail* ribbon, const mat34_t matrix, bool doubleStep);
// One push with corners 2 and 3 on the local y axis when alongFlight is set.
void BuildRibbonTailWithAxis(RibbonTrail* ribbon, const mat34_t matrix, bool alongFlight);
