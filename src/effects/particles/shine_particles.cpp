// Glints, hand twinkles, flared glints and falling petals (32113-32115, 32119, 32126-32128).
#include <cmath>

#include "assets/effect_textures.h"
#include "core/math_3d.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"
#include "effects/sprite_pool.h"

namespace {

constexpr int kShiny02 = 32114;

float SinDeg(float degrees) { return std::sin(degrees * 3.14159265f / 180.0f); }
// Shifts a random draw down by half. Half of n centres it on zero, while the full n, as
// CreatePetal uses for the fall, keeps it below zero.
float Signed(int n, int half) { return RandomFloat(n) - static_cast<float>(half); }

void RandomAngle(Particle& p) {
    for (float& a : p.Angle) a = RandomFloat(360);
}

// These sub-types share Twinkle, which takes their full size from StartPosition[0]; CreateGlint
// has to store it there for each of them.
bool IsTwinkle(int subType) { return subType == 6 || subType == 8 || subType == 9; }

void CreateGlint(Particle& p, float scale) {
    // Sub-types without a case of their own keep these 18 ticks, which the ten degrees a tick in
    // UpdateGlint turn into one half sine wave.
    p.LifeTime = 18;
    p.Angle[0] = 45.0f;
    switch (p.SubType) {
    case 2:
        p.LifeTime = 25;
        p.Rotation = RandomFloat(360);
        p.Velocity[0] = -0.1f, p.Velocity[1] = -0.5f, p.Velocity[2] = -1.0f;
        break;
    case 3: {
        p.Alpha = 1.0f;
        const float x = Signed(8, 4), y = RandomFloat(4), z = RandomFloat(4);
        p.Velocity[0] = x, p.Velocity[1] = y, p.Velocity[2] = z;
        p.LifeTime = 30;
        p.Scale = RandomFloat(10) / 20.0f + 0.5f;
        break;
    }
    case 4: {
        p.Scale = scale + RandomFloat(10) * 0.02f;
        p.LifeTime = Random() % 10 + 15;
        p.Angle[2] = RandomFloat(360);
        // UpdateGlint lifts by half of this and takes 1.5 off it each tick: starting at 10, the
        // glint rises for seven ticks and then falls.
        p.Gravity = RandomFloat(10) + 10.0f;
        // The draws go into locals because the order in which function arguments are evaluated is
        // not fixed.
        const float x = Signed(40, 20) * 0.1f * 2.0f, y = Signed(40, 20) * 0.1f * 2.0f;
        SetTurnedVelocity(p, p.Angle, x, y, 0.0f);
        break;
    }
    case 5:
        p.LifeTime = Random() % 10 + 10;
        p.Scale = scale + RandomFloat(10) * 0.02f;
        p.Position[0] += Signed(10, 5);
        p.Position[1] += Signed(10, 5);
        // Zero or negative, and added to the height each tick, so this glint sinks.
        p.Gravity = -RandomFloat(10) * 0.3f;
        break;
    case 6: case 9:
        p.Scale = RandomFloat(5) / 10.0f + 0.5f;
        // Twinkle sets Scale to 0 when it blinks, so the size to come back to is kept here, in
        // place of the starting x.
        p.StartPosition[0] = p.Scale;
        // Twinkle counts a particle as old below 60, so this one shines steadily for at most nine
        // ticks first: a LifeTime of 65 gives five.
        p.LifeTime = Random() % 10 + 60;
        p.Gravity = 20.0f;
        RandomAngle(p);
        SetTurnedVelocity(p, p.Angle, 8.0f, 8.0f, 8.0f);
        p.Rotation = Signed(20, 10);
        break;
    case 7:
        p.Scale = 0.1f;
        p.LifeTime = Random() % 10 + 20;
        for (float& c : p.Position) c += Signed(50, 25);
        p.Gravity = 1.0f;
        RandomAngle(p);
        SetTurnedVelocity(p, p.Angle, 0.4f, 0.4f, 0.4f);
        p.Rotation = Signed(20, 10);
        break;
    case 8:
        p.Scale = RandomFloat(5) / 10.0f + 0.5f;
        p.StartPosition[0] = p.Scale;
        // Already below Twinkle's limit of 60, so this sub-type blinks and sinks from its first
        // tick.
        p.LifeTime = Random() % 10 + 40;
        p.Gravity = 20.0f;
        p.Velocity[0] = p.Velocity[1] = 0.0f, p.Velocity[2] = 1.0f;
        p.Rotation = Signed(20, 10);
        break;
    default: break;
    }
}

// Full size while young, then it blinks at random, slows and sinks ever faster as it dims.
void Twinkle(Particle& p) {
    DivideParticleLight(p, 1.01f);
    if (p.Light[0] < 0.2f) EndParticle(p);
    p.StartPosition[0] /= 1.01f;
    const bool old = p.LifeTime < 60;
    // The random number is drawn only for an old particle; about half of its ticks are then hidden
    // by a size of 0.
    p.Scale = old && Random() % 2 == 0 ? 0.0f : p.StartPosition[0];
    if (!old) return;
    for (float& v : p.Velocity) v /= 1.04f;
    p.Position[2] -= p.Gravity * 0.1f;
    p.Gravity += 0.5f;
    // Only sub-type 9 sheds motes, in about one old tick of five. They are of sub-type 8, which
    // sheds none, so the chain stops there.
    if (p.SubType != 9 || Random() % 5 != 0) return;
    const float at[3] = {p.Position[0] + Signed(40, 20), p.Position[1] + Signed(40, 20), p.Position[2]};
    const float r = RandomFloat(200) * 0.001f + 0.8f, g = RandomFloat(200) * 0.001f + 0.5f;
    const float light[3] = {r, g, RandomFloat(100) * 0.001f + 0.1f};
    // This stays the last step: if p ended this tick, the new particle may take its slot, and p
    // would then refer to the new one.
    SpawnParticle(PARTICLE_SHINY01, at, p.Angle, light, 8, 1.0f);
}

void UpdateGlint(Particle& p) {
    if (IsTwinkle(p.SubType)) {
        Twinkle(p);
        return;
    }
    switch (p.SubType) {
    case 2:
        p.Rotation -= 12.0f;
        p.Velocity[2] -= RandomFloat(8) * 0.05f;
        AddVelocityOnWorldAxes(p);
        DivideParticleLight(p, 1.05f);
        // Adds a flare at two thirds of the glint's size on each tick, in the light just dimmed.
        CreateBillboardSprite(TEXTURE_FLARE01, p.Position, p.Scale / 1.5f, p.Light, nullptr, 0.0f, 0);
        break;
    case 3:
        DivideParticleLight(p, 1.05f);
        p.Scale -= 0.04f;
        p.Alpha -= 0.001f;
        if (p.Alpha <= 0.0f) EndParticle(p);
        break;
    case 4:
        p.Rotation += 20.0f;
        p.Position[2] += p.Gravity * 0.5f;
        DivideParticleLight(p, 1.02f);
        p.Gravity -= 1.5f;
        p.Scale -= 0.01f;
        AddVelocityOnWorldAxes(p);
        break;
    case 5:
        p.Rotation += 10.0f;
        p.Position[2] += p.Gravity;
        DivideParticleLight(p, 1.02f);
        p.Scale -= 0.01f;
        break;
    // LifeTime starts between 20 and 29, so the size only shrinks: 28 gives sin 56, about 0.83,
    // and it nears 0 at the end.
    case 7: p.Scale = SinDeg(2.0f * static_cast<float>(p.LifeTime)); break;
    default:
        // With 18 ticks of life the size swells and shrinks once: about 0.17 at LifeTime 17, 1 at
        // 9 and 0 at the end.
        p.Scale = SinDeg(10.0f * static_cast<float>(p.LifeTime));
        if (p.SubType == 1) p.Scale *= 0.75f, p.Rotation -= 12.0f;
        break;
    }
}

void CreateHandTwinkle(Particle& p) {
    if (p.SubType == 5) {
        p.LifeTime = 14;
        p.Rotation = RandomFloat(360);
        p.Gravity = 0.0f;
        p.Velocity[0] = p.Velocity[1] = p.Velocity[2] = 0.0f;
        return;
    }
    // At five degrees a tick, 36 ticks make half a sine wave, with the peak size of 5 at LifeTime
    // 18.
    p.LifeTime = 36;
    p.Angle[0] = 45.0f;
    // Moves it to the hero's weapon bone at once, so it is not first seen at the position it was
    // created with. Sub-type 99 follows its owner instead.
    if (p.SubType != 99) UpdateParticleBonePosition(p);
}

void UpdateHandTwinkle(Particle& p) {
    if (p.SubType == 5) {
        p.Scale -= 0.06f;
        return;
    }
    if (p.SubType == 99) {
        // When the target no longer counts as live, the twinkle stays where it is and only turns.
        if (LiveFollowed(p.Target)) {
            for (int c = 0; c < 3; ++c) p.Position[c] = p.Target->Position[c];
            p.Position[2] += 50.0f;
        }
        p.Rotation -= 1.0f;
        return;
    }
    p.Scale = 5.0f * SinDeg(5.0f * static_cast<float>(p.LifeTime));
    if (p.SubType >= 2) p.Scale *= 0.75f, p.Rotation -= 12.0f;
    // Taken anew each tick, so it replaces whatever the common movement did and keeps to the
    // moving hand.
    UpdateParticleBonePosition(p);
}

void CreateFlaredGlint(Particle& p) {
    if (p.SubType == 0) {
        p.Alpha = 1.0f;
        for (float& c : p.Position) c += Signed(10, 5);
        p.LifeTime = 30;
        p.Gravity = 1.3f;
        p.Scale += RandomFloat(3) / 10.0f;
    } else if (p.SubType == 1) {
        p.Alpha = 1.0f;
        p.LifeTime = Random() % 3 + 10;
        p.Scale = 0.3f;
        for (float& c : p.Position) c += Signed(50, 25);
        p.Rotation = Signed(20, 10);
    }
}

void UpdateFlaredGlint(Particle& p) {
    if (p.SubType == 0) {
        p.Rotation += 5.0f;
        p.Scale -= 0.02f;
        p.Alpha -= 0.001f;
        if (p.Alpha <= 0.0f) EndParticle(p);
        p.Position[2] -= p.Gravity;
        // One draw serves all three channels, so the brightness flickers by the same step in each;
        // the steps add up from tick to tick.
        const float k = RandomFloat(10) / 100.0f - 0.05f;
        for (float& c : p.Light) c += k;
    } else if (p.SubType == 1) {
        p.Scale -= 0.01f;
        p.Rotation -= 5.0f;
    }
}

void CreatePetal(Particle& p) {
    p.LifeTime = Random() % 10 + 15;
    p.Scale = (RandomFloat(8) + 4.0f) * 0.03f;
    SetParticleLight(p, 1.0f, 1.0f, 1.0f);
    const float x = Signed(32, 16) * 0.1f, y = Signed(32, 16) * 0.1f;
    p.Velocity[0] = x, p.Velocity[1] = y, p.Velocity[2] = Signed(32, 32) * 0.1f;
}

// A petal drifts until it touches the ground, then lies still and only turns.
void UpdatePetal(Particle& p) {
    // Frame serves as the landed flag: 0 while drifting, as the common creation values leave it,
    // and 1 once on the ground.
    if (p.Frame == 0) {
        if (p.SubType == 0) {
            for (float& v : p.Velocity) v += Signed(32, 16) * 0.1f;
        } else if (p.SubType == 1) {
            p.Velocity[0] += Signed(8, 4) * 0.05f;
            p.Velocity[1] += Signed(8, 4) * 0.05f;
            p.Velocity[2] -= RandomFloat(8) * 0.05f;
        }
        AddVelocityOnWorldAxes(p);
    }
    const float h = GetTerrainHeight(p.Position[0], p.Position[1]);
    if (h > p.Position[2]) {
        p.Position[2] = h;
        // The common step in UpdateParticles moves by Velocity whatever Frame says, so a landed
        // petal lies still only with this cleared.
        p.Velocity[0] = p.Velocity[1] = p.Velocity[2] = 0.0f;
        p.Frame = 1;
    }
    p.Rotation += RandomFloat(16);
}

bool IsPetal(int type) { return type >= 32126 && type <= 32128; }

}  // namespace

