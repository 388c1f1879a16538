// Drawing the ribbon trails: textured quads between neighbouring tail crosses, with per-type colours.
#pragma once
#include <cstdint>

// Band 0 draws every ribbon, band 1 those not of render band 2, band 2 those not of render band 1.
void RenderRibbons(uint8_t band);
