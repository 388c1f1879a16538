// The full-screen world layers, siege marks and battle result that the interface overlay pass asks
// of the per-world modules.
#pragma once

struct OBJECT;

// Raised by the ZozAvuz world-object pass in a frame that wants its fog; the overlay pass clears it.
extern bool g_bZozAvuzOverlayRequest;
// The Zedivez battle outcome on show: -1 none, 0 success, 1 failure; and the panel's fade.
extern int g_iZedivezResult;
extern float g_fZedivezResultAlpha;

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

namespace Zedivez3rdWorld {
// In world 39 while an outcome is set: its panel fades in, holds five seconds and is put away.
void RenderResult();
}  // namespace Zedivez3rdWorld

