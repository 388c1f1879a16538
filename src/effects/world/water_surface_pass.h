// The second effect group of a world with a water surface, drawn over the water under a fresh camera.
#pragma once

// The 3D camera of the given view set up again; the water surface (drawSurface); then ribbons, the
// effect models with a blend mesh, swing trails, sprites, the world's open-air particles when asked,
// particles and damage numbers, the banded ones in band 2; and the camera set up again.
void RenderWaterSurfaceEffects(unsigned width, unsigned height, void (*drawSurface)(), bool ambientParticles);
