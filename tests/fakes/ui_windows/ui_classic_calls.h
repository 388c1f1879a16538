// The windows as the classic interface's upward calls meet them in a program that does not link them.
#pragma once

namespace fakes {

// What IsSlideHelpOptionOn answers (true before each test, as the option window starts).
extern bool g_bSlideHelpOptionOn;

}  // namespace fakes
