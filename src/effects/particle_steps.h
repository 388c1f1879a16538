// Small steps the particle families share: float draws, light fades and velocities turned by an angle.
#pragma once

#include "core/math_3d.h"
#include "core/random.h"
#include "effects/particle_pool.h"
#include "world/terrain_queries.h"

// One draw of rand() % n as a float.
inline float RandomFloat(int n) { return static_cast<float>(Random() % n); }

inline void SetParticleLight(Particle& p, float r, float g, float b) {
    p.Light[0] = r, p.Light[1] = g, p.Light[2] = b;
}

inline void ScaleParticleLight(Particle& p, float k) {
    for (float& c : p.Light) c *= k;
}

inline void DivideParticleLight(Particle& p, float k) {
    for (float& c : p.Light) c /= k;
}

// Velocity = (x, y, z) turned by the given Euler angles.
inline void SetTurnedVelocity(Particle& p, const float angle[3], float x, float y, float z) {
    mat34_t m;
    EulerToMatrix(angle, m);
    const vec3_t v = {x, y, z};
    RotateVector(v, m, p.Velocity);
}

// Position += Velocity on the world axes, beside the common step that turns it by Angle.
inline void AddVelocityOnWorldAxes(Particle& p) {
    for (int c = 0; c < 3; ++c) p.Position[c] += p.Velocity[c];
}

// Ends the particle in this tick.
inline void EndParticle(Particle& p) { p.Live = 0; }

// A bounce on the terrain: lifted onto it, 0.6 of the vertical speed reversed, four ticks of life lost.
inline void BounceOnTerrain(Particle& p) {
    const float h = GetTerrainHeight(p.Position[0], p.Position[1]);
    if (h > p.Position[2]) {
        p.Position[2] = h;
        p.Gravity = -p.Gravity * 0.6f;
        p.LifeTime -= 4;
    }
}
