// The jittering bolts (types 32019 and 32138), the spark streaks (32222) and the creature tail (32256).
#include "effects/ribbons/ribbon_jitter_bolts.h"

#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"
#include "world/ambient_creatures.h"

namespace {

float Jitter(float width) { return static_cast<float>(Random() % 256 - 128) / width; }

void GroundLightOf(const RibbonTrail& r) {
    const float g = GroundFlicker(4, 0.05f);
    if (r.Type == 32138 && r.SubType == 1)
        LightGroundUnder(r.Position, g, 0.1f * g, 0.1f * g, 2);
    else if (r.Type == 32138)
        LightGroundUnder(r.Position, g, 0.6f * g, 0.3f * g, 2);
    else
        LightGroundUnder(r.Position, 0.0f, 0.1f * g, 0.2f * g, 2);
}

// The spark streaks that fade to grey keep their red in all three channels.
void FadeToGrey(RibbonTrail& r, float speedGain, float divisor) {
    r.Velocity += speedGain;
    r.Light[0] /= divisor;
    r.Light[1] = r.Light[2] = r.Light[0];
}

}  // namespace

void CreateJitterBoltRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs&) {
    RibbonTrail& r = *ribbon;
    if (r.Type == 32138) r.TexScroll = 1;
    r.Width = 60.0f;
    SetRibbonRun(r, JITTER_BOLT_STEP, 2, MAX_RIBBON_TAILS);
    if (r.SubType == 0)
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
    else if (r.SubType == 1 && r.Type == 32138)
        SetRibbonLight(r, 0.35f, 0.1f, 1.0f);
    else if (r.SubType == 1)
        SetRibbonLight(r, 0.0f, 0.3f, 1.0f);
}

bool UpdateJitterBoltRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    if (!r.Target) {
        r.Live = 0;
        return false;
    }
    for (int step = 0; step < r.MaxTails; ++step) {
        TargetPointAbove(r, 80.0f, r.TargetPosition);
        const float d = FaceTarget(r.Position, r.Angle, r.TargetPosition, 25.0f);
        r.Direction[0] += Jitter(r.Width);
        r.Direction[2] += Jitter(r.Width);
        for (float& c : r.Direction) c *= 0.8f;
        vec3_t turned;
        VectorAdd(r.Angle, r.Direction, turned);
        mat34_t m;
        EulerToMatrix(turned, m);
        BuildRibbonTail(&r, m, false);
        if (2.0f * r.Velocity >= d) {
            if (Random() % 2 == 0) SpawnParticle(32071, r.Position, r.Angle, r.Light, 0, 1.0f);
            break;
        }
        GroundLightOf(r);
        const vec3_t forward = {0.0f, -r.Velocity, 0.0f};
        vec3_t moved;
        RotateVector(forward, m, moved);
        VectorAdd(r.Position, moved, r.Position);
    }
    return true;
}

void CreateSparkStreakRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    r.MaxTails = 2;
    r.Width = 2.0f;
    switch (r.SubType) {
    case 1:
        r.Velocity = static_cast<float>(Random() % 20 + 16);
        r.LifeTime = Random() % 4 + 4;
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        break;
    case 4:
        r.Width = args.Width * 2.0f + 4.0f;
        r.Velocity = static_cast<float>(Random() % 5 + 4);
        r.LifeTime = Random() % 10 + 8;
        r.MaxTails = 4;
        SetRibbonLight(r, 1.0f, 0.2f, 0.2f);
        break;
    case 5:
        r.Velocity = static_cast<float>(Random() % 20 + 6);
        r.LifeTime = Random() % 8 + 8;
        SetRibbonLight(r, 0.7f, 0.1f, 0.1f);
        break;
    default:  // 0 and 3
        r.Velocity = static_cast<float>(Random() % 20 + 6);
        r.LifeTime = Random() % 8 + 8;
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        break;
    }
}

bool UpdateSparkStreakRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    if (r.SubType == 1)
        FadeToGrey(r, 0.3f, 1.4f);
    else if (r.SubType == 3 || r.SubType == 4)
        FadeToGrey(r, 0.1f, 1.1f);
    return true;
}

void CreateCreatureTailRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    r.Width = args.Width;
    SetRibbonRun(r, 3.0f, 120, 28);
}

bool UpdateCreatureTailRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    if (!r.Target || !r.Target->Live) {
        r.Live = 0;
        return false;
    }
    VectorCopy(CreatureTrailAnchor(r.Target), r.Position);
    return true;
}
