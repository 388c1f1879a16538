// Area spells and their circles: the summoning circle, the weapon whirl, meteors, the inferno, the wave
// of force, the blizzard and the protective shell.
#pragma once

// Gives the circle, whirl, meteor, inferno, wave, blizzard and shell types their set-ups and per-tick steps.
void RegisterSpellEffects();
