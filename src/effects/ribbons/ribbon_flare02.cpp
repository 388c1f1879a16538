// The Flare02 ribbons (type 32132): orbiting bands, homing flares, straight flyers and standing bands.
#include "effects/ribbons/ribbon_flare02.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"

namespace {

// Sets up ribbons by sub-type and moves them each tick. Creation takes the life from TargetKey,
// picks width and light by SkillIndex, then lets the sub-type override them; the update switches
// on the same sub-type to home, fly, stand or wind along the target effect's path. The general
// fields change meaning between sub-types: Velocity may be a speed or an angle offset, Direction a
// sway or a radius, so a creation case and its update rule have to be changed together. Sub-types
// that cannot go on without a target clear Live themselves.
void Flyer(RibbonTrail& r, float red, float green, float blue, int blend, int maxTails, float velocity) {
    SetRibbonLight(r, red, green, blue);
    r.BlendMode = static_cast<uint8_t>(blend);
    r.MaxTails = maxTails;
    r.Velocity = velocity;
}

// A band laid at once from the head to the point, freed by its first update.
void LayBand(RibbonTrail& r, const float* targetPosition) {
    r.BlendMode = 3;
    r.LifeTime = 0;
    r.MaxTails = 10;
    r.Angle[0] = r.Angle[1] = r.Angle[2] = 0.0f;
    SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
    // A tenth of the gap, matching the 10 tails laid below: a target 200 away in x gives steps of
    // 20, and the head ends on the target point.
    for (int c = 0; c < 3; ++c) r.StartPosition[c] = (targetPosition[c] - r.Position[c]) / 10.0f;
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    for (int i = 0; i < r.MaxTails; ++i) {
        VectorAdd(r.Position, r.StartPosition, r.Position);
        BuildRibbonTail(&r, m, false);
    }
}

// False when the band had no target and was freed.
bool StandOnTarget(RibbonTrail& r) {
    r.BlendMode = 4;
    r.MaxTails = 20;
    r.LifeTime = 100;
    r.Velocity = 0.0f;
    r.RenderBand = 1;
    // Kept as the height that sub-type 9 adds to its target's position, here and on each update.
    r.Counter = r.SkillIndex;
    if (r.SubType >= 10) {
        SetRibbonLight(r, 0.7f, 0.7f, 0.7f);
        r.MaxTails = 10;
    } else {
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
    }
    // Sub-types 10 and 11 are updated by OrbitingBand, which turns Direction around the path; a
    // zero offset leaves their points on the path itself.
    r.Direction[0] = r.Direction[1] = r.Direction[2] = 0.0f;
    if (!r.Target) {
        r.Live = 0;
        return false;
    }
    VectorCopy(r.Target->Position, r.Position);
    VectorCopy(r.Target->Angle, r.Angle);
    if (r.SubType == 8) r.Position[2] = 300.0f;
    if (r.SubType == 9) r.Position[2] += static_cast<float>(r.Counter);
    return true;
}

// Sub-types 5 and 16 first curl upwards and then chase, one after the other; sub-type 6 chases
// from the start and curls on top of that while its life is 30 or more.
void HomingFlare(RibbonTrail& r) {
    const int sub = r.SubType;
    if (sub == 6 && !r.Target) {
        r.Live = 0;
        return;
    }
    const bool curling = sub == 6 ? r.LifeTime >= 30 : r.LifeTime >= 25;
    if (curling) {
        r.Angle[2] -= 10.0f;
        r.Position[2] += 2.5f;
    }
    if (!curling || sub == 6) {
        // Gains 5 a tick up to 30, so sub-type 5 goes from 3 to 8, 13, 18, 23, 28 and then 30.
        r.Velocity = std::min(r.Velocity + 5.0f, 30.0f);
        const float before = r.Angle[2];
        float goal[3];
        VectorCopy(r.TargetPosition, goal);
        // Sub-type 5 keeps the fixed point from its creation; 6 aims 150 above the target and 16
        // at the target itself. Without a target the goal stays the fixed point.
        if (sub != 5) TargetPointAbove(r, sub == 6 ? 150.0f : 0.0f, goal);
        const float d = FaceTarget(r.Position, r.Angle, goal, r.Velocity);
        // Brakes a fast flare that had to turn more than 20 degrees close to its goal, so that it
        // can come round instead of circling: at 30, sub-type 6 drops to 20 and is back at 25 on
        // the next tick.
        if (d <= 70.0f && std::fabs(before - r.Angle[2]) > 20.0f && r.Velocity >= 20.0f)
            r.Velocity -= sub == 5 ? 5.0f : 10.0f;
    }
    if (r.LifeTime < (sub == 6 ? 15 : 10)) {
        r.Light[0] /= 1.2f;
        // Green and blue follow red, so a coloured flare turns grey as it fades: 1.0, 0.5, 0.3
        // becomes 0.83 in all three.
        r.Light[1] = r.Light[2] = r.Light[0];
    }
    if (sub == 16) {
        LightGroundUnder(r.Position, 1.0f, 1.0f, 1.0f, 1);
        return;
    }
    const float s = GroundFlicker(8, 0.03f);
    if (sub == 5)
        LightGroundUnder(r.Position, 0.4f * s, 0.8f * s, 0.4f * s, 2);
    else
        LightGroundUnder(r.Position, 0.4f * s, s, 0.8f * s, 2);
}

// False when it had no target and was freed.
bool StraightFlyer(RibbonTrail& r) {
    if (!r.Target) {
        r.Live = 0;
        return false;
    }
    // A flyer whose target died is freed, but the rest of this tick still runs: the Live tests
    // below skip its particles, not its fade and ground light.
    if (!r.Target->Live) r.Live = 0;
    if (r.Live && r.SubType == 17) SetRibbonLight(r, 1.0f, 1.0f, 0.2f);
    if (r.Live && r.SubType == 14) {
        RibbonSprite(32049, r.Position, 5.0f, r.Light, nullptr, 0.0f);
        SpawnParticle(32101, r.Position, r.Angle, r.Light, 34, 1.0f, nullptr);
        SpawnParticle(32101, r.Position, r.Angle, r.Light, 35, 1.0f, nullptr);
        // The light is borrowed for one reddish particle and then put back to yellow for the
        // ribbon itself.
        SetRibbonLight(r, 0.7f, 0.3f, 0.3f);
        SpawnParticle(32049, r.Position, r.Angle, r.Light, 10, 4.0f, nullptr);
        SetRibbonLight(r, 1.0f, 1.0f, 0.2f);
    }
    if (r.Live && r.SubType == 15)
        for (int i = 0; i < 2; ++i) SpawnParticle(32113, r.Position, r.Angle, r.Light, 3, 0.5f, nullptr);
    // Comes after the colours set above. Sub-types 14 and 17 are reset to yellow each tick and so
    // stay at 1/1.2 of it, while the others grow darker tick by tick.
    if (r.LifeTime < 15) DimRibbonLight(r, 1.2f);
    if (r.SubType != 18) {
        const float s = GroundFlicker(8, 0.03f);
        LightGroundUnder(r.Position, 0.4f * s, s, 0.8f * s, 2);
    }
    return true;
}

// The band retraces its target effect's path in three steps, winding around it by the angle given.
void RetracePath(RibbonTrail& r, const float* turn) {
    const float* start = EffectStartPosition(r.Target);
    float step[3];
    for (int c = 0; c < 3; ++c) step[c] = (r.Target->Position[c] - start[c]) / 3.0f;
    VectorCopy(start, r.TargetPosition);
    float a[3];
    if (turn) VectorCopy(turn, a);
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    for (int i = 0; i < 3; ++i) {
        VectorAdd(r.TargetPosition, step, r.TargetPosition);
        VectorCopy(r.TargetPosition, r.Position);
        if (turn) {
            // Three steps of 30 degrees wind the band a quarter turn per tick.
            a[1] += 30.0f;
            mat34_t around;
            EulerToMatrix(a, around);
            float out[3];
            RotateVector(r.Direction, around, out);
            VectorAdd(r.Position, out, r.Position);
        }
        // With SkillIndex 0 the band stops growing one short of MaxTails; any other value goes on
        // laying segments.
        if (r.NumTails < r.MaxTails - 1 || r.SkillIndex != 0) BuildRibbonTail(&r, m, false);
    }
}

void OrbitingBand(RibbonTrail& r) {
    if (!r.Target || !r.Target->Live) {
        // The band ends with its head 50 above the last centre it followed.
        r.LifeTime = -1;
        VectorCopy(r.TargetPosition, r.Position);
        r.Position[2] += 50.0f;
        return;
    }
    float a[3];
    VectorCopy(EffectSecondAngle(r.Target), a);
    // Velocity is the band's place around the path in degrees: sub-type 1 holds 90, which cancels
    // the 90 taken off and leaves the target's own angle.
    a[1] = r.Velocity - 90.0f + a[1];
    RetracePath(r, a);
    if (r.LifeTime < 15) DimRibbonLight(r, 1.5f);
}

}  // namespace

