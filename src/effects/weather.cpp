// The per-world weather particles (least form: their pool).
#include "effects/weather.h"

Particle g_AmbientParticles[MAX_AMBIENT_PARTICLES];

int g_iAmbientWeatherLevel = 0;
