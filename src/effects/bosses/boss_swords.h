// The world-72 boss's five swords, its flaming strike and the world-69 boomerang.
#pragma once

// Gives the sword, strike and boomerang types their set-ups and per-tick steps.
void RegisterBossSwords();
