// The full-screen world layers, siege marks and battle result that the interface overlay pass asks
// of the per-world modules.
#pragma once

// Raised by the ZozAvuz world-object pass in a frame that wants its fog; the overlay pass clears it.
extern bool g_bZozAvuzOverlayRequest;
// The Zedivez battle outcome on show: -1 none, 0 success, 1 failure; and the panel's fade.
extern int g_iZedivezResult;
extern float g_fZedivezResultAlpha;

// The frame time in whole milliseconds modulo 100000, which the layers' offsets scroll with.
float ScreenLayerTime();
// One layer over the 640 x 435 world part of the screen, its texture window at (u, v) of that extent.
void RenderScreenLayer(int texture, float u, float v, float uWidth, float vHeight);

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

namespace Zedivez3rdWorld {
// In world 39 while an outcome is set: its panel fades in, holds five seconds and is put away.
void RenderResult();
}  // namespace Zedivez3rdWorld

// The behaviour object of the Rezedaz worlds, as far as the overlay pass needs it.
class CGM_Rezedaz {
public:
    virtual ~CGM_Rezedaz() = default;
    void DrawScreenWeather();  // its fog, in whatever world it is asked
};

// The Rezedaz object registered for a world (57 and 58), null for any other world.
CGM_Rezedaz* GetRezedazMapObject(int world);
