// The world modules as the world code's upward calls meet them in a program that does not link them.
#pragma once

namespace fakes {

// What the calls answer (reset before each test): the siege, the object chains' "handled", the
// occupation of world 34, the water surface and its height, the boid slot taken.
extern bool g_bCastleSiegeInProgress;
extern bool g_bWorldChainHandles;
extern int g_iOccupationState;
extern bool g_bWaterSurface;
extern float g_fWaterHeight;
extern int g_iBoidTaken;

}  // namespace fakes
