// Ballistic sparks (32048), the spark sheet and explosion emitter (32050), electric arcs (32054) and the
// lightning glows, strip and flash (32066, 32065, 32039).
#include "assets/bmd_model.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// The owner's bone in world space; a missing owner, model or bone keeps the particle where it is.
void FollowOwnerBone(Particle& p, int bone) {
    // The liveness test comes first, so Target is read only when there is an owner to follow.
    BmdModel* model = LiveFollowed(p.Target) ? GetModel(p.Target->Type) : nullptr;
    float at[3];
    // The bone position goes into a local first, so a failed lookup cannot disturb Position.
    if (model && model->TransformByObjectBone(at, p.Target, bone))
        for (int c = 0; c < 3; ++c) p.Position[c] = at[c];
}

void AboveOwner(Particle& p, float height) {
    if (!LiveFollowed(p.Target)) return;
    for (int c = 0; c < 3; ++c) p.Position[c] = p.Target->Position[c];
    p.Position[2] += height;
}

void LightTerrain(const Particle& p, float r, float g, float b, int radius) {
    const float rgb[3] = {r, g, b};
    // The values are added to the frame's terrain light, so negative ones darken it.
    AddTerrainLight(p.Position[0], p.Position[1], rgb, radius, g_TerrainFrameLight);
}

void CreateBallisticSpark(Particle& p, float scale) {
    p.Scale = (RandomFloat(4) + 4.0f) * 0.1f;
    const int sub = p.SubType;
    // These subtypes share one launch recipe and differ only in the adjustments below; the others
    // are set up one by one in the second switch.
    const bool standard = sub == 0 || sub == 2 || sub == 3 || sub == 4 || sub == 6 || sub == 11 || sub == 13 || sub == 14;
    if (standard) {
        p.LifeTime = Random() % 16 + 24;
        p.Angle[2] = RandomFloat(360);
        p.Gravity = RandomFloat(16) + 6.0f;
        float launch = (RandomFloat(20) + 20.0f) * 0.1f;
        const float* turn = p.Angle;
        // Declared outside the switch because turn may point to it when SetTurnedVelocity is
        // called after the switch.
        float own[3];
        switch (sub) {
        case 2: p.Scale *= 2.0f; launch *= 3.0f; break;
        case 4: p.Scale *= 3.0f; launch *= 10.0f; break;
        case 6:
            p.LifeTime = Random() % 4 + 4;
            p.Scale = scale;
            p.Gravity = 0.0f;
            p.TexType = 32049;
            // Draws a second time and replaces the launch speed from above: a draw of 0 gives 4
            // instead of 2.
            launch = (RandomFloat(20) + 20.0f) * 0.2f;
            break;
        case 11: SetParticleLight(p, 1.0f, 0.3f, 0.3f); break;
        case 13: p.Scale *= 1.6f; launch *= 1.5f; p.TexType = 32049; break;
        case 14:
            p.Scale *= 2.6f;
            // Drops any tilt the particle came with, so only the heading is random.
            own[0] = own[1] = 0.0f, own[2] = RandomFloat(360);
            for (int c = 0; c < 3; ++c) p.Angle[c] = own[c];
            turn = own;
            break;
        default: break;
        }
        SetTurnedVelocity(p, turn, 0.0f, launch, 0.0f);
        return;
    }
    switch (sub) {
    case 7: p.LifeTime = Random() % 12 + 12; break;
    case 8: case 10:
        p.TexType = sub == 10 ? 32260 : 32049;
        p.LifeTime = Random() % 16 + 24;
        p.Angle[2] = RandomFloat(360);
        p.Gravity = RandomFloat(16) + 6.0f;
        {
            // The signed draw sends sparks both forwards and backwards along their heading, at up
            // to about 9 after the factor of 3.
            const float launch = (RandomFloat(60) - 30.0f) * 0.1f;
            p.Scale *= 1.5f;
            SetTurnedVelocity(p, p.Angle, 0.0f, launch * 3.0f, 0.0f);
        }
        break;
    case 9:
        p.Scale = scale * 1.2f + (RandomFloat(4) + 4.0f) * 0.1f;
        p.LifeTime = Random() % 16 + 50;
        p.Angle[2] = RandomFloat(360);
        p.Gravity = RandomFloat(2);
        SetTurnedVelocity(p, p.Angle, 0.0f, (RandomFloat(10) + 10.0f) * 0.05f, 0.0f);
        break;
    case 12:
        p.Scale = (RandomFloat(4) + 4.0f) * 0.1f + scale;
        p.LifeTime = Random() % 16 + 24;
        p.Angle[2] = RandomFloat(360);
        p.Gravity = RandomFloat(16) + 6.0f;
        SetTurnedVelocity(p, p.Angle, 0.0f, (RandomFloat(20) + 20.0f) * 0.1f, 0.0f);
        break;
    case 5:
        if (LiveFollowed(p.Target))
            for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Target->Position[c];
        p.Scale = scale;
        p.LifeTime = Random() % 4 + 12;
        p.Gravity = 0.0f;
        p.TexType = 32049;
        break;
    default: p.LifeTime = Random() % 8 + 8; break;
    }
}

