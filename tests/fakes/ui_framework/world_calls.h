// The window system as the world code's upward calls meet it in a program that does not link it.
#pragma once

namespace fakes {

// What GetFreeScreenWidth answers (the whole 640 before each test).
extern int g_iFreeScreenWidth;

}  // namespace fakes
