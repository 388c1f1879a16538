// The per-tick frame of one ribbon trail and the loop over the pool.
#pragma once
#include "core/math_3d.h"
#include "effects/ribbons/ribbon_pool.h"

// Where a run started: the head's offset from the target point and its distance, taken before the
// run moves the ribbon or its type refreshes the target point.
struct RibbonRunStart {
    float OffsetX, OffsetY;
    float Distance;
};
// One run of a ribbon type's own behaviour, with the angle matrix the run's tail is laid with; false
// when it ended the run itself (no tail, no life count-down, no repeat).
using RibbonBehaviour = bool (*)(RibbonTrail* ribbon, int slotIndex, const mat34_t angle,
                                 const RibbonRunStart& start);
// Gives a type its behaviour; false (nothing kept) for a type the frame does not dispatch: 32002, 322,
// 390, 32275 and the tables 32019..32256 and 32284..32490 (32284 runs the behaviour of 32220).
bool RegisterRibbonBehaviour(int type, RibbonBehaviour behaviour);
// Forgets every behaviour (tests).
void ClearRibbonBehaviours();

// One logic tick of one live ribbon: speed step, its type's behaviour, tail, life; the fast types
// run until their life is a multiple of 12.
void UpdateRibbon(RibbonTrail* ribbon, int slotIndex);
// Every live slot in index order, once per logic tick.
void UpdateRibbons();
