// Impact glows and bone chips, the action glow, the six-frame flash, streak sparks, the pounding ball and blood.
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "characters/bone_registry.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/particles/particle_steps.h"
#include "effects/particles/particle_types.h"

namespace {

// The kHoldAction test in UpdateStrikeParticle applies only while the glow has a target; without
// one it runs its life out.
constexpr int kHoldAction = 244;  // the action the spinning glow lasts through
constexpr int kQuickAction = 1;   // the streaks of an owner in this action burn out three times as fast

float ClockDegrees() { return static_cast<float>(WorldTimeInt() % 360); }

BmdModel* OwnerModel(const OBJECT* o) {
    if (!o || o->Type < 0 || o->Type >= MAX_MODELS) return nullptr;
    return &g_ModelTable[o->Type];
}

// Checks neither the owner nor the bone: both must be valid before the call. An owner without
// matrices of its own falls back to the shared array, whose content depends on which model filled
// it last.
const float (*OwnerBone(const OBJECT* o, int bone))[4] {
    return o->BoneTransform ? o->BoneTransform[bone] : g_SharedBoneMatrices[bone];
}

// A sign of -1 makes the draw shrink the caller's scale. With draws from 0 to n - 1, sub-type 0
// adds 0.48 to 0.79, while sub-type 2 takes off 0.384 to 0.696.
void Burst(Particle& p, float scale, int n, int base, float k, float sign) {
    p.Scale = scale + sign * (RandomFloat(n) + static_cast<float>(base)) * k;
    p.Angle[0] = RandomFloat(360);
    p.Rotation = ClockDegrees();
}

// The chips' flight: a kick of about 6 turned by a random heading, lifted by `lift`.
void OpenFlight(Particle& p, float lift) {
    // The heading has to be drawn before the matrix is built from Angle. The kick is 6.0 or 6.1
    // long; TurningForce then serves as the chip's movement per tick, which ChipFlight adds to
    // Position.
    p.Angle[2] = RandomFloat(360);
    mat34_t m;
    EulerToMatrix(p.Angle, m);
    const vec3_t kick = {0.0f, (RandomFloat(2) + 60.0f) * 0.1f, 0.0f};
    RotateVector(kick, m, p.TurningForce);
    // Added after the rotation, so the lift points straight up whatever the heading.
    p.TurningForce[2] += lift;
    p.Rotation = ClockDegrees();
    p.Alpha = 1.0f;
}

// A chip flies off a random bone of its owner; an owner without bones gives none.
void OpenBoneChip(Particle& p) {
    p.TexType = 32263;
    BmdModel* model = OwnerModel(LiveFollowed(p.Target));
    // The bone count is also the divisor of the draw below, so zero must leave here.
    if (!model || model->BoneCount <= 0) {
        EndParticle(p);
        return;
    }
    const int bone = Random() % model->BoneCount;
    // A bone number past the matrix array moves nothing: the chip then flies from the spawn point
    // it was given.
    if (bone < MAX_BONES) {
        const float(*m)[4] = OwnerBone(p.Target, bone);
        for (int c = 0; c < 3; ++c) p.Position[c] = m[c][3] * model->Scale + p.Target->Position[c];
    }
    for (float& c : p.Velocity) c = 0.0f;
    p.LifeTime = 21;
    p.Scale = (RandomFloat(4) + 8.0f) * 0.01f;
    p.Gravity = (RandomFloat(1) + 4.0f) * 0.1f;
    OpenFlight(p, 4.0f);
}

void CreateImpactGlow(Particle& p, float scale) {
    switch (p.SubType) {
    case 0: p.LifeTime = 16; Burst(p, scale, 32, 48, 0.01f, 1.0f); break;
    case 1:
        p.TexType = 32101;
        p.LifeTime = 20;
        Burst(p, scale, 10, 10, 0.01f, 1.0f);
        // Gravity is a climb speed for this sub-type, 1.6 to 1.96, which the default case of the
        // update raises by 0.2 before each move.
        p.Gravity = (RandomFloat(10) + 40.0f) * 0.04f;
        p.Position[1] += 10.0f;
        break;
    case 2: p.LifeTime = 10; Burst(p, scale, 40, 48, 0.008f, -1.0f); break;
    case 3:
        p.LifeTime = 20;
        Burst(p, scale, 32, 48, 0.008f, 1.0f);
        AttachToOwner(p);
        break;
    case 4: p.LifeTime = 16; Burst(p, scale, 32, 48, 0.01f, 1.0f); break;
    case 5: OpenBoneChip(p); break;
    case 6: case 7:
        p.LifeTime = p.SubType == 6 ? 21 : 18;
        p.Scale = (RandomFloat(4) + 8.0f) * 0.01f + scale;
        p.Gravity = (RandomFloat(1) + 1.0f) * 0.1f;
        OpenFlight(p, 2.0f);
        for (float& c : p.Velocity) c = 0.0f;
        break;
    default: p.LifeTime = 2; p.Scale = scale; break;
    }
}

void GlowBrighter(Particle& p) {
    // The gain shrinks with the remaining life: 0.04 per channel at LifeTime 16, 0.02 at 8.
    const float add = static_cast<float>(p.LifeTime) / 8.0f * 0.02f;
    for (float& c : p.Light) c += add;
}

// Steps 1 to 3 of a chip: fall, tumble, grow.
void ChipFlight(Particle& p) {
    // Gravity acts before the move. A lift of 4 with a gravity of 0.4 adds 3.6 to the first step
    // and nothing to the tenth, after which it pulls the chip down.
    p.TurningForce[2] -= p.Gravity;
    for (int c = 0; c < 3; ++c) p.Position[c] += p.TurningForce[c];
    p.Angle[0] += static_cast<float>(p.LifeTime) * 0.5f;
    p.Angle[1] += static_cast<float>(p.LifeTime) * 0.5f;
    p.Scale += 0.04f;
}

// Step 4: the fade of its last ten ticks and the kick's decay.
void ChipFade(Particle& p) {
    // Alpha is lowered before the callers turn it into light, so ChipFade has to run ahead of the
    // light calls.
    if (p.LifeTime < 10) p.Alpha -= 0.1f;
    // Only the sideways kick decays, 6 to 3.6 to 2.16; the vertical part stays with gravity, so
    // the chip ends up falling almost straight.
    if (p.LifeTime < 20) p.TurningForce[0] *= 0.6f, p.TurningForce[1] *= 0.6f;
}

void ChipSpin(Particle& p, float turn) {
    p.Velocity[0] += 0.05f;
    p.Velocity[1] += 0.05f;
    p.Rotation += turn;
}

bool OwnerGone(const Particle& p) { return !p.Target || !p.Target->Live; }

void UpdateImpactGlow(Particle& p) {
    switch (p.SubType) {
    case 3:
        p.Scale -= 0.03f;
        if (p.Scale < 0.0f || OwnerGone(p)) EndParticle(p);
        FollowOwner(p);
        break;
    case 5:
        ChipFlight(p);
        ChipFade(p);
        // The light is rebuilt from Alpha on each tick, so the caller's colour plays no part: an
        // Alpha of 0.5 gives 0.5, 0 and 0.3.
        SetParticleLight(p, p.Alpha, 0.0f, 0.6f * p.Alpha);
        if (p.Alpha < 0.0f || OwnerGone(p)) EndParticle(p);
        FollowOwner(p);
        ChipSpin(p, 1.0f);
        break;
    case 6:
        ChipFlight(p);
        ChipFade(p);
        SetParticleLight(p, p.Alpha, p.Alpha, p.Alpha);
        if (p.Alpha < 0.0f) EndParticle(p);
        ChipSpin(p, 2.0f);
        break;
    case 7:
        ChipFlight(p);
        p.TexType = 32002;
        ChipFade(p);
        // This multiplies the light already there, so the fade compounds: Alpha 0.9 and then 0.8
        // leave 0.72 of the colour, before the gain that GlowBrighter adds.
        ScaleParticleLight(p, p.Alpha);
        if (p.Alpha < 0.0f) EndParticle(p);
        ChipSpin(p, 2.0f);
        GlowBrighter(p);
        break;
    default:
        GlowBrighter(p);
        p.Gravity += 0.2f;
        p.Position[2] += p.Gravity;
        p.Scale -= 0.1f;
        break;
    }
}

void CreateStreak(Particle& p, float scale) {
    if (p.SubType == 7) {
        p.Scale = RandomFloat(30) / 100.0f + scale;
        p.LifeTime = 15;
        for (float& c : p.Position) c += RandomFloat(10) / 10.0f - 0.5f;
    } else {
        switch (p.SubType) {
        case 5: case 9: p.LifeTime = 20; break;
        case 6: p.LifeTime = 32; break;
        case 8: p.LifeTime = 15; break;
        default: p.LifeTime = 24; break;
        }
    }
    const bool narrow = p.SubType == 8 || p.SubType == 9;
    // Half the range is taken off to centre x: -2.0 to 1.6 normally, -0.8 to 0.4 when narrow. The
    // same half added to z keeps it rising, 1.0 to 2.8 or 0.4 to 1.0.
    const int n = narrow ? 4 : 10, half = narrow ? 2 : 5;
    p.Velocity[0] = (RandomFloat(n) - static_cast<float>(half)) * 0.4f;
    p.Velocity[1] = 0.0f;
    p.Velocity[2] = (RandomFloat(n) + static_cast<float>(half)) * 0.2f;
}

float Distance(const float a[3], const float b[3]) {
    float d = 0.0f;
    for (int c = 0; c < 3; ++c) d += (a[c] - b[c]) * (a[c] - b[c]);
    return std::sqrt(d);
}

void UpdateStreak(Particle& p) {
    OBJECT* o = LiveFollowed(p.Target);
    if ((p.SubType == 1 || p.SubType == 2) && o && o->CurrentAction == kQuickAction) {
        p.LifeTime -= 2;
        // Counted out here, it ends now rather than one drawn tick later.
        if (p.LifeTime <= 0) EndParticle(p);
    }
    if ((p.SubType == 3 || p.SubType == 4) && o) {
        float hand[3];
        // The farther the streak is from the hand, the faster it shrinks: 100 units take off 0.3
        // per tick. If the bone lookup fails, only the common step changes the size.
        if (GetBonePosition(o, p.SubType == 3 ? "Monster82_LHand" : "Monster82_RHand", hand))
            p.Scale -= 0.003f * Distance(p.Position, hand);
    }
    if (p.SubType == 8 && o) {
        BmdModel* model = OwnerModel(o);
        // An owner whose model lacks bone 20 would put the streak on matrices another model left.
        if (model && model->BoneCount > 20) {
            // Model entries are per type, not per object, so the origin is set to this owner right
            // before the transform.
            for (int c = 0; c < 3; ++c) model->Origin[c] = o->Position[c];
            const float local[3] = {6.0f, 6.0f, 0.0f};
            float at[3];
            model->TransformPosition(OwnerBone(o, 20), local, at, true);
            p.Position[0] = at[0];
            p.Position[1] = at[1];
        }
    }
    if (p.SubType == 7) p.Scale -= 0.1f, p.Position[2] += 2.0f;
    else p.Scale -= 0.02f;
    // The hand distance can take off more than is left, so the size stops at zero while the life
    // runs on.
    if (p.Scale < 0.0f) p.Scale = 0.0f;
    p.Velocity[0] *= 0.95f;
    p.Velocity[1] *= 0.95f;
    p.Position[2] += 1.0f;
    // Overwrites the colour with a grey that follows the life: 0.96 at 24, and 1.28 at the 32 of
    // sub-type 6.
    const float l = static_cast<float>(p.LifeTime) / 25.0f;
    SetParticleLight(p, l, l, l);
}

void CreatePoundingBall(Particle& p, float scale, const float light[3]) {
    switch (p.SubType) {
    case 0: case 1:
        p.LifeTime = p.SubType == 0 ? 24 : 15;
        p.Velocity[0] = p.Velocity[2] = 0.0f;
        p.Velocity[1] = -(RandomFloat(16) + 32.0f) * 0.1f;
        p.Scale = (RandomFloat(128) + 128.0f) * 0.01f;
        p.Rotation = RandomFloat(360);
        SetParticleLight(p, 0.5f, 0.5f, 0.5f);
        break;
    case 2:
        p.LifeTime = 20;
        p.Scale = (RandomFloat(128) + 80.0f) * 0.009f;
        p.Rotation = RandomFloat(360);
        SetParticleLight(p, 0.5f, 0.5f, 0.5f);
        break;
    case 3:
        p.LifeTime = Random() % 5 + 47;
        p.Scale = (RandomFloat(72) + 72.0f) * 0.01f * scale;
        p.Rotation = RandomFloat(360);
        p.Gravity = (RandomFloat(24) + 64.0f) * 0.1f;
        OpenFadeIn(p, light);
        break;
    default: p.LifeTime = 2; p.Scale = scale; break;
    }
}

void LifeLight(Particle& p, float n) {
    const float l = static_cast<float>(p.LifeTime) / n;
    SetParticleLight(p, l, l, l);
}

void UpdatePoundingBall(Particle& p) {
    switch (p.SubType) {
    case 0: case 1:
        p.Gravity += 0.004f;
        p.Scale -= 0.02f;
        // Gravity counts tenfold in the climb: the 0.004 added per tick speeds it up by 0.04.
        p.Position[2] += p.Gravity * 10.0f;
        if (p.SubType == 1) LifeLight(p, 10.0f);
        break;
    case 2:
        if (LiveFollowed(p.Target))
            for (int c = 0; c < 3; ++c) p.Angle[c] = p.Target->Angle[c];
        p.Scale -= 0.06f;
        LifeLight(p, 10.0f);
        break;
    case 3:
        FadeInThenOut(p, 14, 1.0f, 2, 2, 0.2f);
        ShrinkOrEnd(p, 3, 5);
        p.Position[2] += p.Gravity;
        p.Rotation += 3.0f;
        break;
    default: break;
    }
}

void CreateBlood(Particle& p) {
    // The spray leaves along the caller's angle, not the tumble drawn for the quad.
    const float along[3] = {p.Angle[0], p.Angle[1], p.Angle[2]};
    // UpdateBlood derives the frame from this 12, so the two must change together.
    p.LifeTime = 12;
    p.Scale = (RandomFloat(4) + 8.0f) * 0.05f;
    p.Angle[0] = RandomFloat(360);
    const float back = -(RandomFloat(16) + 8.0f);
    const float up = RandomFloat(6) - 3.0f;
    SetTurnedVelocity(p, along, 0.0f, back, up);
    if (p.Type == 32084) SetParticleLight(p, 0.1f, 0.0f, 0.0f);
}

void UpdateBlood(Particle& p) {
    // Whole division holds each frame for three ticks: 12 to 10 give 0, 9 to 7 give 1, 3 to 1 give
    // 3.
    p.Frame = (12 - p.LifeTime) / 3;
    for (float& c : p.Velocity) c *= 0.95f;
    AddVelocityOnWorldAxes(p);
}

}  // namespace

