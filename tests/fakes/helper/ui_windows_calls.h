// The helper as the windows' upward calls meet it in a program that does not link it.
#pragma once

namespace fakes {

// What IsHelperRunning answers (false before each test).
extern bool g_bHelperRunning;

}  // namespace fakes
