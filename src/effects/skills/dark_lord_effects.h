// The dark lord's skill effects: riding spears, force waves, homing spears, bursting ground stones.
#pragma once

// Gives the dark-lord skill types their set-ups and per-tick steps.
void RegisterDarkLordEffects();
