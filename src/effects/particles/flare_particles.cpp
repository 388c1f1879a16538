// Flares (32002), the re-seeding glow (31759), ghost lights (31761, 31762), torch flames (31763), splashes.
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/particles/particle_pool.h"
#include "effects/particles/particle_types.h"

namespace {

// (rand() % 2001 - 1000) * 0.0004: the jitter of the drifting flares.
float Jitter() { return static_cast<float>(Random() % 2001 - 1000) * 0.0004f; }

void ScaleLight(Particle& p, float k) {
    for (float& c : p.Light) c *= k;
}

void DivideLight(Particle& p, float k) {
    for (float& c : p.Light) c /= k;
}

// The spark sits at its offset from the owner's bone numbered by its rotation; a bone the model does
// not have leaves it where it is.
void RideOwnerBone(Particle& p, const OBJECT& owner) {
    BmdModel* model = GetModel(owner.Type);
    const int bone = static_cast<int>(p.Rotation);
    // The MAX_BONES limit holds even when the model reports no bone count, since the index goes
    // straight into a matrix array below.
    if (!model || bone < 0 || bone >= MAX_BONES || (model->BoneCount > 0 && bone >= model->BoneCount)) return;
    // An owner without its own matrices falls back on the shared array, so the spark then follows
    // whatever pose that array holds at this moment.
    const float(*matrix)[4] = owner.BoneTransform ? owner.BoneTransform[bone] : g_SharedBoneMatrices[bone];
    float local[3];
    // Angle is the offset in the bone's space here and not a direction. The result is relative to
    // the owner, whose position is added next.
    model->TransformPosition(matrix, p.Angle, local, false);
    for (int c = 0; c < 3; ++c) p.Position[c] = local[c] + owner.Position[c];
}

void EndAt(Particle& p, float limit) {
    if (p.Scale <= limit) {
        p.LifeTime = -1;
        p.Live = 0;
    }
}

void CreateFlare(Particle& p, float scale, const float light[3]) {
    switch (p.SubType) {
    case 0: case 2: case 6: case 8:
        p.LifeTime = Random() % 10 + 10;
        p.Scale = (RandomFloat(50) + 50.0f) / 100.0f * scale;
        break;
    case 1: case 5: p.LifeTime = 50; p.Scale = scale; break;
    case 3: p.LifeTime = 10; p.Scale = scale; break;
    // The scale argument carries the bone number for RideOwnerBone, stored in Rotation, so the
    // size is fixed at 2.0. Turning this particle would move it to another bone.
    case 4: p.LifeTime = 10; p.Scale = 2.0f; p.Rotation = scale; break;
    case 7:
        p.LifeTime = Random() % 10 + 30;
        p.Scale = (RandomFloat(15) + 30.0f) / 100.0f * scale;
        break;
    // The lifetime follows the scale, and UpdateFlare brightens the flare only at 75 or more. A
    // scale of 2.5 gives 100 and so brightens first; below 1.875 the flare only dims.
    case 9: p.LifeTime = static_cast<int>(40.0f * scale); p.Scale = scale; break;
    case 10: p.LifeTime = 100; p.Scale = RandomFloat(10) * 0.02f + scale; break;
    case 11:
        p.LifeTime = Random() % 10 + 130;
        p.Scale = (RandomFloat(20) + 20.0f) / 100.0f * scale;
        p.Gravity = RandomFloat(2) + 2.0f;
        break;
    case 12: case 13:
        p.LifeTime = Random() % 10 + 100;
        p.Scale = (RandomFloat(20) + 20.0f) / 100.0f * scale;
        p.Gravity = RandomFloat(2) + 2.0f;
        break;
    case 14: p.LifeTime = 50; p.Scale = RandomFloat(10) * 0.02f + scale; break;
    case 15:
        p.LifeTime = Random() % 10 + 100;
        p.Scale = (RandomFloat(20) + 20.0f) / 100.0f * scale;
        p.Gravity = RandomFloat(3) + 2.0f;
        // StartPosition[2] becomes the phase of the spiral, starting at 0, while x and y remain
        // its centre and must be set before the first update. The colour is kept in TurningForce
        // because Light is rebuilt from it and Alpha on each update.
        p.StartPosition[2] = 0.0f;
        for (int c = 0; c < 3; ++c) p.TurningForce[c] = light[c];
        p.Alpha = 0.0f;
        break;
    default: p.LifeTime = 2; p.Scale = scale; break;
    }
}

// Jitter moves x and y by at most 0.4 × k per update, while the fixed rise is 5 × k: 2.5 units for
// k = 0.5 and 20 for k = 4.
void Drift(Particle& p, float k, bool wind) {
    const float jx = Jitter();
    const float jy = Jitter();
    p.Position[0] += k * (jx + (wind ? g_ParticleWind[0] : 0.0f));
    p.Position[1] += k * (jy + (wind ? g_ParticleWind[1] : 0.0f));
    p.Position[2] += k * (wind ? g_ParticleWind[2] : 0.0f);
    p.Position[2] += 5.0f * k;
}

void UpdateFlare(Particle& p) {
    switch (p.SubType) {
    case 0: case 8:
        Drift(p, 0.5f, true);
        p.Scale -= 0.05f;
        // The light is taken from the scale, so the colour given at spawn is lost at the first
        // update and the flare dims exactly as it shrinks.
        if (p.SubType == 0) p.Light[0] = p.Light[1] = p.Light[2] = p.Scale;
        else { p.Light[0] = p.Scale; p.Light[1] = 0.5f * p.Scale; p.Light[2] = 0.3f * p.Scale; }
        EndAt(p, 0.1f);
        break;
    case 2:
        Drift(p, 4.0f, true);
        p.Scale *= 0.95f;
        p.Light[0] = p.Light[1] = p.Light[2] = p.Scale;
        EndAt(p, 0.3f);
        break;
    case 7:
        // The sine only varies the pace: the climb stays between 5 and 15 units per update and
        // never turns downwards.
        p.Position[2] += std::sin(static_cast<float>(p.LifeTime) + g_fWorldTime) * 5.0f + 10.0f;
        p.Rotation += 30.0f;
        if (p.LifeTime < 10) DivideLight(p, 1.2f);
        EndAt(p, 0.1f);
        break;
    case 6:
        Drift(p, 0.5f, false);
        p.Scale *= 0.95f;
        ScaleLight(p, 0.95f);
        EndAt(p, 0.1f);
        break;
    case 1: case 5: ScaleLight(p, 0.9f); p.Scale *= 0.95f; break;
    case 3:
        ScaleLight(p, 0.9f);
        p.Scale *= 0.85f;
        // Gravity is the height above the owner here. The position is set from the owner each
        // time, so the flare climbs 5 units per update relative to it, even while the owner moves.
        p.Gravity += 5.0f;
        if (LiveFollowed(p.Target)) {
            p.Position[0] = p.Target->Position[0] + 2.0f;
            p.Position[1] = p.Target->Position[1] - 2.0f;
            p.Position[2] = p.Target->Position[2] + p.Gravity;
        }
        break;
    case 4: {
        const OBJECT* o = LiveFollowed(p.Target);
        // The spark ends as soon as its owner is gone or is no longer a player of this kind.
        // RideOwnerBone has to run before Gravity is added to z below, because it resets the
        // position to the bone; Gravity therefore holds the whole height gained so far.
        if (o && o->Type == MODEL_PLAYER && o->Kind == 1) {
            RideOwnerBone(p, *o);
        } else {
            p.Live = 0;
        }
        p.Gravity += (RandomFloat(40) + 60.0f) / 100.0f * 9.5f;
        p.Scale -= (RandomFloat(400) + 400.0f) / 10000.0f;
        p.Position[2] += p.Gravity;
        DivideLight(p, 1.35f);
        break;
    }
    case 9:
        p.Scale -= 0.011f;
        if (p.Scale <= 0.0f) p.LifeTime = 0;
        if (p.LifeTime >= 75) ScaleLight(p, 1.05f);
        else DivideLight(p, 1.05f);
        break;
    case 10:
        p.Rotation -= 10.0f;
        // The flare lasts only while its owner stays in this action. With no owner the test is
        // skipped and the lifetime decides.
        if (p.Target && p.Target->CurrentAction != 244) p.Live = 0;
        break;
    case 11: p.Position[2] += p.Gravity; p.Scale -= 0.0005f; break;
    // Starting from a lifetime of 100 to 109, the flare swells by about 0.4 to 0.6 in all, then
    // loses 0.005 per update, or about 0.4 over the remaining 80.
    case 12: p.Scale += p.LifeTime > 80 ? 0.02f : -0.005f; break;
    case 13: p.Position[1] -= p.Gravity; p.Position[2] += p.Gravity; p.Scale -= 0.001f; break;
    case 14: ScaleLight(p, 0.98f); p.Scale *= 0.95f; break;
    case 15: {
        // A draw of 5 advances the phase by 0.1 radian, so a turn takes about 63 updates. Gravity
        // sets both the climb and, doubled, the radius: 3 gives a radius of 6.
        p.StartPosition[2] += (RandomFloat(10) + 5.0f) * 0.01f;
        const float phase = p.StartPosition[2];
        p.Position[0] = p.StartPosition[0] + std::sin(phase) * p.Gravity * 2.0f;
        p.Position[1] = p.StartPosition[1] + std::cos(phase) * p.Gravity * 2.0f;
        p.Position[2] += p.Gravity;
        p.Scale -= 0.001f;
        if (p.LifeTime > 20) {
            // Alpha reaches 1 after ten updates and is held there until the last 20 units of life,
            // when it falls at the same pace and the shrink quickens.
            p.Alpha = std::fmin(p.Alpha + 0.1f, 1.0f);
        } else {
            p.Scale -= 0.01f;
            p.Alpha -= 0.1f;
        }
        for (int c = 0; c < 3; ++c) p.Light[c] = p.TurningForce[c] * p.Alpha;
        break;
    }
    default: break;
    }
}

void CreateGhostLight(Particle& p, const float light[3]) {
    if (p.SubType != 0) return;
    // UpdateGhostLight subtracts the lifetime from this same 500 to fade the light in, so the two
    // numbers must change together.
    p.LifeTime = 500;
    for (float& c : p.Position) c += RandomFloat(400) - 200.0f;
    for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Position[c];
    p.Scale += (RandomFloat(15) + 15.0f) / 30.0f;
    const float v = (RandomFloat(10) + 5.0f) * 0.08f;
    p.Velocity[0] = p.Velocity[1] = v;
    p.Velocity[2] = 0.0f;
    for (int c = 0; c < 3; ++c) {
        // The colour is set aside and the light starts at black, ready for the fade-in.
        p.TurningForce[c] = light[c];
        p.Light[c] = 0.0f;
    }
}

void UpdateGhostLight(Particle& p) {
    if (p.SubType != 0) return;
    for (int c = 0; c < 3; ++c) p.Position[c] += p.Velocity[c];
    float d2 = 0.0f;
    for (int c = 0; c < 3; ++c) d2 += (p.Position[c] - p.StartPosition[c]) * (p.Position[c] - p.StartPosition[c]);
    const float d = std::sqrt(d2);
    const float turn = RandomFloat(4) * 0.1f + 0.2f;
    // The sign depends on the clock alone, so all ghost lights turn the same way and reverse
    // together about every 3142 clock units.
    p.Rotation += std::sin(g_fWorldTime * 0.001f) > 0.0f ? turn : -turn;
    // Near its start the light gains a tenth of its colour per unit of life spent, reaching full
    // at a lifetime of 490. Once more than 20 units away it loses about 2% per update, and past
    // 500 units it ends.
    if (d <= 20.0f) {
        for (int c = 0; c < 3; ++c)
            p.Light[c] = std::fmin(p.TurningForce[c] * 0.1f * static_cast<float>(500 - p.LifeTime), p.TurningForce[c]);
    } else {
        DivideLight(p, 1.02f);
    }
    if (d > 500.0f) p.Live = 0;
}

void CreateTorchFlame(Particle& p, float scale) {
    p.LifeTime = Random() % 5 + 60;
    p.Scale = (RandomFloat(30) + 30.0f) * 0.02f + scale / 3.0f;
    // Random() % 4 - 2 runs from -2 to 1, so the shift is between -0.5 and 0.25.
    p.Position[0] += static_cast<float>(Random() % 4 - 2) * 0.25f;
    p.Position[1] += static_cast<float>(Random() % 4 - 2) * 0.25f;
    p.Position[2] += static_cast<float>(Random() % 10 - 5);
    p.Gravity = (RandomFloat(2) + 10.0f) * 0.5f;
}

void UpdateTorchFlame(Particle& p) {
    if (p.LifeTime <= 0) return;
    p.Position[2] += p.Gravity;
    // This is an absolute height in the world and not a distance climbed, so a torch placed higher
    // up has shorter flames.
    if (p.Position[2] >= 500.0f) p.Live = 0;
    // The flame shrinks only until its lifetime drops below 20, then keeps its size while it goes
    // on rising.
    if (p.LifeTime >= 20) {
        p.Scale -= 0.02f;
        if (p.Scale <= 0.02f) p.Live = 0;
    }
}

void CreateSplash(Particle& p, float scale) {
    p.LifeTime = 20;
    p.Scale = (RandomFloat(6) + 8.0f) * 0.1f;
    if (p.Type == 30355 || p.SubType == 1)
        for (float& c : p.Position) c += static_cast<float>(Random() % 10 - 5);
    // Here the caller's scale replaces the random one, and Gravity becomes the growth per update:
    // a draw of 50 gives 0.05, against the fixed 0.03 of the other sub-types.
    if (p.SubType == 1) {
        p.Scale = scale;
        p.Gravity = RandomFloat(100) / 1000.0f;
        p.Velocity[1] = 1.0f;
    }
}

void UpdateSplash(Particle& p) {
    p.Scale += p.SubType == 1 ? p.Gravity : 0.03f;
    // In this world the light is set again on each update, so the splash does not dim. Elsewhere a
    // step of 0.05 takes full light to zero over the lifetime of 20, while sub-type 2 still has
    // 0.4 left.
    if (g_MapManager.WorldActive == 34) {
        p.Light[0] = p.Light[1] = 1.0f;
        p.Light[2] = 0.7f;
    } else {
        const float step = p.SubType == 2 ? 0.03f : 0.05f;
        for (float& c : p.Light) c -= step;
    }
}

}  // namespace

