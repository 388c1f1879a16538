// The program as the world behaviours' upward calls meet it in a test program that does not link it.
#pragma once

namespace fakes {

// What IsDoppelGangerEventRunning answers (false before each test).
extern bool g_bDoppelGangerEventRunning;

}  // namespace fakes
