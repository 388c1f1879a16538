// The per-world weather particles (least form: their pool).
#pragma once
#include "effects/particle_pool.h"

constexpr int MAX_AMBIENT_PARTICLES = 200;
extern Particle g_AmbientParticles[MAX_AMBIENT_PARTICLES];

// Stepped towards its target by the weather update; above 0 while the weather effect is on.
extern int g_iAmbientWeatherLevel;