void CreateFlare02Ribbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    // TargetKey arrives carrying the life, so it has to be read before it is cleared.
    r.LifeTime = r.TargetKey;
    r.TargetKey = 0;
    r.MaxTails = 50;
    // Any other skill value keeps the width argument.
    if (r.SkillIndex == 0 || r.SkillIndex == 3) r.Width = 20.0f;
    if (r.SkillIndex == 1) r.Width = 40.0f;
    if (r.SkillIndex == 0) SetRibbonLight(r, 0.5f, 0.5f, 0.5f);
    if (r.SkillIndex == 1) SetRibbonLight(r, 1.0f, 0.5f, 0.0f);
    if (r.SkillIndex == 3 && r.Target) VectorCopy(r.Target->Light, r.Light);
    const float width = args.Width;
    switch (r.SubType) {
    case 0:
    case 1:
    case 2:
    case 3: {
        static const float kOffsets[4] = {0.0f, 90.0f, 180.0f, 240.0f};
        r.Velocity = kOffsets[r.SubType];
        // The orbit's radius: a width argument of 20 puts the band 30 from the path. It uses the
        // argument, not the width chosen by skill above.
        r.Direction[0] = 1.5f * width, r.Direction[1] = r.Direction[2] = 0.0f;
        break;
    }
    case 4:
        r.Width = width;
        LayBand(r, args.TargetPosition);
        break;
    case 5:
    case 16:
        r.BlendMode = 4;
        r.FaceMask = 2;
        r.LifeTime = r.SubType == 5 ? 50 : 35;
        r.MaxTails = 8;
        r.Velocity = r.SubType == 5 ? 3.0f : 7.0f;
        r.RenderBand = 2;
        if (r.SubType == 5)
            SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        else
            SetRibbonLight(r, 1.0f, 0.5f, 0.3f);
        break;
    case 6:
        r.Width = width;
        Flyer(r, 1.0f, 1.0f, 1.0f, 4, 16, 5.0f);
        break;
    case 7: {
        r.Width = width;
        Flyer(r, 1.0f, 1.0f, 1.0f, 4, 16, 10.0f);
        r.TexType = 32131;
        r.Direction[0] = 15.0f, r.Direction[1] = r.Direction[2] = 0.0f;
        const float ax = static_cast<float>(Random() % 360);
        const float ay = static_cast<float>(Random() % 360);
        r.Position[0] = args.TargetPosition[0] + 40.0f * std::cos(ax);
        r.Position[1] = args.TargetPosition[1] - 40.0f * std::sin(ay);
        // The fixed middle of the sway; the update swings x around it and keeps y on it.
        VectorCopy(r.Position, r.StartPosition);
        break;
    }
    case 8:
    case 9:
    case 10:
    case 11:
        if (r.SubType <= 9) r.FaceMask = 2;
        r.Width = width;
        // Nothing is left to set on a ribbon that has just freed itself.
        if (!StandOnTarget(r)) return;
        break;
    case 12: r.Width = width, Flyer(r, 0.6f, 0.2f, 0.8f, 4, 16, 70.0f); break;
    case 13: r.Width = width, Flyer(r, 0.7f, 0.7f, 0.3f, 4, 16, 70.0f); break;
    case 14:
    case 17: r.Width = width, Flyer(r, 1.0f, 1.0f, 1.0f, 1, 16, 70.0f); break;
    case 15: r.Width = width, Flyer(r, 0.4f, 0.9f, 0.5f, 1, 16, 70.0f); break;
    case 18: {
        r.Width = width;
        const float white[3] = {1.0f, 1.0f, 1.0f};
        // May point at the ribbon's own light; Flyer takes the channels by value, so rewriting
        // that light is harmless.
        const float* light = args.HasLight ? r.Light : white;
        Flyer(r, light[0], light[1], light[2], 1, 7, 70.0f);
        break;
    }
    case 19:
    case 20:
        r.Width = width;
        Flyer(r, 0.5f, 0.5f, 1.0f, 1, 14, 30.0f);
        r.LifeTime = 50;
        break;
    default: break;
    }
    VectorCopy(args.TargetPosition, r.TargetPosition);
}