// The light argument is unused, as SpawnParticle has already copied it into p.Light; petals
// overwrite that with white.
bool CreateShineParticle(Particle& p, float scale, const float[3]) {
    switch (p.Type) {
    case PARTICLE_SHINY01: CreateGlint(p, scale); return true;
    case kShiny02: CreateHandTwinkle(p); return true;
    case PARTICLE_SHINY03:
        p.LifeTime = 18;
        UpdateParticleBonePosition(p);
        return true;
    case PARTICLE_SHINY05: CreateFlaredGlint(p); return true;
    default:
        if (!IsPetal(p.Type)) return false;
        CreatePetal(p);
        return true;
    }
}

// The answer must depend on the type alone, and a refused particle must stay untouched, because
// UpdateParticleOfType remembers the family for later particles of the type.
bool UpdateShineParticle(Particle& p) {
    switch (p.Type) {
    case PARTICLE_SHINY01: UpdateGlint(p); return true;
    case kShiny02: UpdateHandTwinkle(p); return true;
    case PARTICLE_SHINY03:
        // Half a sine wave over the 18 ticks set at creation, reaching size 3 at LifeTime 9.
        p.Scale = 3.0f * SinDeg(10.0f * static_cast<float>(p.LifeTime));
        UpdateParticleBonePosition(p);
        return true;
    case PARTICLE_SHINY05: UpdateFlaredGlint(p); return true;
    default:
        if (!IsPetal(p.Type)) return false;
        UpdatePetal(p);
        return true;
    }
}
