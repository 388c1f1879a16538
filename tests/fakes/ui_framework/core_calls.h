// The key-state table as the core code's upward calls meet it in a program that does not link it.
#pragma once

namespace fakes {

// What IsKeyPressed and IsKeyUp answer per virtual key (all false before each test: no key pressed or up).
extern bool g_bKeyPressed[256];
extern bool g_bKeyUp[256];

}  // namespace fakes
