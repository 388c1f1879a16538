// Falling ice and its shards, the pieces of broken gates and of the gargoyle statue, the statue's ruin
// and the arm a world object flings.
#pragma once

// Gives the ice stones, broken pieces, ruins and the flung arm their set-ups and per-tick steps.
void RegisterIceStonesAndStatues();
