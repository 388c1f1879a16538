// The option window as the character code's part renderers meet it in a program that does not link it.
#pragma once

namespace fakes {

// What GetRenderLevel answers (4, the full effect quality, before each test).
extern int g_iRenderLevel;

}  // namespace fakes
