// What the helper's fakes answer the hero code.
#pragma once

namespace fakes {
// IsHelperAttackBlocked's answer (true: the helper does not drive the hero).
extern bool g_bHelperAttackBlocked;
}  // namespace fakes