// False means the type is not handled here and the particle was left untouched. Both switches list
// the same types, so one added here needs its step in UpdateStrikeParticle too.
bool CreateStrikeParticle(Particle& p, float scale, const float light[3]) {
    switch (p.Type) {
    case 32004: CreateImpactGlow(p, scale); return true;
    case 32257: p.Scale = RandomFloat(10) * 0.02f + scale; p.LifeTime = 100; return true;
    case 32483: p.LifeTime = 6; return true;
    case 32282: case 32283: CreateStreak(p, scale); return true;
    case 32265: CreatePoundingBall(p, scale, light); return true;
    case 32083: case 32084: CreateBlood(p); return true;
    default: return false;
    }
}

bool UpdateStrikeParticle(Particle& p) {
    switch (p.Type) {
    case 32004: UpdateImpactGlow(p); return true;
    case 32257:
        p.Rotation += 10.0f;
        if (p.Target && p.Target->CurrentAction != kHoldAction) EndParticle(p);
        return true;
    case 32483:
        // The sub-type serves as a step counter here, 0 at LifeTime 6 and 5 at 1, so the 6 must
        // match the life set at creation; a sub-type passed in is lost.
        p.SubType = 6 - p.LifeTime;
        ScaleParticleLight(p, 0.95f);
        return true;
    case 32282: case 32283: UpdateStreak(p); return true;
    case 32265: UpdatePoundingBall(p); return true;
    case 32083: case 32084: UpdateBlood(p); return true;
    default: return false;
    }
}
