// The general particle pool, its creator, the wind and the per-tick update frame.
#pragma once
#include <cstdint>

#include "data/particle_record.h"

struct OBJECT;

constexpr int MAX_PARTICLES = 3000;

extern Particle g_ParticlePool[MAX_PARTICLES];
// x and y walk at random every tick; z stays 0.
extern float g_ParticleWindVelocity[3];
extern float g_ParticleWind[3];

// Takes the first free slot and runs the type's creation case; the slot index, or 0 when the pool is full.
int SpawnParticle(int type, const float position[3], const float angle[3], const float light[3], int subType = 0,
                  float scale = 1.0f, OBJECT* owner = nullptr);
// One logic tick: the wind walk, then every live slot in index order.
void UpdateParticles();
// Places the particle at the hero's weapon bone (right hand for an even sub-type, left for an odd one)
// in its owner's pose; a particle without an owner stays where it is.
void UpdateParticleBonePosition(Particle& particle);
// Frees the first live particle of the type; whether there was one.
bool RemoveParticleOfType(int type);
// Frees every slot (leaving a world) and forgets the family each type was found in.
void ClearParticles();
