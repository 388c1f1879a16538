// The ambient weather particles of the current world: rain, snow and foliage around the hero.
#pragma once
#include "effects/particles/particle_pool.h"

constexpr int MAX_AMBIENT_PARTICLES = 200;
extern Particle g_AmbientParticles[MAX_AMBIENT_PARTICLES];

// The rain density aimed at (0..100; the weather message sets it) and the one in effect, moving 1 a tick.
extern int g_AmbientDensityTarget;
extern int g_AmbientDensity;
// The fall-speed base and the extra tilt of rain streaks, recomputed every tick.
extern int g_AmbientRainSpeed;
extern int g_AmbientRainTilt;
// The weather of world 34: 0 fog, 1 rain, 2 mist.
extern int g_ZozAvuzWeather;
// A new weather kind for world 34, drawn from the seeded random source.
void RollZozAvuzWeather();

// The weather message: kind in the high nibble, level in the low one.
void SetAmbientWeather(uint8_t kindAndLevel);
void UpdateAmbientParticles();
void RenderAmbientParticles();
void ClearAmbientParticles();

bool CreateAmbientRain(Particle& p);
bool CreateAmbientCastleRain(Particle& p);
bool CreateAmbientFoliage(Particle& p);
bool CreateAmbientWeatherRain(Particle& p, int index);
bool CreateAmbientSnow(Particle& p);
bool MoveAmbientRain(Particle& p);
bool MoveAmbientCastleRain(Particle& p);
bool MoveAmbientFoliage(Particle& p);
// A particle that is not rain drifts and turns at random and dies once far from its start (the behaviour
// worlds call it too).
void WanderAmbientParticle(Particle* particle);
void MoveAmbientDefault(Particle& p);
