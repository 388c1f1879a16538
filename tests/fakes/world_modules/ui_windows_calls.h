// The world modules as the windows' upward calls meet them in a program that does not link them.
#pragma once

namespace fakes {

// What the calls answer (reset before each test): whether the ZozAvuz battle runs.
extern bool g_bZozAvuzWarState;

}  // namespace fakes
