// The glow burst and the two fire puffs that burning objects, monsters, effects and trails give off.
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"

namespace {

void LifeLight(Particle& p, float n) {
    const float l = static_cast<float>(p.LifeTime) / n;
    SetParticleLight(p, l, l, l);
}

void CreateGlowBurst(Particle& p) {
    // Other sub-types keep the values they came with, and UpdateGlowBurst passes over them too.
    if (p.SubType != 0 && p.SubType != 1) return;
    p.LifeTime = 30;
    p.Scale = (RandomFloat(64) + 64.0f) * 0.01f;
    p.Rotation = RandomFloat(360);
    if (p.SubType == 1) {
        // The burst starts 45 units low and climbs 5 per update, so it is back at its spawn height
        // after nine updates.
        p.Position[2] -= 45.0f;
        p.TexType = 32265;
    }
}

void UpdateGlowBurst(Particle& p) {
    if (p.SubType == 0) {
        // A lifetime of 30 over 20 gives 1.5, so the light falls below 1 only in the last 20 units
        // of life.
        LifeLight(p, 20.0f);
        p.Scale += 0.05f;
    } else if (p.SubType == 1) {
        LifeLight(p, 20.0f);
        p.Scale += 0.19f;
        p.Position[2] += 5.0f;
    }
}

void CreateFirstPuff(Particle& p, float scale) {
    p.LifeTime = Random() % 5 + 20;
    p.Rotation = 0.0f;
    // This sub-type starts with sideways speed alone, and UpdateFirstPuff pushes it along y where
    // the others are pushed upwards.
    if (p.SubType == 3) {
        p.Scale = scale * 0.5f + RandomFloat(10) * 0.02f;
        p.Velocity[0] = p.Velocity[2] = 0.0f;
        p.Velocity[1] = (RandomFloat(10) - 5.0f) * 0.4f;
        return;
    }
    float k = 0.2f;
    if (p.SubType == 0) p.Scale = RandomFloat(10) * 0.02f + 0.5f, k = 0.4f;
    else if (p.SubType == 2) p.Scale = scale * 0.5f + RandomFloat(10) * 0.02f, k = 0.4f;
    else p.Scale = RandomFloat(10) * 0.1f + 1.0f;
    p.Velocity[0] = (RandomFloat(10) + 5.0f) * k;
    p.Velocity[1] = (RandomFloat(10) - 5.0f) * k;
    // The upward speed is half of k's share: with k = 0.4 and draws of 5, the velocity is 4.0, 0
    // and 2.0.
    p.Velocity[2] = (RandomFloat(10) + 5.0f) * k / 2.0f;
}

void UpdateFirstPuff(Particle& p) {
    AddVelocityOnWorldAxes(p);
    // Only x and y are damped. The upward speed keeps growing, so the puff leaves sideways and
    // then curves up.
    p.Velocity[0] *= 0.95f;
    p.Velocity[1] *= 0.95f;
    LifeLight(p, 10.0f);
    if (p.SubType == 0 || p.SubType == 2) p.Velocity[2] += 0.3f, p.Scale += 0.07f;
    else if (p.SubType == 3) p.Velocity[1] += 0.1f, p.Scale += 0.05f;
    else p.Velocity[2] += 0.3f, p.Scale += 0.09f;
}

void CreateSecondPuff(Particle& p, float scale) {
    p.LifeTime = Random() % 5 + 25;
    p.Rotation = RandomFloat(360);
    p.Scale = p.SubType == 1 ? 0.5f * scale : 0.5f;
    p.Velocity[0] = (RandomFloat(10) + 5.0f) * 0.4f;
    p.Velocity[1] = 0.0f;
    p.Velocity[2] = (RandomFloat(10) + 5.0f) * 0.2f;
}

void UpdateSecondPuff(Particle& p) {
    AddVelocityOnWorldAxes(p);
    p.Velocity[0] *= 0.95f;
    p.Velocity[1] *= 0.95f;
    p.Velocity[2] += 0.6f;
    // The shake goes straight into the position and leaves the velocity alone, so it does not
    // build up speed.
    p.Position[0] += RandomFloat(4) - 2.0f;
    p.Position[1] += RandomFloat(4) - 2.0f;
    p.Position[2] += (RandomFloat(4) - 2.0f) * 0.8f;
    p.Scale += 0.05f;
    // Lifetimes start at 25 to 29, so the light begins at 1 or slightly above.
    const float l = static_cast<float>(p.LifeTime) / 25.0f;
    // Sub-type 2 burns out at half its life and goes on below 0; drawing clamps it.
    const float b = p.SubType == 2 ? l * 2.0f - 1.0f : l;
    SetParticleLight(p, b, b, b);
    p.Rotation += RandomFloat(2) + 1.0f;
}

}  // namespace

bool CreateFirePuffParticle(Particle& p, float scale, const float light[3]) {
    (void)light;
    switch (p.Type) {
    case 32261: CreateGlowBurst(p); return true;
    case 32263: CreateFirstPuff(p, scale); return true;
    case 32264: CreateSecondPuff(p, scale); return true;
    default: return false;
    }
}

// The cases must match those of CreateFirePuffParticle; false leaves the particle untouched for
// another family.
bool UpdateFirePuffParticle(Particle& p) {
    switch (p.Type) {
    case 32261: UpdateGlowBurst(p); return true;
    case 32263: UpdateFirstPuff(p); return true;
    case 32264: UpdateSecondPuff(p); return true;
    default: return false;
    }
}
