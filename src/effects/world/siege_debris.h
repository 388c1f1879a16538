// Pieces of broken walls, gates and shells, the siege aurora and gate plane, and the crystal rain.
#pragma once

// Gives the broken-piece, siege-decoration and crystal types their set-ups and per-tick steps.
void RegisterSiegeDebris();
