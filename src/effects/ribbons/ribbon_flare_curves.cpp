// The flare ribbons that follow a computed curve: helices, homing swirls, orbit, band, burst, arc and ring.
#include "data/effect_type_numbers.h"
#include "effects/ribbons/ribbon_flare_curves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/sound_effects.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/skills/area_attack.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"

namespace {

// Computes the heads of curve-shaped flares from formulas rather than by steering.
// CreateFlareCurve sets the values of a sub-type and UpdateFlareCurve applies the matching formula
// each tick; both report false for a sub-type they do not know, so the caller can treat it
// otherwise. TargetPosition, StartPosition, Direction and TurningForce serve as working state
// whose meaning depends on the curve: a moving axis, a pivot, a phase or angles in degrees. Most
// formulas read LifeTime as their clock, so changing a life also changes the shape.
constexpr float kPi = 3.14159265f;
constexpr float kDegree = kPi / 180.0f;

bool IsSwirl(int sub) { return sub == 7 || sub == 11 || sub == 25 || sub == 45 || sub == 46 || sub == 47; }
bool IsHelix(int sub) { return sub == 4 || sub == 6 || sub == 12; }

void CreateHelix(RibbonTrail& r) {
    float k = -2.0f;
    if (r.SubType == 12) {
        r.LifeTime = 70, r.MaxTails = 50, k = -4.0f;
        SetRibbonLight(r, 0.1f, 0.1f, 1.0f);
    } else if (r.SubType == 6) {
        const bool blue = r.Type == 32229;
        r.LifeTime = blue ? 15 : 20, r.MaxTails = blue ? 15 : 30;
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
    } else {
        r.LifeTime = 110, r.MaxTails = 200;
        if (r.Target) VectorCopy(r.Target->Light, r.Light);
    }
    // A random phase for the helix, not a direction; the two values after it are the axis's drift
    // per tick in x and y.
    r.Direction[0] = static_cast<float>(Random() % 360);
    r.Direction[1] = k * std::sin(-r.Angle[2] * kDegree);
    // At angle 0 the drift is 0 in x and k in y, so a k of -2 moves the axis 2 units a tick
    // towards negative y.
    r.Direction[2] = k * std::cos(-r.Angle[2] * kDegree);
}

// Lays MaxTails segments from the head by StartPosition each.
void LaySteps(RibbonTrail& r) {
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    for (int i = 0; i < r.MaxTails; ++i) {
        VectorAdd(r.Position, r.StartPosition, r.Position);
        BuildRibbonTail(&r, m, false);
    }
}

void CreateArc(RibbonTrail& r) {
    // Staggers the arcs, because Arc holds still while the life is 20 or more: key 0 starts at 24
    // and waits longest, key 4 starts at 20. Key 5 gets a life of 10 below and sweeps without
    // waiting.
    r.LifeTime = 24 - r.TargetKey;
    r.MaxTails = 15;
    r.NumTails = -1;
    r.Velocity = 0.0f;
    // The second value is the turn in degrees and the third the number of steps for the coming
    // tick; Arc raises both.
    r.Direction[0] = 1.0f, r.Direction[1] = 5.0f, r.Direction[2] = 1.0f;
    r.TailEnabled = 0;
    VectorCopy(r.Angle, r.TurningForce);
    r.Counter = r.TargetKey;
    switch (r.Counter) {
    case 0: r.TurningForce[2] += 90.0f, r.Position[2] += 200.0f; break;
    case 1: r.TurningForce[2] += 90.0f, r.Position[2] += 10.0f; break;
    case 2: r.TurningForce[2] -= 90.0f, r.Position[2] += 200.0f; break;
    case 3: r.TurningForce[2] -= 90.0f, r.Position[2] += 10.0f; break;
    case 4: r.TurningForce[2] += 180.0f, r.Position[2] += 100.0f; break;
    case 5:
        r.TurningForce[0] = 90.0f, r.Position[2] += 100.0f;
        r.LifeTime = 10, r.MaxTails = 20, r.FaceMask = 2;
        break;
    default: break;
    }
    // Taken after the height shift, as this is the pivot the arc sweeps around.
    VectorCopy(r.Position, r.StartPosition);
}

// The head circles in an upright plane across the drift: u is the sideways offset and v the
// height, both measured from the moving axis in TargetPosition.
void Helix(RibbonTrail& r) {
    const float life = static_cast<float>(r.LifeTime);
    float u = 0.0f, v = 0.0f;
    if (r.SubType == 6) {
        const float theta = r.Direction[0] + life * (r.Type == 32229 ? 0.8f : 0.5f);
        // The radius is twice the remaining life, so the coil closes from about 40 at life 20 to 2
        // at the end.
        const float m = std::max(life, 1.0f);
        u = -std::cos(theta) * 2.0f * m;
        v = std::sin(theta) * 2.0f * m;
    } else if (r.SubType == 12) {
        const float theta = (life + r.Direction[0]) * 0.1f;
        u = -std::cos(theta) * 26.0f;
        // The last term sinks the coil as life runs out: 6 lower at life 70, 27 lower at 0.
        v = std::sin(theta) * 26.0f - (90.0f - life) * 0.3f;
    } else {
        const float theta = (life + r.Direction[0]) * 0.1f;
        // The radius shrinks from 97.5 at life 110 to 26 at life 0.
        const float m = std::max(life + 40.0f, 10.0f);
        u = -std::cos(theta) * 0.65f * m;
        v = std::sin(theta) * 0.65f * m;
    }
    r.TargetPosition[0] += r.Direction[1];
    r.TargetPosition[1] += r.Direction[2];
    // At angle 0 this is 90 degrees, so u runs along x while the axis drifts along y.
    const float across = (90.0f - r.Angle[2]) * kDegree;
    r.Position[0] = r.TargetPosition[0] + std::sin(across) * u;
    r.Position[1] = r.TargetPosition[1] + std::cos(across) * u;
    r.Position[2] = r.TargetPosition[2] + v;
}

// False when the swirl's target effect is gone (it ends early).
bool Swirl(RibbonTrail& r, int slotIndex) {
    const int sub = r.SubType;
    const bool spell = sub == 11 || sub == 25;
    if (spell && !r.Target) {
        r.Live = 0;
        r.LifeTime = -1;
        return false;
    }
    const int64_t tick = g_iLogicTickCount;
    // Gives slots phases far apart, with odd slots running forwards in time and even ones
    // backwards, so swirls alive together do not move alike.
    const int64_t s = static_cast<int64_t>(slotIndex) * 53731 + (slotIndex % 2 == 1 ? tick : -tick);
    const double speed = sub == 11 ? 1.5 : 1.0;
    const double sd = static_cast<double>(s);
    const double a = std::sin((sd + 55555.0) * 0.048 * speed), b = std::cos((sd + 55555.0) * 0.048 * speed);
    const double p = std::sin(sd * 0.0613 * speed), q = std::cos(sd * 0.0613 * speed);
    const double g = std::sin((sd + 11111.0) * 0.1113 * speed), h = std::cos((sd + 11111.0) * 0.1113 * speed);
    // The sines and cosines pair up so that this vector has length 1; the radius below is
    // therefore the true distance from the centre.
    const float noise[3] = {static_cast<float>(h * a * p - g * b), static_cast<float>(g * a * p + h * b),
                            static_cast<float>(a * q)};
    const float t = static_cast<float>(r.LifeTime) * 40.0f / 30.0f;
    // The percentage of the swirl's own point in the blend with the goal. For a spell, life 30
    // gives t 40 and weight 100, life 15 gives t 20 and weight 80, and life 0 gives 0, which is
    // the goal alone.
    float weight = spell ? (t < 20.0f ? 4.0f * t : t + 60.0f) : (t < 10.0f ? 7.0f * t : t + 60.0f);
    // Scales for the random extra life of up to 9 ticks, so the weight starts no higher than 100:
    // a Counter of 6 starts at life 36 with 108 / 36 * 30 = 90.
    weight = weight / static_cast<float>(r.Counter + 30) * 30.0f;
    if (r.LifeTime == 30) PlaySoundEffect(FLARE_SWIRL_SOUND, nullptr, 0);
    // A spell starts 150 out and closes in; the others start on their centre and spread to 150
    // once the life falls below 30.
    const float radius = spell ? std::min(std::max(t - 10.0f, 0.0f) * 5.0f, 150.0f)
                               : std::min(std::max(40.0f - t, 0.0f) * 15.0f, 150.0f);
    for (int c = 0; c < 3; ++c) r.Position[c] = r.TargetPosition[c] + noise[c] * radius;
    if (r.Target) {
        const float* goal = spell ? EffectStartPosition(r.Target) : r.Target->Position;
        for (int j = 0; j < 3; ++j) {
            const int64_t n = static_cast<int64_t>(j) * 3711 + static_cast<int64_t>(slotIndex) * 51231;
            const float wobble = 25.0f * std::cos(static_cast<float>(n + s / 10) * 0.01f);
            r.Position[j] = (weight * r.Position[j] + (100.0f - weight) * (goal[j] + wobble)) * 0.01f;
        }
    }
    // Does not add up over ticks, since the head is computed afresh from TargetPosition each time.
    if (!spell) r.Position[2] += 100.0f;
    float colour[3] = {0.5f, 0.5f, 1.0f};
    if (sub == 11) colour[0] = colour[1] = 0.3f, colour[2] = 0.5f;
    if (sub == 25) colour[0] = 0.9f, colour[1] = 0.4f, colour[2] = 0.6f;
    if (spell && r.SkillIndex == 1) {
        // The target effect is carried along by the swirl and tested for a hit at its new place.
        // The goal above is the effect's start point, so moving the effect does not bend the path.
        // The target is known to be set, as a spell without one has already returned.
        VectorCopy(r.Position, r.Target->Position);
        ProcessEffectHit(r.Target);
    }
    if (sub == 45 && r.LifeTime <= 1 && r.Target) {
        OBJECT* t0 = r.Target;
        SpawnEffect(EFFECT_PILLAR, t0->Position, t0->Angle, t0->Light, 1, t0, -1, 0, 0, 0, 0.0f, -1);
        SpawnEffect(EFFECT_CYLINDER, t0->Position, t0->Angle, t0->Light, 1, t0, -1, 0, 0, 0, 0.0f, -1);
    }
    if (sub != 47) {
        float rotation = static_cast<float>(Random() % 360);
        RibbonSprite(32114, r.Position, static_cast<float>(Random() % 2 + 8) * 0.1f, colour, r.Target, rotation);
        for (int i = 0; i < 2; ++i) {
            rotation = static_cast<float>(Random() % 360);
            RibbonSprite(32002, r.Position, static_cast<float>(Random() % 2 + 8) * 0.18f, colour, r.Target, rotation);
        }
    }
    if ((sub == 7 || sub == 25) && r.LifeTime == 1) {
        const float none[3] = {0.0f, 0.0f, 0.0f};
        const float white[3] = {1.0f, 1.0f, 1.0f};
        SpawnParticle(32095, r.Position, none, white, 1, 0.6f, nullptr);
    }
    return true;
}

// Sweeps the head over a sphere of radius 200 around StartPosition, then rests there for the last
// ticks.
void Arc(RibbonTrail& r) {
    if (r.LifeTime >= 20) return;
    r.Velocity = 200.0f;
    mat34_t m;
    if (r.LifeTime < 8) {
        r.Velocity = 0.0f;
        EulerToMatrix(r.TurningForce, m);
        // Goes on laying segments at the resting head.
        BuildRibbonTail(&r, m, false);
        return;
    }
    // The third value counts the steps: 1 on the first sweeping tick, then 5, then 9, so the arc
    // shoots out faster and faster.
    for (int k = 0; r.Direction[2] > static_cast<float>(k); ++k) {
        r.Direction[1] += 1.5f;
        float* turn = r.TurningForce;
        switch (r.Counter) {
        case 0: turn[0] += 3.0f, turn[2] -= r.Direction[1]; break;
        case 1: turn[0] -= 3.0f, turn[2] -= r.Direction[1]; break;
        case 2: turn[0] += 3.0f, turn[2] += r.Direction[1]; break;
        case 3: turn[0] -= 3.0f, turn[2] += r.Direction[1]; break;
        case 4: turn[2] -= r.Direction[1]; break;
        case 5: turn[0] -= r.Direction[1]; break;
        default: break;
        }
        // Capped after use, so the turns run 6.5, 8, 9.5 and so on, and settle at 16.5.
        r.Direction[1] = std::min(r.Direction[1], 15.0f);
        EulerToMatrix(r.TurningForce, m);
        const float reach[3] = {0.0f, -r.Velocity, 0.0f};
        float out[3];
        RotateVector(reach, m, out);
        VectorAdd(r.StartPosition, out, r.Position);
        BuildRibbonTail(&r, m, false);
        // Ends this tick's sweep as soon as the tail is nearly full.
        if (r.NumTails >= r.MaxTails - 1) {
            r.Velocity = 0.0f;
            break;
        }
    }
    r.Direction[2] += 4.0f;
}

void Ring(RibbonTrail& r) {
    r.TailEnabled = 0;
    // The whole coil is rebuilt each tick, so the old segments are dropped first.
    r.NumTails = 0;
    float p[3];
    VectorCopy(r.Position, p);
    // The coil's spacing: none at life 100, where the turns lie on one another, and 10 times
    // Direction per point at life 90.
    const float e = static_cast<float>(100 - r.LifeTime);
    const float across = (90.0f - r.Angle[2]) * kDegree;
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    for (int i = 0; i < 50; ++i) {
        // Steps of 30 degrees, so 12 points make a turn and 50 make a little over four.
        const float a = static_cast<float>(i) * kPi / 6.0f;
        const float h = 50.0f * std::cos(a);
        r.TargetPosition[0] += e * r.Direction[0];
        r.TargetPosition[1] += e * r.Direction[1];
        r.Position[0] = r.TargetPosition[0] + std::cos(across) * h;
        r.Position[1] = r.TargetPosition[1] + std::sin(across) * h;
        r.Position[2] = r.TargetPosition[2] + 50.0f * std::sin(a);
        BuildRibbonTail(&r, m, false);
    }
    // The loop has moved both the head and TargetPosition; the head restarts from its saved place,
    // 12 times Direction further on, and the centre is put back on it.
    r.Position[0] = p[0] + 12.0f * r.Direction[0];
    r.Position[1] = p[1] + 12.0f * r.Direction[1];
    r.Position[2] = p[2];
    VectorCopy(r.Position, r.TargetPosition);
    r.Width *= 1.1f;
    r.Light[0] = static_cast<float>(Random() % 64) / 255.0f + 0.5f;
    r.Light[1] = static_cast<float>(Random() % 64) / 255.0f + 0.5f;
    r.Light[2] = static_cast<float>(Random() % 128) / 255.0f + 0.5f;
}

void OrbitPoint(RibbonTrail& r) {
    mat34_t m;
    // TargetPosition holds angles here; the update adds 10 degrees to the third, which makes a
    // full circle in 36 ticks.
    EulerToMatrix(r.TargetPosition, m);
    const float out50[3] = {0.0f, -50.0f, 0.0f};
    float out[3];
    RotateVector(out50, m, out);
    VectorAdd(r.StartPosition, out, r.Position);
}

}  // namespace

