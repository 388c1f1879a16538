// Holiday figures that burst out, tumble and bounce, the harvest moon and the Halloween candy scatter.
#pragma once

// Gives the types 201-215 and 249-255 their set-ups and per-tick steps.
void RegisterFestivalEffects();
