// The earthquake blow: its swing, impact, cracks and chains, and the ground pieces it leaves.
#pragma once

// Gives the blow's driver, ground pieces, flash and tails their set-ups and per-tick steps.
void RegisterEarthquakeBlow();