void UpdateBallisticSpark(Particle& p) {
    const int sub = p.SubType;
    // Light is above 1 while more than 16 ticks remain: 32 gives 2, 16 gives 1 and 8 gives 0.5.
    const float b = static_cast<float>(p.LifeTime) / 16.0f;
    if (sub == 11) SetParticleLight(p, b, 0.3f * b, 0.3f * b);
    else if (sub != 8) SetParticleLight(p, b, b, b);
    p.Position[2] += p.Gravity;
    // Comes on top of the general pull of 2 further down, which makes 2.3 a tick for subtypes 5
    // and 6.
    if (sub == 5) p.Gravity -= 0.3f;
    if (sub == 6) {
        p.Gravity -= 0.3f;
        // Replaces the fade set above, so subtype 6 keeps a constant brightness.
        SetParticleLight(p, 0.9f, 0.9f, 0.9f);
    }
    if (sub == 8 || sub == 10) DivideParticleLight(p, 1.02f);
    p.Gravity -= sub == 7 ? 0.6f : sub == 9 ? 0.4f : 2.0f;
    BounceOnTerrain(p);
    AddVelocityOnWorldAxes(p);
    // 5 and 6 ride along with their owner; without one they fly on their own.
    if ((sub == 5 || sub == 6) && LiveFollowed(p.Target)) {
        for (int c = 0; c < 3; ++c) {
            // The difference is old minus new, hence the subtraction below: an owner moving from
            // 100 to 110 gives -10, and the spark moves forward by 10.
            const float d = p.StartPosition[c] - p.Target->Position[c];
            p.StartPosition[c] = p.Target->Position[c];
            p.Position[c] -= d;
        }
    }
}

void CreateSparkSheet(Particle& p, float scale) {
    switch (p.SubType) {
    case 0:
        // The update derives the frame from 16 minus the lifetime, so the two numbers have to
        // change together.
        p.LifeTime = 16;
        p.Scale = scale + (RandomFloat(10) - 5.0f) * 0.03f;
        for (float& c : p.Position) c += RandomFloat(10) - 5.0f;
        break;
    case 1: p.LifeTime = 12; break;
    case 2: case 3: p.Scale = 0.4f; p.LifeTime = 16; break;
    default: break;
    }
}

void UpdateSparkSheet(Particle& p) {
    switch (p.SubType) {
    // Integer division holds each picture for four ticks: lifetimes 16 to 13 give frame 0 and 4 to
    // 1 give frame 3.
    case 0: p.Frame = (16 - p.LifeTime) / 4; break;
    case 1:
        // Subtype 1 is an emitter: from a lifetime of 12 it sets off a burst at 12, 9, 6 and 3,
        // each at its own random offset, and stays in place itself.
        if (p.LifeTime % 3 == 0) {
            float at[3];
            for (int c = 0; c < 3; ++c) at[c] = p.Position[c] + RandomFloat(100) - 50.0f;
            SpawnExplosion(at, true, 0);
        }
        break;
    case 2: case 3:
        // Once the owner is gone, both the animation and the position stay as they were.
        if (!LiveFollowed(p.Target)) break;
        p.Frame = (16 - p.LifeTime) / 4;
        FollowOwnerBone(p, p.SubType == 2 ? 37 : 28);
        break;
    default: break;
    }
}

void CreateArc(Particle& p, float scale) {
    p.Scale = (RandomFloat(8) + 6.0f) * scale * 0.1f;
    p.Rotation = RandomFloat(360);
    // Here Gravity is the spin added to Rotation each tick; subtype 2 sets both to 0 and so stands
    // still.
    p.Gravity = 20.0f;
    switch (p.SubType) {
    case 1: p.LifeTime = 10; SetParticleLight(p, 0.5f, 0.5f, 0.5f); break;
    case 2:
        p.TexType = 32141;
        p.LifeTime = 10;
        p.Scale = (RandomFloat(8) + 6.0f) * scale * 0.1f + 0.3f;
        p.Rotation = 0.0f;
        p.Gravity = 0.0f;
        break;
    case 3: case 4: case 5: p.LifeTime = 25; break;
    case 6: p.LifeTime = 20; break;
    case 7: p.LifeTime = 5; break;
    default: break;
    }
}

