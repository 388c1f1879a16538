// The world modules as the world code's upward calls meet them in a program that does not link them.
#pragma once

namespace fakes {

// What IsCastleSiegeInProgress answers (false before each test).
extern bool g_bCastleSiegeInProgress;

}  // namespace fakes
