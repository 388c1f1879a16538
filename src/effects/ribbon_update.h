// The per-tick frame of one ribbon trail and the loop over the pool.
#pragma once
#include "effects/ribbon_pool.h"

// One logic tick of one live ribbon: speed step, tail, life; the fast types run until their life
// is a multiple of 12.
void UpdateRibbon(RibbonTrail* ribbon, int slotIndex);
// Every live slot in index order, once per logic tick.
void UpdateRibbons();
