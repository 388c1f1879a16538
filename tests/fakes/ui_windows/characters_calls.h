// The windows as the character code's upward calls meet them in a program that does not link them.
#pragma once

namespace fakes {

// The one master skill HasMasterSkill answers true for (0, none, before each test).
extern int g_iLearnedMasterSkill;

}  // namespace fakes
