// The full-screen world layers, siege marks and battle result that the interface overlay pass asks
// of the per-world modules.
#pragma once

#include "world_modules/zedivez_tower_state.h"  // the Zedivez tower's outcome panel

struct OBJECT;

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
// A siege object (model 696) below level 5 queues its level gauge, every tick.
void QueueLevelGauge(OBJECT* object);
// The level gauges queued over the siege objects since the last frame, drawn in order; the queue is
// then empty.
void RenderLevelGauges();
}  // namespace CastleSiegeWorld