bool UpdateFlare02Ribbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    switch (r.SubType) {
    case 5:
    case 6:
    case 16: HomingFlare(r); return true;
    case 12:
    case 13:
    case 14:
    case 15:
    case 17:
    case 18: return StraightFlyer(r);
    case 7:
        // The swing starts 15 wide and narrows by 0.1 a tick, while the climb slows from 10 by the
        // same amount.
        r.Position[0] = r.StartPosition[0] + std::sin(static_cast<float>(r.LifeTime) / 2.5f) * r.Direction[0];
        r.Position[1] = r.StartPosition[1];
        r.Position[2] += r.Velocity;
        r.Velocity -= 0.1f;
        r.Direction[0] -= 0.1f;
        if (r.LifeTime < 15) DimRibbonLight(r, 1.2f);
        return true;
    case 8:
    case 9:
        if (!r.Target) {
            r.Live = 0;
            return false;
        }
        // Live is taken from the target, so the band goes in the same update that finds its target
        // dead.
        r.Live = r.Target->Live;
        VectorCopy(r.Target->Position, r.Position);
        if (r.SubType == 8) r.Position[2] = 300.0f;
        if (r.SubType == 9) r.Position[2] += static_cast<float>(r.Counter);
        return true;
    case 19:
    case 20:
        if (r.Target) RetracePath(r, nullptr);
        return true;
    default: OrbitingBand(r); return true;
    }
}
