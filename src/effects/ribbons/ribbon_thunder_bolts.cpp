// The thunder-bolt ribbons (type 32135): a whole jagged bolt rebuilt every tick between two points.
#include "data/effect_type_numbers.h"
#include "effects/ribbons/ribbon_thunder_bolts.h"

#include "assets/effect_textures.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"
#include "world/terrain_queries.h"

namespace {

// Particle type spawned where strikes of sub-types 2 and 6 end, at size 1 and 2.
constexpr int kEndSpark = 32283;

// The creator and the update both choose their helper through these tests, so a sub-type moved
// here changes its start and its shape together.
bool IsStrike(int s) { return s == 1 || s == 2 || s == 3 || s == 5 || s == 6 || s == 7; }
bool IsBent(int s) { return s == 8 || s == 9 || s == 10; }

// A whole number from -span / 2 up to one below span / 2 for an even span: 20 gives -10 to 9. The
// span must not be 0, because it is the divisor.
float Spread(int span) { return static_cast<float>(Random() % span - span / 2); }

// A jitter of +-k in each axis; k at least 1 so the draw never divides by zero.
void Scatter(float p[3], int k) {
    if (k < 1) k = 1;
    // For k = 3 the draw gives -3 to 2, so the upper end stays one short.
    for (int c = 0; c < 3; ++c) p[c] += static_cast<float>(Random() % (2 * k) - k);
}

// Pushes one cross at the current Position, so callers move Position first.
void Segment(RibbonTrail& r, const mat34_t m) { BuildRibbonTail(&r, m, false); }

// Puts the head back on the saved start and fills the caller's matrix. Each rebuild therefore
// begins at the same point, and the jitter of one update does not carry into the next.
void Restart(RibbonTrail& r, mat34_t m) {
    VectorCopy(r.StartPosition, r.Position);
    EulerToMatrix(r.Angle, m);
}

// Sets up a bolt that falls from high above the spawn point to the target position. Sub-type 7
// begins higher than the rest.
void StartStrike(RibbonTrail& r, const float* targetPosition) {
    SetRibbonRun(r, 0.0f, 20, MAX_RIBBON_TAILS);
    r.Position[0] += Spread(10);
    r.Position[1] += Spread(10);
    if (r.SubType == 7) {
        r.Position[2] += 1050.0f;
        r.TailEnabled = 0;
    } else {
        r.Position[2] += 800.0f;
    }
    r.Angle[0] = r.Angle[1] = r.Angle[2] = 0.0f;
    VectorCopy(targetPosition, r.TargetPosition);
    if (r.SubType == 1) r.TailEnabled = 0;
    // Strike restarts from this point, so it is saved once the random offset and the lift are in.
    VectorCopy(r.Position, r.StartPosition);
    if (r.SubType == 5) SetRibbonLight(r, 1.0f, 0.5f, 0.2f);
    if (r.SubType == 6) {
        r.Velocity = 0.3f;
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        r.Position[2] += 700.0f;
    }
}

// Splits the bolt into a jagged and a straight part. Params[0] is the step where the straight part
// begins and Params[1] where it stops. StartPosition holds no point here but the share of the way
// covered per step in each part. A count of 50 would give 33 and 49, with shares of 1/50 and 1/16.
void StartFromTarget(RibbonTrail& r, const float* targetPosition) {
    SetRibbonRun(r, 0.0f, 20, MAX_RIBBON_TAILS);
    r.TailEnabled = 0;
    r.RenderBand = 2;
    r.Params[0] = static_cast<int>(static_cast<float>(r.MaxTails) / 1.5f);
    r.Params[1] = r.MaxTails - 1;
    r.StartPosition[0] = 1.0f / static_cast<float>(r.MaxTails);
    r.StartPosition[1] = 1.0f / static_cast<float>(r.MaxTails - r.Params[0] - 1);
    r.Angle[0] = r.Angle[1] = r.Angle[2] = 0.0f;
    SetRibbonLight(r, 1.0f, 0.8f, 1.0f);
    VectorCopy(targetPosition, r.TargetPosition);
    // The bolt ends 100 above the given point.
    r.TargetPosition[2] += 100.0f;
}

// Places the start behind the direction Bent will travel: above for sub-type 8, back along x for 9
// and back along y for 10.
void StartBent(RibbonTrail& r, const float* targetPosition) {
    SetRibbonRun(r, 0.0f, 20, MAX_RIBBON_TAILS);
    r.TailEnabled = 0;
    if (r.SubType == 8) {
        r.Position[0] += Spread(10);
        r.Position[1] += Spread(10);
        r.Position[2] += 1100.0f;
    } else if (r.SubType == 9) {
        r.Position[0] -= 50.0f;
    } else {
        r.Position[1] -= 350.0f;
    }
    r.Angle[0] = r.Angle[1] = r.Angle[2] = 0.0f;
    VectorCopy(targetPosition, r.TargetPosition);
    // Taken after the offset, because Bent restarts from here.
    VectorCopy(r.Position, r.StartPosition);
}

// Starts the two short-lived bolts. Both set life and tail count by hand, and sub-type 12 also
// moves its start and shakes its end.
void StartStraight(RibbonTrail& r, const float* targetPosition) {
    r.Velocity = static_cast<float>(Random() % 20 + 80);
    if (r.SubType == 11) {
        r.Light[2] += 0.2f;
        r.LifeTime = 5;
        r.MaxTails = 30;
        VectorCopy(r.Position, r.StartPosition);
        VectorCopy(targetPosition, r.TargetPosition);
        return;
    }
    // The blue of sub-type 12 stays that of the light it was given.
    r.MaxTails = 30;
    r.LifeTime = 4;
    r.TailEnabled = 0;
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    const vec3_t side = {0.0f, r.Width, 0.0f};
    vec3_t out;
    RotateVector(side, m, out);
    // The turned vector is already Width long and is scaled by Width / 2 again, so the shift grows
    // with the square of the width: 10 gives 50, 20 gives 200.
    for (int c = 0; c < 3; ++c) r.Position[c] += out[c] * r.Width / 2.0f;
    VectorCopy(r.Position, r.StartPosition);
    // A width of 40 gives k = 10 and an end shifted by -10 to 9 per axis. Widths under 4 would
    // give 0 and a division by zero below. The draw happens once, so the end stays put for the
    // bolt's life.
    int k = static_cast<int>(r.Width / 4.0f);
    if (k < 1) k = 1;
    for (int c = 0; c < 3; ++c) r.TargetPosition[c] = targetPosition[c] + static_cast<float>(Random() % (2 * k) - k);
}

// Rebuilds the bolt while LifeTime is above 15, then leaves the shape alone and lowers the blue.
void Wander(RibbonTrail& r) {
    if (r.LifeTime <= 15) {
        // From the starting 50, four updates leave 9.52 and the fifth goes below zero.
        r.Light[2] -= 10.12f;
        return;
    }
    float goal[3];
    // One goal is drawn per update and shared by all steps, so the whole bolt heads for the same
    // shifted point.
    goal[0] = r.TargetPosition[0] + static_cast<float>(Random() % 200 - 100);
    goal[1] = r.TargetPosition[1] + static_cast<float>(Random() % 100 - 50);
    goal[2] = r.TargetPosition[2];
    VectorCopy(r.StartPosition, r.Position);
    for (int i = 0; i < r.MaxTails; ++i) {
        FaceTarget(r.Position, r.Angle, goal, static_cast<float>(Random() % 80 + 60));
        // Dividing by the width makes thin bolts more jagged: up to 70 degrees either way at width
        // 10, 14 at width 50. Width must not be 0.
        r.Direction[0] = static_cast<float>(Random() % 1400 - 700) / r.Width;
        r.Direction[2] = static_cast<float>(Random() % 1400 - 700) / r.Width;
        vec3_t turned;
        // The shake goes into a copy, so Angle keeps the aimed heading that the next step turns
        // from.
        VectorAdd(r.Angle, r.Direction, turned);
        mat34_t m;
        EulerToMatrix(turned, m);
        Segment(r, m);
        const vec3_t forward = {0.0f, -r.Velocity, 0.0f};
        vec3_t moved;
        RotateVector(forward, m, moved);
        VectorAdd(r.Position, moved, r.Position);
    }
}

// The last part of a bolt: four fifths of the rest, jittered, then the end point itself.
template <typename JitterFn>
void RunIn(RibbonTrail& r, const mat34_t m, JitterFn jitter) {
    float d[3];
    // Fixed before the loop, so without jitter the four crosses stand at 20, 40, 60 and 80 percent
    // of the rest. With the end point that makes five pushes, which is why Strike and Bent stop
    // five short of MaxTails.
    for (int c = 0; c < 3; ++c) d[c] = 0.2f * (r.TargetPosition[c] - r.Position[c]);
    for (int i = 0; i < 4; ++i) {
        VectorAdd(r.Position, d, r.Position);
        jitter(r.Position);
        Segment(r, m);
    }
    VectorCopy(r.TargetPosition, r.Position);
    Segment(r, m);
}

// Runs on every strike update with the already dimmed light, so the effects at the end fade with
// the bolt. Sub-types 1, 5 and 7 add nothing.
void StrikeEnd(RibbonTrail& r) {
    const float end[3] = {0.5f * r.Light[0], 0.6f * r.Light[1], r.Light[2]};
    if (r.SubType == 2) {
        for (int i = 0; i < 2; ++i)
            RibbonSprite(TEXTURE_SHINY02, r.TargetPosition, 1.5f, end, nullptr, static_cast<float>(Random() % 360));
        SpawnParticle(kEndSpark, r.TargetPosition, r.Angle, end, 0, 1.0f);
    } else if (r.SubType == 3) {
        SpawnEffect(EFFECT_ICE, r.TargetPosition, r.Angle, end, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    } else if (r.SubType == 6) {
        // The bolt of this update is already laid, so the corrected height moves its end from the
        // next update on.
        r.TargetPosition[2] = GetTerrainHeight(r.TargetPosition[0], r.TargetPosition[1]) + 30.0f;
        SpawnParticle(kEndSpark, r.TargetPosition, r.Angle, end, 0, 2.0f);
    }
}

// Walks down from the saved start with sideways jitter that adds up, then lets RunIn close the gap
// to the target, however far the walk has drifted.
void Strike(RibbonTrail& r) {
    mat34_t m;
    Restart(r, m);
    const float drop = r.SubType == 6 ? 13.0f : r.SubType == 7 ? 20.0f : 16.0f;
    for (int i = 0; i < r.MaxTails - 5; ++i) {
        r.Position[0] += Spread(20);
        r.Position[1] += Spread(20);
        r.Position[2] -= drop;
        Segment(r, m);
    }
    RunIn(r, m, [](float p[3]) {
        p[0] += Spread(20);
        p[1] += Spread(20);
    });
    if (r.LifeTime < 4) DimRibbonLight(r, 1.2f);
    StrikeEnd(r);
}

// Without its target, or once the target's slot is freed, the bolt is freed.
bool FromTarget(RibbonTrail& r) {
    const OBJECT* t = r.Target;
    if (!t) {
        r.Live = 0;
        return true;
    }
    // Read anew on each update, so the start of the bolt follows the moving target.
    VectorCopy(t->Position, r.Position);
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    float d[3];
    // Jagged part. The push comes before the move, so the first cross sits exactly on the target's
    // position.
    for (int c = 0; c < 3; ++c) d[c] = r.StartPosition[0] * (r.TargetPosition[c] - r.Position[c]);
    for (int i = 0; i < r.Params[0]; ++i) {
        Segment(r, m);
        VectorAdd(r.Position, d, r.Position);
        for (int c = 0; c < 3; ++c) r.Position[c] += Spread(20);
    }
    // The step is worked out again from where the jagged part ended, so the straight part absorbs
    // its drift. Params[1] - Params[0] equal steps then reach the end point.
    for (int c = 0; c < 3; ++c) d[c] = r.StartPosition[1] * (r.TargetPosition[c] - r.Position[c]);
    for (int i = r.Params[0]; i < r.Params[1]; ++i) {
        VectorAdd(r.Position, d, r.Position);
        Segment(r, m);
    }
    VectorCopy(r.TargetPosition, r.Position);
    Segment(r, m);
    for (int i = 0; i < 2; ++i)
        RibbonSprite(TEXTURE_SHINY02, r.TargetPosition, 1.5f, r.Light, nullptr, static_cast<float>(Random() % 360));
    if (r.LifeTime < 8) DimRibbonLight(r, 1.4f);
    return true;
}

// Travels along one axis per sub-type: down for 8, along x for 9, along y for 10. RunIn then
// covers what is left to the target.
void Bent(RibbonTrail& r) {
    mat34_t m;
    Restart(r, m);
    const int s = r.SubType;
    for (int i = 0; i < r.MaxTails - 5; ++i) {
        if (s == 8) {
            r.Position[0] += static_cast<float>(Random() % 10 - 5);
            r.Position[1] += static_cast<float>(Random() % 10 - 5);
            r.Position[2] -= 20.0f;
        } else if (s == 9) {
            r.Position[0] += 21.0f;
        } else {
            r.Position[1] += 20.0f;
        }
        Segment(r, m);
    }
    // The jitter is applied across the direction of travel, so the crosses are not shaken back and
    // forth along the bolt.
    RunIn(r, m, [s](float p[3]) {
        if (s == 8) {
            p[0] += static_cast<float>(Random() % 10 - 5);
            p[1] += static_cast<float>(Random() % 10 - 5);
        } else if (s == 9) {
            p[1] += Spread(20);
            p[2] += Spread(20);
        } else {
            p[0] += Spread(20);
            p[2] += Spread(20);
        }
    });
    if (r.LifeTime < 4) DimRibbonLight(r, 1.2f);
}

// Lays a straight strand first and a shaken one over it. The straight walk also fixes the end
// point: width 13 steps by 10, so 25 steps put it 250 from the start.
void StraightAhead(RibbonTrail& r) {
    mat34_t m;
    Restart(r, m);
    const vec3_t side = {0.0f, r.Width / 1.3f, 0.0f};
    vec3_t v;
    RotateVector(side, m, v);
    for (int i = 0; i < r.MaxTails - 5; ++i) {
        VectorAdd(r.Position, v, r.Position);
        Segment(r, m);
        // Overwrites the position given at creation. After the loop it holds the last straight
        // point, where the shaken strand is made to end.
        VectorCopy(r.Position, r.TargetPosition);
    }
    VectorCopy(r.StartPosition, r.Position);
    for (int i = 0; i < r.MaxTails - 5; ++i) {
        VectorAdd(r.Position, v, r.Position);
        // The shake stays in Position and adds up along the strand, at -10 to 9 per axis and step
        // for width 80.
        Scatter(r.Position, static_cast<int>(r.Width / 8.0f));
        Segment(r, m);
    }
    VectorCopy(r.TargetPosition, r.Position);
    Segment(r, m);
}

// Each step covers 8 percent of what is left, so crosses crowd toward the end. After 29 steps
// about 9 percent of the distance would remain without jitter, and the last push closes it.
void Converging(RibbonTrail& r) {
    mat34_t m;
    Restart(r, m);
    for (int i = 0; i < r.MaxTails - 1; ++i) {
        Scatter(r.Position, static_cast<int>(r.Width / 5.0f));
        Segment(r, m);
        for (int c = 0; c < 3; ++c) r.Position[c] += 0.08f * (r.TargetPosition[c] - r.Position[c]);
    }
    VectorCopy(r.TargetPosition, r.Position);
    Segment(r, m);
}

}  // namespace

// Sets width and texture for every sub-type, then hands over to the matching start helper. An
// unknown sub-type gets no more than these two.
void CreateThunderBoltRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    r.Width = args.Width;
    r.TexType = TEXTURE_JOINT_THUNDER01;
    const int s = r.SubType;
    if (s == 0) {
        SetRibbonRun(r, static_cast<float>(Random() % 20 + 80), 20, MAX_RIBBON_TAILS);
        r.Light[2] = 50.0f;
        VectorCopy(r.Position, r.StartPosition);
    } else if (IsStrike(s)) {
        StartStrike(r, args.TargetPosition);
    } else if (s == 4) {
        StartFromTarget(r, args.TargetPosition);
        // The creator's heading turns toward the bolt's end (the ribbon's own angle stays zero).
        if (args.CallerAngle)
            args.CallerAngle[2] = CalcAngle(r.Position[0], r.Position[1], r.TargetPosition[0], r.TargetPosition[1]);
    } else if (IsBent(s)) {
        StartBent(r, args.TargetPosition);
    } else if (s == 11 || s == 12) {
        StartStraight(r, args.TargetPosition);
    }
}

bool UpdateThunderBoltRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    const int s = r.SubType;
    if (s == 0)
        Wander(r);
    else if (IsStrike(s))
        Strike(r);
    else if (s == 4)
        FromTarget(r);
    else if (IsBent(s))
        Bent(r);
    else if (s == 11)
        StraightAhead(r);
    else if (s == 12)
        Converging(r);
    // True even when FromTarget has lost its target, as the cleared Live flag carries that news.
    return true;
}
