// What the hero-code fakes of the receive handlers' upward calls answer.
#pragma once

namespace fakes {
// The ground item GetPickupItemIndex answers; -1 after each reset.
void SetPickupItemIndex(int index);
}  // namespace fakes