bool CreateFlareCurve(RibbonTrail& r, const RibbonSpawnArgs& args) {
    const int sub = r.SubType;
    if (IsHelix(sub)) {
        r.Width = args.Width;
        CreateHelix(r);
    } else if (sub == 7 || sub == 45 || sub == 46 || sub == 47) {
        if (sub == 47)
            SetRibbonLight(r, 0.7f, 0.7f, 1.0f);
        else
            SetRibbonLight(r, 0.2f, 0.2f, 1.0f);
        r.Counter = Random() % 10;
        r.LifeTime = r.Counter + 30, r.MaxTails = 15, r.Width = 30.0f;
    } else if (sub == 11 || sub == 25) {
        if (sub == 25)
            SetRibbonLight(r, 0.9f, 0.4f, 0.6f);
        else
            SetRibbonLight(r, 0.2f, 0.2f, 1.0f);
        r.Counter = 0;
        r.LifeTime = 30, r.MaxTails = 15, r.Width = 30.0f;
    } else if (sub == 8) {
        r.Angle[0] = r.Angle[1] = r.Angle[2] = 0.0f;
        r.Direction[0] = r.Direction[1] = r.Direction[2] = 0.0f;
        VectorCopy(r.Position, r.StartPosition);
        VectorCopy(args.TargetPosition, r.TargetPosition);
        // Reads StartPosition and TargetPosition, so both are filled just above.
        OrbitPoint(r);
    } else if (sub == 9) {
        r.LifeTime = 0, r.Width = args.Width, r.MaxTails = 10;
        r.Angle[0] = r.Angle[1] = r.Angle[2] = 0.0f;
        SetRibbonLight(r, 0.3f, 0.3f, 1.0f);
        for (int c = 0; c < 3; ++c) r.StartPosition[c] = (args.TargetPosition[c] - r.Position[c]) / 10.0f;
        LaySteps(r);
    } else if (sub == 3) {
        r.Velocity = 50.0f, r.Width = args.Width, r.LifeTime = 5, r.MaxTails = 10;
        r.Angle[0] = 0.0f, r.Angle[1] = 45.0f, r.Angle[2] = -90.0f;
        mat34_t m;
        EulerToMatrix(r.Angle, m);
        const float ahead[3] = {0.0f, 100.0f, 0.0f};
        float out[3];
        RotateVector(ahead, m, out);
        VectorAdd(r.Position, out, r.Position);
        const float rotation = static_cast<float>(Random() % 360);
        // Drawn before the light turns white, so the sprite has the light the ribbon came with.
        RibbonSprite(32114, r.Position, static_cast<float>(Random() % 8 + 8) * 0.3f, r.Light, nullptr, rotation);
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        // The head was moved 100 ahead along the first angles; they are then flipped for the
        // ribbon's own run.
        for (float& a : r.Angle) a = -a;
    } else if (sub == 23) {
        r.Width = args.Width;
        CreateArc(r);
    } else if (sub == 40) {
        r.TailEnabled = 0;
    } else {
        return false;
    }
    return true;
}

// Sets endedEarly for swirls and leaves it alone otherwise, so the caller must start it at false.
bool UpdateFlareCurve(RibbonTrail& r, int slotIndex, bool& endedEarly) {
    const int sub = r.SubType;
    if (IsHelix(sub)) {
        Helix(r);
    } else if (IsSwirl(sub)) {
        endedEarly = !Swirl(r, slotIndex);
    } else if (sub == 8) {
        OrbitPoint(r);
        r.TargetPosition[2] += 10.0f;
    } else if (sub == 9) {
        LaySteps(r);
    } else if (sub == 23) {
        Arc(r);
    } else if (sub == 40) {
        // Sub-type 3 has no rule of its own but still counts as known, hence the test that
        // follows.
        Ring(r);
    } else if (sub != 3) {
        return false;
    }
    return true;
}
