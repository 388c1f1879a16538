// The full-screen world layers, siege marks and battle result that the interface overlay pass asks
// of the per-world modules.
#pragma once

#include "world_modules/zedivez_tower_state.h"  // the Zedivez tower's outcome panel

// Raised by the ZozAvuz world-object pass in a frame that wants its fog; the overlay pass clears it.
extern bool g_bZozAvuzOverlayRequest;

// Two full-screen layers over the world part of the screen, scrolling with the frame time.
namespace ZozAvuz34 {
void DrawScreenWeather();  // unconditional: the caller asks only when the request is raised
}  // namespace ZozAvuz34

namespace GMSwampOfQuiet {
void DrawScreenWeather();  // world 56 only
}  // namespace GMSwampOfQuiet

namespace CastleSiegeWorld {
void DrawScreenWeather();  // world 30 while the siege runs
// The gauges queued over characters (least form: nothing queues one yet, so nothing is drawn).
void RenderMarks();
}  // namespace CastleSiegeWorld
