// Monster attacks and event effects of the later worlds: the hopping spirit and its homing orbs, blue
// fire, the blossom glow of an event item, mist, a magic spray and the PK world's fading marks.
#pragma once

// Gives these types their set-ups and per-tick steps.
void RegisterLaterWorldAttacks();
