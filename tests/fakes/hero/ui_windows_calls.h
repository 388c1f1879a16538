// The hero's code as the windows' upward calls meet it in a program that does not link it.
#pragma once
#include <cstdint>

namespace fakes {

// What GetSelectedItem answers (-1, nothing under the cursor, before each test).
extern int32_t g_iSelectedItem;

}  // namespace fakes
