// The particle pool and the common part of the particle creator.
#include "effects/particle_pool.h"

// Keeps all particles in one fixed array in which Live alone marks a slot as taken. SpawnParticle
// fills the lowest free slot with common defaults, and clearing Live gives the slot back to a
// later spawn.
Particle g_ParticlePool[MAX_PARTICLES];

void SpawnParticle(int type, const float position[3], const float angle[3], const float light[3], int subType,
                   float scale, OBJECT* owner) {
    for (Particle& p : g_ParticlePool) {
        if (p.Live) continue;
        p.Live = 1;
        p.Type = type;
        p.TexType = type;
        p.SubType = subType;
        p.Scale = scale;
        for (int c = 0; c < 3; ++c) {
            p.Position[c] = position ? position[c] : 0.0f;
            // Start and current position begin equal, so later steps can measure the distance
            // travelled.
            p.StartPosition[c] = p.Position[c];
            p.Angle[c] = angle ? angle[c] : 0.0f;
            p.Light[c] = light ? light[c] : 0.0f;
            p.Velocity[c] = 0.0f;
        }
        p.LifeTime = 2;
        p.Target = owner;
        p.Rotation = 0.0f;
        p.Frame = 0;
        p.EnableMove = 1;
        p.Gravity = 0.0f;
        return;
    }
}

void RemoveParticleOfType(int type) {
    for (Particle& p : g_ParticlePool) {
        if (!p.Live || p.Type != type) continue;
        // Only the flag changes; the other fields stay until reuse.
        p.Live = 0;
        return;
    }
}
