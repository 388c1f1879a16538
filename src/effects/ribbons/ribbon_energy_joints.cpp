// The energy joint ribbons (type 32224): homing bolts with a flash, shrinking orbits and glows on a target.
#include "effects/ribbons/ribbon_energy_joints.h"

#include <cmath>

#include "assets/effect_textures.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/sprite_pool.h"

namespace {

// Drives one ribbon type whose sub-type picks the motion. Sub-types 9 and 10 circle the target on
// a shrinking radius, 14 sits on it and widens, 15 and 16 home in with a flash on each run, and
// the others go through the general bolt code. Creation sets the life, colour and stored points
// that the motion functions count down from or aim at. The update ends a ribbon with a null target
// first where its sub-type needs one, so those functions read the target without a check.
bool IsOrbit(int subType) { return subType == 9 || subType == 10; }

// At most 127 / 255, just under one half, so adding 0.5 stays below 1.
float Rand128() { return static_cast<float>(Random() % 128) / 255.0f; }

void RaisedPoint(const float* point, float height, float out[3]) {
    out[0] = point[0];
    out[1] = point[1];
    out[2] = point[2] + height;
}

// The flash on what the bolt reaches: the rotation is drawn before the scale.
void Flash(const float at[3], int scaleSpan, float scaleStep, const float light[3], OBJECT* owner, int blend) {
    const float rotation = static_cast<float>(Random() % 360);
    // The span is both the smallest draw and the number of values: a span of 4 with a step of 0.2
    // gives scales of 0.8 to 1.4.
    const float scale = static_cast<float>(Random() % scaleSpan + scaleSpan) * scaleStep;
    CreateBillboardSprite(TEXTURE_SHINY02, at, scale, light, owner, rotation, blend);
}

void StartOrbit(RibbonTrail& r, int lifeTime, float radius) {
    SetRibbonRun(r, 0.0f, lifeTime, 20);
    SetRibbonLight(r, 0.0909091f, 0.0454545f, 0.0909091f);
    r.NumTails = 0;
    // The spawn yaw, cut to a whole number, becomes the starting phase in tenths of a radian;
    // Direction[0] below serves as the radius.
    r.Counter = static_cast<int>(r.Angle[2]);
    r.Direction[0] = radius;
    if (r.Target) VectorCopy(r.Target->Position, r.TargetPosition);
    VectorCopy(r.TargetPosition, r.Position);
    // For sub-type 10 Arrived holds the sense of turning: a start of 225 or 405 counts up, other
    // starts count down.
    if (r.SubType == 10) r.Arrived = r.Counter == 225 || r.Counter == 405 ? 1 : 0;
}

// False when the orbit ran out of radius this tick.
void Orbit(RibbonTrail& r) {
    float m[3];
    // Old centre minus new centre, so it must be taken before the stored centre is replaced.
    // Subtracting it carries the laid tail along with the target: a move in x from 100 to 105
    // gives -5, and a corner at 50 goes to 55.
    for (int c = 0; c < 3; ++c) m[c] = r.TargetPosition[c] - r.Target->Position[c];
    VectorCopy(r.Target->Position, r.TargetPosition);
    for (int j = 0; j < r.NumTails && j < MAX_RIBBON_TAILS; ++j)
        for (auto& corner : r.Tails[j])
            for (int c = 0; c < 3; ++c) corner[c] -= m[c];
    // The counter changes by 2 per run, which is 0.2 radians, or about 31 runs for a full circle.
    const float phase = 0.1f * static_cast<float>(r.Counter);
    const float life = static_cast<float>(r.LifeTime);
    r.Position[0] = r.TargetPosition[0] + std::sin(phase) * r.Direction[0];
    r.Position[1] = r.TargetPosition[1] + std::cos(phase) * r.Direction[0];
    // Sub-type 9 climbs one unit per run, from 10 at life 90 to 60 at life 40. Sub-type 10 sinks
    // from 300 at life 80 to 150 at life 40.
    r.Position[2] = r.SubType == 9 ? r.TargetPosition[2] + 10.0f + (90.0f - life)
                                   : r.TargetPosition[2] + life / 80.0f * 300.0f;
    r.Counter += r.SubType == 9 || r.Arrived ? 2 : -2;
    r.Direction[0] -= 1.0f;
    // A spent radius ends the orbit by zeroing the life. Sub-type 9 starts with radius 50 and gets
    // here on its 51st run, at life 40, well before its own life is over.
    if (r.Direction[0] < 0.0f) {
        r.Direction[0] = 0.0f;
        r.LifeTime = 0;
    }
    // Sub-type 9 brightens over lives 90 to 81 and sub-type 10 over 80 to 69; the factors lift the
    // starting 0.0909 to about 0.85 and 0.81.
    const int brightFrom = r.SubType == 9 ? 81 : 69;
    const int dimBelow = r.SubType == 9 ? 50 : 40;
    if (r.LifeTime >= brightFrom) {
        const float up = r.SubType == 9 ? 1.25f : 1.2f;
        for (float& c : r.Light) c *= up;
    } else if (r.LifeTime < dimBelow) {
        DimRibbonLight(r, 1.1f);
    }
}

void Glow(RibbonTrail& r) {
    // The factors multiply up run by run: lives 4, 3 and 2 leave 0.8, 0.48 and 0.192 of the light,
    // and life 0 leaves black.
    if (r.LifeTime <= 4)
        for (float& c : r.Light) c *= static_cast<float>(r.LifeTime) / 5.0f;
    r.Width *= 1.05f;
    VectorCopy(r.Target->Position, r.Position);
}

void FlashingBolt(RibbonTrail& r) {
    r.Velocity += 4.0f;
    float aim[3];
    VectorCopy(r.Target->Position, aim);
    FaceTarget(r.Position, r.Angle, aim, 10.0f);
    DimRibbonLight(r, 1.08f);
    // Uses the light already dimmed above, so flash and ribbon fade together.
    Flash(aim, 4, 0.2f, r.Light, r.Target, r.SubType == 16 ? 1 : 0);
}

void Bolt(RibbonTrail& r) {
    const int s = r.SubType;
    r.Velocity += s == 6 ? 2.0f : 4.0f;
    float aim[3];
    if (s == 6) {
        VectorCopy(r.TargetPosition, aim);
    } else if (s == 8 || s == 17) {
        VectorCopy(r.TargetPosition, aim);
        // Steering stops at life 10, after which the bolt keeps its last heading; from life 6 down
        // it no longer needs the goal except for the flash.
        if (r.LifeTime > 10) FaceTarget(r.Position, r.Angle, aim, 10.0f);
        if (r.LifeTime < 6) DimRibbonLight(r, 1.8f);
        RibbonSprite(TEXTURE_FLARE01, r.Position, 1.0f, r.Light, nullptr, 0.0f);
    } else {
        RaisedPoint(r.Target->Position, 120.0f, aim);
        FaceTarget(r.Position, r.Angle, aim, 10.0f);
    }
    // Bolts that start with life 12 come up from black: k is 0 on the first run, 0.5 at life 7 and
    // 1.1 at life 1.
    const float k = static_cast<float>(12 - r.LifeTime) * 0.1f;
    switch (s) {
    case 1: SetRibbonLight(r, 0.4f * k, 0.6f * k, k); break;
    case 2: SetRibbonLight(r, 0.4f * k, k, 0.6f * k); break;
    case 3: SetRibbonLight(r, k, 0.6f * k, 0.4f * k); break;
    case 11: SetRibbonLight(r, 0.9f * k, 0.49f * k, 0.04f * k); break;
    default: break;
    }
    if (s == 6 && r.LifeTime <= 10) {
        // Rises and falls around life 6: 0.3 at life 10, 0.9 at life 6 and 0.15 at life 1.
        const float g = static_cast<float>(6 - std::abs(r.LifeTime - 6)) * 0.15f;
        const float grey[3] = {g, g, g};
        Flash(aim, 8, 0.05f, grey, r.Target, 0);
    }
    // Testing for exactly 1 gives a single flash near the end of the flight.
    if (s != 6 && s != 8 && r.LifeTime == 1) Flash(aim, 8, 0.2f, r.Light, r.Target, 0);
    if (s == 11) {
        const float t = GroundFlicker(4, 0.01f);
        LightGroundUnder(aim, t, t, t, 1);
    }
}

// Sub-types that read their target every tick.
bool NeedsTarget(int subType) { return subType != 6 && subType != 8 && subType != 17; }

}  // namespace

void CreateEnergyJointRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    // Base values for sub-types without a case of their own, such as 1, 2, 3 and 11, whose colour
    // ramp in Bolt counts from this 12.
    SetRibbonRun(r, 0.0f, 12, 2);
    r.Width = args.Width;
    switch (r.SubType) {
    case 6:
        SetRibbonRun(r, 0.0f, 12, 4);
        SetRibbonLight(r, 1.0f, 1.0f, 0.5f);
        break;
    case 8:
        SetRibbonRun(r, 0.0f, 17, 3);
        SetRibbonLight(r, 0.5f, 0.5f, Rand128() + 0.5f);
        // Reads the spawn target point, which must not be null, and stores a goal 100 units above
        // it. The bolt flies to this point even if the target moves.
        RaisedPoint(args.TargetPosition, 100.0f, r.TargetPosition);
        break;
    case 9: StartOrbit(r, 90, 50.0f); break;
    case 10: StartOrbit(r, 80, 80.0f); break;
    case 14:
        SetRibbonRun(r, 0.0f, 10, 10);
        SetRibbonLight(r, 0.8f, 1.0f, 0.8f);
        VectorCopy(args.TargetPosition, r.TargetPosition);
        break;
    case 15: SetRibbonRun(r, 0.0f, 10, 2); break;
    case 16:
        SetRibbonRun(r, 0.0f, 10, 2);
        r.BlendMode = 3;
        break;
    case 17:
        SetRibbonRun(r, 0.0f, 17, 3);
        SetRibbonLight(r, Rand128() + 0.6f, 0.1f, 0.0f);
        RaisedPoint(args.TargetPosition, 100.0f, r.TargetPosition);
        break;
    default: break;
    }
}

bool UpdateEnergyJointRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    // A sub-type that begins to read Target in its motion must also be covered by NeedsTarget, or
    // a null target would be dereferenced.
    if (!r.Target && NeedsTarget(r.SubType)) {
        r.Live = 0;
        return false;
    }
    if (IsOrbit(r.SubType))
        Orbit(r);
    else if (r.SubType == 14)
        Glow(r);
    else if (r.SubType == 15 || r.SubType == 16)
        FlashingBolt(r);
    else
        Bolt(r);
    return true;
}
