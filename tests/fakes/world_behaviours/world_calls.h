// The world behaviours as the world code's upward calls meet them in a program that does not link them.
#pragma once

namespace fakes {

// What the calls answer (reset before each test): world 39's early state and the camera tour's pitch.
extern bool g_bZedivezEarlyState;
extern float g_fCameraTourPitch;

}  // namespace fakes
