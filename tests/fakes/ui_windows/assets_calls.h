// The game-scene windows as the asset loaders' upward calls meet them in a program that does not link them.
#pragma once
#include "assets/option_save.h"

namespace fakes {

// What ReadOptionSettings fills in (all zero before each test).
extern OptionSettings g_OptionSettings;

}  // namespace fakes
