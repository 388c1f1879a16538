// The energy ball that flies to its owner and bursts into lightning, and the flame ball that drops on the
// ground and leaves a burning crater (its flames also set a body on fire).
#pragma once

// Gives the energy and flame ball types their set-ups and per-tick steps.
void RegisterEnergyFlameBalls();
