// Fire tongues (32071, 32073, 32074), the second fire (32072), flames (32077), the trailing fire spark
// (32211) and the red fire column (32368).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"

namespace {

void Rot(Particle& p) { p.Rotation = RandomFloat(360); }

void SetVelocity(Particle& p, float x, float y, float z) {
    p.Velocity[0] = x, p.Velocity[1] = y, p.Velocity[2] = z;
}

// The sign is fixed here, so the tongue runs along negative y: a draw of 8 gives -(8 + 32) × 0.1 =
// -4.0. Drift instead centres its draw on zero and can go either way.
void Push(Particle& p) { SetVelocity(p, 0.0f, -(RandomFloat(16) + 32.0f) * 0.1f, 0.0f); }
void Drift(Particle& p) { SetVelocity(p, 0.0f, (16.0f - RandomFloat(32)) * 0.1f, 0.0f); }
void Upward(Particle& p, float speed) { SetVelocity(p, 0.0f, 0.0f, speed); }

void Grey(Particle& p, float l) { SetParticleLight(p, l, l, l); }

void CreateTongue(Particle& p, float scale) {
    // UpdateTongue relies on this 24: it takes the frame from (23 - LifeTime) / 6 and the grey of
    // sub-types 12 and 13 from LifeTime / 24. A shorter life set below therefore starts further
    // into the frame run: with 10, as in sub-types 15 and 17, (23 - 10) / 6 is already frame 2.
    p.LifeTime = 24;
    switch (p.SubType) {
    case 0: Push(p); p.Scale = (RandomFloat(64) + 128.0f) * 0.01f; Rot(p); break;
    case 1: Push(p); p.Scale = (RandomFloat(4) + 10.0f) * 0.01f; Rot(p); break;
    case 5: case 17:
        if (p.SubType == 17) p.LifeTime = 10;
        Push(p);
        p.Scale = (RandomFloat(64) + 128.0f) * scale * 0.01f;
        Rot(p);
        break;
    // The caller's scale is added here, while sub-type 5 multiplies by it: a draw of 32 gives 160
    // × 0.008 = 1.28 plus scale.
    case 7: case 11: Drift(p); p.Scale = (RandomFloat(64) + 128.0f) * 0.008f + scale; Rot(p); break;
    case 9: {
        Push(p);
        // For this sub-type StartPosition is an offset from the owner, which UpdateTongue adds to
        // the owner's position. The z part drops as the tongue moves off centre: r = -20 gives 190
        // - 1.5 × 20 = 160.
        const float r = RandomFloat(60) - 30.0f;
        p.StartPosition[0] = p.StartPosition[1] = r;
        p.StartPosition[2] = 190.0f - 1.5f * std::fabs(r);
        Rot(p);
        break;
    }
    case 10: Push(p); Rot(p); break;
    case 12: Push(p); Rot(p); p.Scale = (RandomFloat(16) + 150.0f) * scale * 0.012f; break;
    case 13:
        p.LifeTime = 20;
        Upward(p, (RandomFloat(128) + 128.0f) * 0.15f);
        Rot(p);
        p.Scale = (RandomFloat(16) + 150.0f) * 0.012f;
        break;
    case 14: case 15:
        if (p.SubType == 15) {
            p.LifeTime = 10;
            p.Scale = (RandomFloat(64) + 128.0f) * 0.01f;
        } else {
            p.Scale = 1.5f;
        }
        p.TexType = 32260;
        SetVelocity(p, 0.0f, 0.0f, 0.0f);
        Rot(p);
        break;
    case 16: p.LifeTime = 4; break;
    // White replaces the light the particle was spawned with. UpdateTongue then takes 5% off per
    // update, which leaves about 0.29 after 24 updates.
    case 18: Drift(p); Rot(p); p.TexType = 32477; Grey(p, 1.0f); break;
    default: Drift(p); Rot(p); break;
    }
}

void FreeWhenFaded(Particle& p) {
    // Only the third light channel is tested, so a colour with little in that channel ends the
    // particle early, however bright the other two are.
    if (p.Light[2] <= 0.05f || p.Scale <= 0.0f) EndParticle(p);
}

void UpdateTongue(Particle& p) {
    // This sub-type leaves before the shared gravity and frame code, so it gains no height here.
    // Its frames run from 0 at lifetime 3 to 3 at lifetime 0, which fits the lifetime of 4 only if
    // the count has dropped once before the first update.
    if (p.SubType == 16) {
        p.Frame = 3 - p.LifeTime;
        DivideParticleLight(p, 1.7f);
        p.Scale *= 1.1f;
        return;
    }
    p.Gravity += 0.004f;
    switch (p.SubType) {
    case 0: case 7: p.Scale -= 0.04f; break;
    case 5: case 6: case 17: p.Scale -= 0.04f; p.Rotation += 5.0f; break;
    case 8: p.Scale *= 0.95f; p.Rotation += 5.0f; break;
    // While the owner lives, the position is rebuilt from it on each update, so the rise at the
    // end of this function shows only as the current Gravity × 10. Without the owner that rise
    // adds up from update to update.
    case 9:
        // An owner-bound tongue without its owner burns on where it is.
        if (LiveFollowed(p.Target))
            for (int c = 0; c < 3; ++c) p.Position[c] = p.Target->Position[c] + p.StartPosition[c];
        // The division is done on integers before the cast, so the step is 0 for sums of 60 to 99
        // and 1 for 100 to 119. Gravity thus grows in whole jumps on top of the 0.004 above, and
        // the shrink below speeds up with it.
        p.Gravity += static_cast<float>((Random() % 60 + 60) / 100);
        p.Scale -= p.Gravity / 90.0f;
        break;
    case 10: p.Scale *= 0.95f; break;
    case 11: p.Scale += 0.04f; break;
    case 12: case 13:
        p.Rotation += RandomFloat(10) + 10.0f;
        p.Scale -= 0.04f;
        // The grey comes from the lifetime alone and overwrites the light on each update. Sub-type
        // 13 starts with a lifetime of 20, so it begins near 20 / 24 = 0.83 and not at full light.
        Grey(p, static_cast<float>(p.LifeTime) / 24.0f);
        break;
    case 14: p.Rotation += p.Gravity; p.Scale += 0.03f; DivideParticleLight(p, 1.1f); FreeWhenFaded(p); break;
    case 15: p.Scale -= 0.04f; DivideParticleLight(p, 1.1f); FreeWhenFaded(p); break;
    default:
        // Gravity itself grows by 0.004 per update, so the growth speeds up: from a Gravity of 0,
        // ten updates add 0.004 × (1 + 2 + ... + 10) = 0.22 to the scale.
        p.Scale += p.Gravity;
        for (float& c : p.Velocity) c *= 0.98f;
        break;
    }
    // At a lifetime of 24 the integer division cuts -1 / 6 to 0, so the frame does not go
    // negative. Lifetimes of 17, 11 and 5 begin frames 1, 2 and 3.
    p.Frame = (23 - p.LifeTime) / 6;
    p.Position[2] += p.Gravity * 10.0f;
    if (p.SubType == 18) ScaleParticleLight(p, 0.95f);
}

void CreateSecondFire(Particle& p, float scale) {
    switch (p.SubType) {
    case 0: p.LifeTime = 12; SetVelocity(p, 0.0f, -(RandomFloat(8) + 32.0f) * 0.3f, 0.0f); p.Scale = 0.8f; break;
    case 1: p.LifeTime = 3; SetVelocity(p, 0.0f, -(RandomFloat(8) + 32.0f) * 0.3f, 0.0f); break;
    case 2: case 3:
        p.LifeTime = p.SubType == 2 ? 5 : 7;
        SetVelocity(p, 0.0f, -(RandomFloat(8) + 32.0f) * 0.1f, 0.0f);
        break;
    case 4:
        p.LifeTime = 100;
        p.Gravity = RandomFloat(100) / 100.0f * 4.0f + 1.0f;
        // This is no speed: UpdateSecondFire adds it to the lifetime as a phase, so that fires
        // started together stand at different points of their circle.
        p.Velocity[0] = RandomFloat(300) - 150.0f;
        p.Scale = RandomFloat(6) * 0.15f + scale;
        for (float& c : p.Angle) c = 0.0f;
        for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Position[c];
        break;
    case 5: case 6:
        p.LifeTime = 6;
        // Sub-type 5 reads Angle[0] as a strength for its climb: with Angle[0] = 10 and a draw of
        // 50, Gravity is 2 + 12 = 14 units per update. Sub-type 6 uses a fixed 5 in its place.
        p.Gravity = RandomFloat(100) / 100.0f * 4.0f + (p.SubType == 5 ? p.Angle[0] * 1.2f : 5.0f);
        p.Scale = RandomFloat(6) * (p.SubType == 5 ? 0.2f : 0.1f) + scale;
        for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Position[c];
        break;
    case 7: p.LifeTime = 10; break;
    case 8:
        p.LifeTime = 32;
        for (float& c : p.Position) c += RandomFloat(20) - 10.0f;
        // For sub-types 8 and 9 Gravity is the turn per update and not a rise. A draw of 2 gives 7
        // / 5 = 1.4 here and 0.7 in sub-type 9.
        p.Gravity = (RandomFloat(5) + 5.0f) / 5.0f;
        break;
    case 9:
        p.LifeTime = 32;
        p.TexType = 32004;
        p.Gravity = (RandomFloat(5) + 5.0f) / 10.0f;
        break;
    default: p.LifeTime = 2; break;
    }
    Rot(p);
}

void UpdateSecondFire(Particle& p) {
    // The value is above 1 until the lifetime falls under 5, so a long-lived fire fades only at
    // its end. Sub-type 7 starts from 10 × 0.2 = 2.0, while sub-type 1, with a lifetime of 3,
    // starts from 0.6.
    const float l = static_cast<float>(p.LifeTime) * 0.2f;
    switch (p.SubType) {
    case 0: case 3:
        p.Gravity += 0.02f;
        p.Scale += p.Gravity;
        for (float& c : p.Velocity) c *= 1.05f;
        p.Position[2] += p.Gravity * 20.0f;
        Grey(p, l);
        break;
    case 1:
        for (float& c : p.Velocity) c *= 1.05f;
        p.Position[2] += p.Gravity * 20.0f;
        Grey(p, l);
        break;
    case 2: Grey(p, l); break;
    case 4: {
        // The fire circles StartPosition at a radius of 120. One unit of lifetime is 0.1 radian,
        // so a full turn takes about 63 units and the lifetime of 100 covers roughly one and a
        // half. Since x and y are set afresh on each update, anything else that moved them is
        // lost; only z adds up.
        const float t = (static_cast<float>(p.LifeTime) + p.Velocity[0]) * 0.1f;
        p.Position[0] = p.StartPosition[0] + std::sin(t) * 120.0f;
        p.Position[1] = p.StartPosition[1] - std::cos(t) * 120.0f;
        p.Position[2] += p.Gravity;
        p.Scale -= 0.002f;
        break;
    }
    case 5:
        // Angle[2] goes straight into cos and sin, so it must hold radians for this sub-type. It
        // is the heading, followed at 20 units per update.
        p.Position[0] += std::cos(p.Angle[2]) * 20.0f;
        p.Position[1] += std::sin(p.Angle[2]) * 20.0f;
        p.Position[2] += p.Gravity;
        p.Rotation += 1.0f;
        break;
    case 6: p.Position[2] += p.Gravity; p.Rotation += 4.0f; break;
    case 7:
        for (float& c : p.Velocity) c *= 1.05f;
        Grey(p, l);
        break;
    case 8: case 9: p.Scale += 0.13f; p.Rotation += p.Gravity; DivideParticleLight(p, 1.13f); break;
    default: break;
    }
}

// f = sin(clock × 0.002) × 0.3 + 0.7: the flame's red glow.
void Glow(Particle& p) {
    // f stays between 0.4 and 1.0 and repeats about every 3142 clock units. It is taken once at
    // creation, so a flame keeps the glow of its moment, and flames made at the same clock value
    // match.
    const float f = std::sin(g_fWorldTime * 0.002f) * 0.3f + 0.7f;
    SetParticleLight(p, f, f * 0.5f, f * 0.5f);
}

void Grow(Particle& p) { p.Scale += (RandomFloat(32) + 32.0f) * 0.01f; }

// The scale is cut first because the side step, the rise and the speed below are all multiplied by
// it.
void LickingFlame(Particle& p, float extra, float factor) {
    p.Scale -= RandomFloat(20) / 100.0f;
    p.Rotation = RandomFloat(360) - 180.0f;
    // The old x must be stored before the shift: the last line moves y by the same amount, and
    // LickUpdate compares x with it to choose the direction of turn.
    p.StartPosition[0] = p.Position[0];
    const float o = RandomFloat(2) * 0.5f * p.Scale;
    p.Position[0] += o;
    p.Gravity = (RandomFloat(100) / 100.0f + 1.8f) * p.Scale + extra;
    float v = 0.0f;
    // Three results in ten (0, 1 and 2) leave the flame without its own speed; the rest get up to
    // one scale's worth either way.
    if (Random() % 10 > 2) v = (RandomFloat(20) / 10.0f - 1.0f) * p.Scale;
    SetVelocity(p, 0.0f, v * factor, 0.0f);
    p.Position[1] += p.Position[0] - p.StartPosition[0];
}

void CreateFlame(Particle& p, float scale, const float light[3]) {
    switch (p.SubType) {
    case 0: case 12:
        p.LifeTime = p.SubType == 0 ? 20 : 10;
        Upward(p, (RandomFloat(128) + 128.0f) * 0.15f);
        p.Scale = (RandomFloat(64) + 64.0f) * scale * 0.01f;
        break;
    case 1: case 5:
        p.LifeTime = p.SubType == 1 ? 15 : 4;
        if (p.SubType == 1) Grow(p);
        SetVelocity(p, 0.0f, (RandomFloat(4) + 4.0f) * 0.15f, 0.0f);
        break;
    case 2: {
        p.LifeTime = 10;
        Grow(p);
        // For this sub-type light[0] carries the length of the flame jet and not a colour, which
        // is why Glow sets the light afterwards. With a reach of 150 and a draw of 40 the flame
        // starts 60 units along its angle and gets a speed of (150 - 60) / 15 = 6. Ten such steps
        // cover two thirds of the distance left, so it stays within reach.
        const float reach = light[0];
        const float d = RandomFloat(80) * reach / 100.0f;
        const vec3_t step = {0.0f, d, 0.0f};
        MoveByAngle(p.Position, p.Angle, step);
        SetVelocity(p, 0.0f, (reach - d) / 15.0f, 0.0f);
        Glow(p);
        break;
    }
    case 3: p.LifeTime = 10; Grow(p); SetVelocity(p, 0.0f, 0.0f, 0.0f); Glow(p); break;
    case 4:
        p.LifeTime = 5;
        Grow(p);
        p.Gravity = 10.0f;
        // StartPosition holds the owner's last known position here. UpdateFlame adds the owner's
        // movement since then and stores the new one, so the flame follows its owner and still
        // keeps its own rise.
        if (LiveFollowed(p.Target))
            for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Target->Position[c];
        Glow(p);
        break;
    case 6:
        p.LifeTime = 10;
        Upward(p, (RandomFloat(128) + 256.0f) * 0.12f);
        p.Scale = (RandomFloat(64) + 64.0f) * scale * 0.01f;
        break;
    case 7: case 8: p.LifeTime = 33; LickingFlame(p, 0.0f, 1.0f); break;
    case 9: p.LifeTime = 40; LickingFlame(p, 2.0f, 2.0f); break;
    case 10:
        p.LifeTime = Random() % 5 + 20;
        p.Scale = scale * 0.5f + RandomFloat(10) * 0.02f;
        p.Velocity[0] = (RandomFloat(10) + 5.0f) * 0.4f;
        p.Velocity[1] = (RandomFloat(10) - 5.0f) * 0.4f;
        p.Velocity[2] = (RandomFloat(10) + 5.0f) * 0.2f;
        break;
    case 11:
        p.LifeTime = 20;
        Rot(p);
        p.TexType = 32393;
        Upward(p, (RandomFloat(128) + 128.0f) * 0.15f);
        p.Scale = (RandomFloat(64) + 64.0f) * scale * 0.01f;
        break;
    default: break;
    }
}

void LickUpdate(Particle& p, float turn, float rise, float shrink, float fade) {
    // A flame with no side step has equal x values and so takes the negative turn.
    p.Rotation += p.Position[0] > p.StartPosition[0] ? turn : -turn;
    p.Position[2] += rise;
    // Gravity drives both rise and shrink, so faster flames also vanish sooner: Gravity 2 with a
    // divisor of 95 costs about 0.021 of scale per update.
    p.Scale -= p.Gravity / shrink;
    if (p.Scale <= 0.0f) EndParticle(p);
    DivideParticleLight(p, fade);
}

void DimBy(Particle& p, float step) {
    for (float& c : p.Light) c -= step;
}

void UpdateFlame(Particle& p) {
    switch (p.SubType) {
    case 1:
        // A single push partway through the lifetime of 15. It depends on the count passing
        // through exactly 10, so a sub-type 1 flame created with a shorter life would miss it.
        if (p.LifeTime == 10) {
            p.Velocity[1] += 6.4f;
            p.Scale -= 0.15f;
        }
        Rot(p);
        DimBy(p, 0.05f);
        break;
    case 2: case 5: Rot(p); DimBy(p, 0.05f); break;
    case 3: Rot(p); break;
    case 4:
        if (LiveFollowed(p.Target)) {
            for (int c = 0; c < 3; ++c) p.Position[c] += p.Target->Position[c] - p.StartPosition[c];
            for (int c = 0; c < 3; ++c) p.StartPosition[c] = p.Target->Position[c];
        }
        p.Position[2] += p.Gravity;
        p.Gravity += 0.1f;
        Rot(p);
        DimBy(p, 0.05f);
        break;
    case 7: LickUpdate(p, 2.0f, p.Gravity, 95.0f, 1.007f); break;
    case 8: LickUpdate(p, 2.0f, p.Gravity / 2.0f, 95.0f, 1.007f); break;
    case 9: LickUpdate(p, 0.5f, p.Gravity * 1.2f, 98.0f, 1.008f); break;
    case 10:
        // The move uses the velocity from before this update's damping. The sideways part dies
        // away while the upward part gains 0.3 each time, so the flame bends upwards.
        AddVelocityOnWorldAxes(p);
        p.Velocity[0] *= 0.95f;
        p.Velocity[1] *= 0.95f;
        Grey(p, static_cast<float>(p.LifeTime) / 10.0f);
        p.Velocity[2] += 0.3f;
        p.Scale += 0.07f;
        break;
    case 11: DivideParticleLight(p, 1.008f); break;
    default: break;
    }
}

// The spread width is SubType + 15, kept at 1 or more so that no sub-type makes a zero modulus.
void CreateFireSpark(Particle& p) {
    for (float& c : p.Angle) c = 0.0f;
    Rot(p);
    if (p.SubType == -1) {
        p.Scale = 0.25f;
        return;
    }
    // Sub-type 0 gives n = 15 and, by integer division, half = 7; a draw of 10 then gives (10 - 7)
    // × 0.15 = 0.45. The upward part gets 10 more, which the 0.5 taken off per update in
    // UpdateFireParticle uses up after about 20 updates.
    const int n = std::max(p.SubType + 15, 1);
    const float half = static_cast<float>(n / 2);
    p.Velocity[0] = (RandomFloat(n) - half) * 0.15f;
    p.Velocity[1] = (RandomFloat(n) - half) * 0.15f;
    p.Velocity[2] = (RandomFloat(n) - half) * 0.15f + 10.0f;
    p.LifeTime = 50;
    p.Scale = 0.1f;
}

}  // namespace

// False means that the type belongs to another family and the particle was left untouched. A new
// type needs a case both here and in UpdateFireParticle.
bool CreateFireParticle(Particle& p, float scale, const float light[3]) {
    switch (p.Type) {
    case 32071: case 32073: case 32074: CreateTongue(p, scale); return true;
    case 32072: CreateSecondFire(p, scale); return true;
    case 32077: CreateFlame(p, scale, light); return true;
    case 32211: CreateFireSpark(p); return true;
    case 32368:
        p.LifeTime = 20;
        Upward(p, (RandomFloat(100) + 100.0f) * 0.15f);
        p.Scale = (RandomFloat(64) + 64.0f) * scale * 0.01f;
        return true;
    default: return false;
    }
}

bool UpdateFireParticle(Particle& p) {
    switch (p.Type) {
    case 32071: case 32073: case 32074: UpdateTongue(p); return true;
    case 32072: UpdateSecondFire(p); return true;
    case 32077: UpdateFlame(p); return true;
    case 32211: p.Velocity[2] -= 0.5f; return true;
    // Nothing changes here, but true still marks the type as handled.
    case 32368: return true;
    default: return false;
    }
}
