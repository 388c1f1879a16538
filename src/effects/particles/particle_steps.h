// Small steps the particle families share: light fades and velocities turned by an angle.
#pragma once

#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/particles/particle_pool.h"
#include "world/terrain_queries.h"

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

// The fade-in set-up: dark at first, the light argument kept as the full colour.
inline void OpenFadeIn(Particle& p, const float light[3]) {
    p.Alpha = 0.0f;
    for (int c = 0; c < 3; ++c) p.TurningForce[c] = light[c], p.Light[c] = 0.0f;
}

// Brightens by (rand() % n + base) tenths up to the cap while LifeTime is above the threshold, then
// fades by `fadeOut` a tick; ends below 0.1; the light is the full colour times Alpha.
inline void FadeInThenOut(Particle& p, int threshold, float cap, int n, int base, float fadeOut) {
    if (p.LifeTime > threshold) {
        if (p.Alpha < cap) p.Alpha += (RandomFloat(n) + static_cast<float>(base)) * 0.1f;
        else p.Alpha = cap;
    } else {
        p.Alpha -= fadeOut;
    }
    if (p.Alpha < 0.1f) EndParticle(p);
    for (int c = 0; c < 3; ++c) p.Light[c] = p.TurningForce[c] * p.Alpha;
}

// Shrinks by (rand() % n + base) hundredths; a particle with no size left ends instead.
inline void ShrinkOrEnd(Particle& p, int n, int base) {
    if (p.Scale > 0.0f) p.Scale -= (RandomFloat(n) + static_cast<float>(base)) * 0.01f;
    else EndParticle(p);
}

// The owner's position at creation, so that the particle can ride along with it.
inline void AttachToOwner(Particle& p) {
    if (!p.Target) return;
    for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Target->Position[c];
}

// Moves by the owner's displacement since the previous tick.
inline void FollowOwner(Particle& p) {
    if (!p.Target) return;
    for (int c = 0; c < 3; ++c) {
        p.Position[c] += p.Target->Position[c] - p.StartPosition[c];
        p.StartPosition[c] = p.Target->Position[c];
    }
}
