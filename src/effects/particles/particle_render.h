// Drawing the general particle pool as camera-facing quads.
#pragma once
#include <cstdint>

// band 1: heights up to 350; band 2: above 300; any other value: every live particle.
void RenderParticles(uint8_t band);
