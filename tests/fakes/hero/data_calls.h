// Hero control as the data code's upward calls meet it in a program that does not link it.
#pragma once

namespace fakes {

// What CanAttackCharacter answers (false before each test).
extern bool g_bMayAttack;

}  // namespace fakes
