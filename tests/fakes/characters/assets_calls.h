// The character code as the asset loaders' upward calls meet it in a program that does not link it.
#pragma once

namespace fakes {

// What CreateClothGrid answers (false, no cloth, before each test).
extern bool g_bClothGridMade;

}  // namespace fakes
