// Magic circles on the ground, spinning discs, whirlwinds, the beam and the protection shell.
#pragma once

// Gives the circle, disc, storm, beam and shell types their set-ups and per-tick steps.
void RegisterMagicCircles();
