// The monk class's punches, shockwave rings, sliding and spinning shockwaves, ground shockwaves, combo
// flashes, impact rains and the giant swing.
#pragma once

// Gives the monk strike types their set-ups and per-tick steps.
void RegisterMonkStrikes();
