// The monk class's dragon kick and lava sweeps along the caster's limbs, and the dragon rising from a crack.
#pragma once

// Gives the dragon kick, lava and rising dragon types their set-ups and per-tick steps.
void RegisterMonkDragons();
