// The second effect group of a world with a water surface, drawn over the water under a fresh camera.
#pragma once

// Ribbons, the effect models with a blend mesh, swing trails, sprites, particles and damage numbers,
// the banded ones in band 2; the 3D camera of the given view is set up again before and after.
void RenderWaterSurfaceEffects(unsigned width, unsigned height);