bool CreateFlareFamilyParticle(Particle& p, float scale, const float light[3]) {
    switch (p.Type) {
    case 32002: CreateFlare(p, scale, light); return true;
    case 31759: p.LifeTime = 30; return true;
    case 31761: case 31762: CreateGhostLight(p, light); return true;
    case 31763: CreateTorchFlame(p, scale); return true;
    case 30354: case 30355: CreateSplash(p, scale); return true;
    default: return false;
    }
}

bool UpdateFlareFamilyParticle(Particle& p) {
    switch (p.Type) {
    case 32002: UpdateFlare(p); return true;
    case 31759: {
        DivideLight(p, 1.1f);
        p.Scale += 0.02f;
        // Only sub-type 0 seeds new glows, on about half of its updates, so roughly 15 over a
        // lifetime of 30. They appear at StartPosition, not at the glow's current position.
        if (p.SubType == 0 && Random() % 2 == 1) {
            const float reddish[3] = {0.8f, 0.3f, 0.3f};
            SpawnParticle(31759, p.StartPosition, p.Angle, reddish, 1, 1.3f, nullptr);
        }
        return true;
    }
    case 31761: case 31762: UpdateGhostLight(p); return true;
    case 31763: UpdateTorchFlame(p); return true;
    case 30354: case 30355: UpdateSplash(p); return true;
    default: return false;
    }
}
