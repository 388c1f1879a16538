// The key-state table as the classic controls' upward calls meet it in a program that does not link it.
#pragma once

namespace fakes {

// What IsKeyReleased and IsKeyHeld answer per virtual key (all false before each test); IsKeyPressed
// answers from the core fake's table.
extern bool g_bKeyReleased[256];
extern bool g_bKeyHeld[256];

}  // namespace fakes
