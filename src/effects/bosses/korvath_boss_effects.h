// The Korvath worlds' boss and water effects: the water spout, the homing skull, the pieces of the broken
// boss that fall into the water, the dragon heads and phoenixes of its skills and the vanishing figure.
#pragma once

// Gives those boss and water types their set-ups and per-tick steps.
void RegisterKorvathBossEffects();
