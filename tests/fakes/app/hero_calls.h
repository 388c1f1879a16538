// The program as the hero code's upward calls meet it in a program that does not link it.
#pragma once

namespace fakes {

// What IsHealthBarShown answers (true, the setting's default, before each test).
extern bool g_bHealthBarShown;

}  // namespace fakes