void UpdateArc(Particle& p) {
    p.Rotation += p.Gravity;
    switch (p.SubType) {
    case 1: {
        const float b = static_cast<float>(p.LifeTime) / 15.0f;
        // Overwrites the 0.5 from creation: a lifetime of 10 gives about 0.67, falling evenly from
        // there.
        SetParticleLight(p, b, b, b);
        p.Scale += 0.1f;
        break;
    }
    // Takes a fixed amount off each channel, so the differences between the channels stay the same
    // while the light fades.
    case 2: for (float& c : p.Light) c -= 0.01f; break;
    case 3: case 4:
        FollowOwnerBone(p, p.SubType == 3 ? 37 : 28);
        DivideParticleLight(p, 1.01f);
        break;
    case 5: AboveOwner(p, 80.0f); DivideParticleLight(p, 1.01f); break;
    case 7: ScaleParticleLight(p, 0.97f); break;
    default: break;
    }
}

void CreateLightningGlow(Particle& p, const float light[3]) {
    switch (p.SubType) {
    case 0: p.Scale = 0.15f; break;
    case 1: p.LifeTime = 10; p.Scale = 0.0f; break;
    case 2: p.LifeTime = 20; p.Scale = 1.0f; break;
    case 3: p.LifeTime = 1; break;
    case 4: p.Scale = 0.25f; break;
    default: break;
    }
    // Subtypes 4 and 5 take the caller's light as it is; the others are raised by 0.5 in each
    // channel.
    const float add = p.SubType == 4 || p.SubType == 5 ? 0.0f : 0.5f;
    for (int c = 0; c < 3; ++c) p.Light[c] = light[c] + add;
}

void UpdateLightningGlow(Particle& p) {
    // Taken from the world clock, so glows updated at the same time share one value: a time of
    // 2500 gives 0.5, and it starts over at each full 1000.
    p.Rotation = static_cast<float>(WorldTimeInt() % 1000) * 0.001f;
    const float b = static_cast<float>(p.LifeTime) / 10.0f;
    // Runs before subtype 2 is moved to its owner, so the ground is lit at the place from the
    // previous tick.
    LightTerrain(p, 0.5f * b, b, 0.8f * b, 3);
    if (p.SubType == 2) {
        p.Scale += 0.1f;
        SetParticleLight(p, 0.5f * b, b, 0.8f * b);
        AboveOwner(p, 80.0f);
    }
}

void CreateLightningStrip(Particle& p) {
    p.LifeTime = 10;
    p.Scale = 1.8f;
    p.Angle[0] = 30.0f;
    // This random tint lasts only until the first update, which sets the light from the lifetime.
    for (float& c : p.Light) c = (RandomFloat(4) + 6.0f) * 0.1f;
    p.Position[2] += 260.0f;
}

void UpdateLightningStrip(Particle& p) {
    p.Frame = Random() % 4;
    const float b = static_cast<float>(p.LifeTime) / 5.0f;
    SetParticleLight(p, b, b, b);
    // A wide dark patch goes down first and a smaller bluish one on top, so the flash stands out.
    // Where both act in full, the sum is -0.4b, -0.2b and 0.4b.
    LightTerrain(p, -0.6f * b, -0.6f * b, -0.6f * b, 6);
    LightTerrain(p, 0.2f * b, 0.4f * b, b, 4);
}

}  // namespace

bool CreateSparkParticle(Particle& p, float scale, const float light[3]) {
    switch (p.Type) {
    case 32048: CreateBallisticSpark(p, scale); return true;
    case 32050: CreateSparkSheet(p, scale); return true;
    case 32054: CreateArc(p, scale); return true;
    case 32066: CreateLightningGlow(p, light); return true;
    case 32065: CreateLightningStrip(p); return true;
    case 32039:
        p.LifeTime = 10;
        // Gravity is the growth rate of the flash; Rotation is fixed here and not changed by the
        // update.
        p.Gravity = 0.1f;
        p.Rotation = p.Angle[2] + 135.0f;
        return true;
    default: return false;
    }
}

bool UpdateSparkParticle(Particle& p) {
    switch (p.Type) {
    case 32048: UpdateBallisticSpark(p); return true;
    case 32050: UpdateSparkSheet(p); return true;
    case 32054: UpdateArc(p); return true;
    case 32066: UpdateLightningGlow(p); return true;
    case 32065: UpdateLightningStrip(p); return true;
    case 32039: {
        // The growth itself speeds up: the scale gains 0.11 in the first tick, 0.12 in the second,
        // and 1.55 over ten ticks.
        p.Gravity += 0.01f;
        p.Scale += p.Gravity;
        const float b = static_cast<float>(p.LifeTime) / 10.0f;
        SetParticleLight(p, b, b, b);
        return true;
    }
    default: return false;
    }
}
