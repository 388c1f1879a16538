// Snow puffs, blossom petals, thrown foliage and rising light motes (32308, 32309, 32354, 32370, 32292).
#include <cmath>

#include "assets/effect_textures.h"
#include "data/particle_type_numbers.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"

namespace {

constexpr int kSnow1 = 32308;
constexpr int kSnow2 = 32309;
constexpr int kBlossom = 32354;
constexpr int kLeaf = 32370;
constexpr int kImpact03 = 31108;

float SinDeg(float degrees) { return std::sin(degrees * 3.14159265f / 180.0f); }
// Callers pass half of n, so the shifted draw can fall on either side of zero: a draw of 30 in
// Signed(40, 20) gives 10.
float Signed(int n, int half) { return RandomFloat(n) - static_cast<float>(half); }

void CreateSnow(Particle& p, float scale) {
    p.Scale = RandomFloat(10) * 0.02f + scale;
    p.LifeTime = Random() % 10 + 30;
    p.Angle[2] = RandomFloat(360);
    p.Gravity = RandomFloat(10) + 20.0f;
    // Named locals fix the order of the two draws; as arguments of the call below they could be
    // evaluated in either order.
    const float x = Signed(40, 20) * 0.15f, y = Signed(40, 20) * 0.15f;
    SetTurnedVelocity(p, p.Angle, x, y, 0.0f);
}

void UpdateSnow(Particle& p) {
    p.Rotation += 20.0f;
    // Gravity is an upward speed here: from 20 it lifts the puff by 10 in the first tick, loses
    // 1.5 a tick and is negative after 14 ticks, when the puff starts to sink.
    p.Position[2] += p.Gravity * 0.5f;
    DivideParticleLight(p, 1.02f);
    p.Gravity -= 1.5f;
    p.Scale += p.LifeTime >= 10 ? -0.01f : 0.01f;
    AddVelocityOnWorldAxes(p);
}

void CreateBlossom(Particle& p) {
    if (p.SubType != 0) return;
    // Removing these draws would hand different random numbers to the lines below.
    for (int i = 0; i < 3; ++i) Random();  // drawn and not used
    p.LifeTime = Random() % 30 + 20;
    p.Angle[2] = RandomFloat(360);
    p.Rotation = RandomFloat(360);
    p.Gravity = 20.0f;
    const float x = Signed(40, 20) * 0.25f, y = Signed(40, 20) * 0.25f;
    SetTurnedVelocity(p, p.Angle, x, y, 0.0f);
}

void UpdateBlossom(Particle& p) {
    if (p.SubType != 0) return;
    // The remaining lifetime is read as degrees, so the petal shrinks as it ages: 30 gives 0.5 and
    // 0 gives 0.
    p.Scale = SinDeg(static_cast<float>(p.LifeTime));
    p.Position[2] += p.Gravity * 0.5f;
    p.Gravity -= 1.5f;
    p.Rotation = RandomFloat(360);
    const float h = GetTerrainHeight(p.Position[0], p.Position[1]);
    if (h + 3.0f > p.Position[2]) {
        p.Position[2] = h + 3.0f;
        // A fall at -10 becomes a rise at 3. Each tick of ground contact also costs two ticks of
        // life, so settled petals go sooner.
        p.Gravity = -p.Gravity * 0.3f;
        p.LifeTime -= 2;
    }
}

void CreateLeaf(Particle& p) {
    p.LifeTime = Random() % 10 + 40;
    p.Scale = (RandomFloat(20) + 10.0f) * 0.04f;
    p.Rotation = RandomFloat(360);
    // Unlike in the snow and blossom, Gravity is a pull that UpdateLeaf adds to the climb speed: a
    // draw of 0 gives -1.5 a tick.
    p.Gravity = (RandomFloat(40) + 30.0f) * -0.05f;
    const float x = Signed(10, 5), y = Signed(10, 5);
    p.Velocity[0] = x, p.Velocity[1] = y, p.Velocity[2] = RandomFloat(5) + 10.0f;
    p.Alpha = 1.0f;
}

// Grows while it flies; on the ground it keeps its size and fades.
void UpdateLeaf(Particle& p) {
    p.Velocity[2] += p.Gravity;
    const float h = GetTerrainHeight(p.Position[0], p.Position[1]) + 20.0f;
    if (h >= p.Position[2]) {
        // Cleared on each grounded tick, because the pull is added again at the top even when the
        // leaf lies still.
        p.Velocity[0] = p.Velocity[1] = p.Velocity[2] = 0.0f;
        p.Position[2] = h;
        p.Alpha -= 0.05f;
        SetParticleLight(p, p.Alpha, p.Alpha, p.Alpha);
    } else {
        p.Scale += 0.01f;
    }
}

void CreateMote(Particle& p) {
    switch (p.SubType) {
    case 0: p.Gravity = 0.0f; p.Scale = (RandomFloat(5) + 20.0f) * 0.1f; break;
    case 1:
        p.TexType = kImpact03;
        p.Scale = (RandomFloat(10) + 20.0f) * 0.01f;
        p.Gravity = (RandomFloat(10) + 20.0f) * 0.05f;
        break;
    case 2: p.Gravity = 0.0f; p.Scale = (RandomFloat(5) + 12.0f) * 0.1f; break;
    case 3:
        p.TexType = TEXTURE_CLUD64;
        p.Scale = (RandomFloat(5) + 10.0f) * 0.01f;
        p.Gravity = (RandomFloat(10) + 20.0f) * 0.05f;
        break;
    default: break;
    }
    // Subtypes 4 to 7 correct the position scattered below, so their switch has to come after this
    // shared part.
    p.LifeTime = Random() % 3 + 20;
    if (p.SubType == 2) p.LifeTime = Random() % 3 + 40;
    p.Position[0] += Signed(50, 25);
    p.Position[1] += Signed(50, 25);
    p.Position[2] += RandomFloat(200) - 100.0f + 250.0f;
    switch (p.SubType) {
    case 4:
        p.Gravity = 0.0f;
        p.Scale = (RandomFloat(5) + 20.0f) * 0.1f * 1.3f;
        // Replaces the shared x scatter with a wider one around StartPosition; the y scatter
        // stays.
        p.Position[0] = p.StartPosition[0] + Signed(80, 40) * 1.3f;
        p.Position[2] -= 100.0f;
        break;
    case 5:
        p.TexType = kImpact03;
        p.Scale = (RandomFloat(10) + 20.0f) * 0.01f * 1.3f;
        p.Gravity = (RandomFloat(10) + 20.0f) * 0.05f * 1.3f;
        p.Position[2] -= 100.0f;
        break;
    case 6:
        p.Gravity = (RandomFloat(20) + 80.0f) * 0.1f;
        p.Scale = (RandomFloat(5) + 20.0f) * 0.1f;
        p.Position[2] -= 200.0f;
        break;
    case 7:
        p.TexType = kImpact03;
        p.Scale = (RandomFloat(10) + 20.0f) * 0.01f;
        p.Gravity = (RandomFloat(20) + 80.0f) * 0.1f;
        p.Position[2] -= 100.0f;
        break;
    default: break;
    }
}

void UpdateMote(Particle& p) {
    // Subtype 2 only dims; the others brighten until fewer than ten ticks are left and then dim at
    // the same rate.
    if (p.SubType == 2) DivideParticleLight(p, 1.03f);
    else if (p.LifeTime >= 10) ScaleParticleLight(p, 1.16f);
    else DivideParticleLight(p, 1.16f);
    p.Position[2] += p.Gravity;
}

}  // namespace

bool CreateSnowParticle(Particle& p, float scale, const float[3]) {
    switch (p.Type) {
    case kSnow1: case kSnow2: CreateSnow(p, scale); return true;
    case kBlossom: CreateBlossom(p); return true;
    case kLeaf: CreateLeaf(p); return true;
    case PARTICLE_LIGHT_MOTE: CreateMote(p); return true;
    default: return false;
    }
}

bool UpdateSnowParticle(Particle& p) {
    // Dispatch goes by Type, which creation leaves alone; TexType may have been swapped by then.
    switch (p.Type) {
    case kSnow1: case kSnow2: UpdateSnow(p); return true;
    case kBlossom: UpdateBlossom(p); return true;
    case kLeaf: UpdateLeaf(p); return true;
    case PARTICLE_LIGHT_MOTE: UpdateMote(p); return true;
    default: return false;
    }
}
