// The small particles laid on the ground: blood stains, their pool, creator, update and drawing.
#pragma once
#include "effects/particles/particle_pool.h"

constexpr int MAX_SMALL_PARTICLES = 100;
extern Particle g_SmallParticles[MAX_SMALL_PARTICLES];

// Takes the first free slot; with none free, frees the live slot with the least life left and drops this one.
void SpawnSmallParticle(int type, const float position[3], float angleZ, const float light[3], float scale);
void UpdateSmallParticles();
// Draws the small particles on the ground; the terrain renderer calls it.
void RenderSmallParticles();
// Frees every slot, so the stains of a world left behind are not drawn in the next one.
void ClearSmallParticles();
