// Small streak ribbons: rising sparks (32049), model-bound trails (32101), flare bursts (32002) and piercing streaks (32275).
#include "effects/ribbons/ribbon_small_streaks.h"

#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"

namespace {

// The models a 32101 trail sticks to.
bool CarriesTrail(int model) { return model == 408 || model == 409 || model == 410 || model == 229; }

// Steps of the streak along a fixed vector of its angle, one tail segment before each.
void LaySteps(RibbonTrail& r, int steps, const vec3_t local, float gain) {
    // The matrix is built once, so all steps of one call lie on a straight line.
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    for (int i = 0; i < steps; ++i) {
        // The cross is laid before the move, so the first one stands at the old position and the
        // final position has none yet. Velocity is the step length: from 3 with a gain of 0.5,
        // five steps cover 3 + 3.5 + 4 + 4.5 + 5 = 20 units and leave Velocity at 5.5 for the next
        // call.
        BuildRibbonTail(&r, m, false);
        vec3_t v = {local[0] * r.Velocity, local[1] * r.Velocity, local[2] * r.Velocity};
        vec3_t moved;
        RotateVector(v, m, moved);
        VectorAdd(r.Position, moved, r.Position);
        r.Velocity += gain;
    }
}

void SetAngle(RibbonTrail& r, float pitch, float yaw) {
    r.Angle[0] = pitch;
    r.Angle[1] = 0.0f;
    r.Angle[2] = yaw;
}

}  // namespace

void CreateRisingSparkRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    // These values stand for subtypes other than 0 and 1.
    r.LifeTime = 100;
    r.MaxTails = 20;
    r.Width = 10.0f;
    if (r.SubType == 0) {
        // Rising speed of 35 to 54 units per update, before the gain that the update adds.
        r.Direction[2] = static_cast<float>(Random() % 20 + 35);
        r.Width = static_cast<float>(Random() % 20 + 20);
        r.LifeTime = 25;
    } else if (r.SubType == 1) {
        r.Width = args.Width;
        r.Velocity = static_cast<float>(Random() % 55 + 14);
        r.LifeTime = Random() % 10 + 8;
        r.MaxTails = 4;
    }
    SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
    // Keeps the spawn point as the anchor that subtype 0 rises above.
    VectorCopy(r.Position, r.TargetPosition);
}

bool UpdateRisingSparkRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    if (r.SubType == 0) {
        // The speed grows before the move, so a spark created with 35 first climbs 40 units, then
        // 45.
        r.Direction[2] += 5.0f;
        // Taking x and y from the anchor on each update keeps the column vertical, whatever else
        // has moved the ribbon.
        r.Position[0] = r.TargetPosition[0];
        r.Position[1] = r.TargetPosition[1];
        r.Position[2] += r.Direction[2];
    }
    if (r.SubType == 1) {
        r.Velocity += 0.1f;
        // Subtype 1 dims from its first update; copying red into the other channels keeps it grey.
        // The rest hold their light until fewer than 5 ticks remain.
        r.Light[0] /= 1.1f;
        r.Light[1] = r.Light[2] = r.Light[0];
    } else if (r.LifeTime < 5) {
        DimRibbonLight(r, 1.3f);
    }
    return true;
}

void CreateModelTrailRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    r.Width = args.Width;
    SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
    switch (r.SubType) {
    case 0:
        SetRibbonRun(r, 0.0f, 20, 20);
        r.TexType = 32131;
        break;
    // Unlike its neighbours, this subtype keeps the texture the ribbon came with.
    case 1: SetRibbonRun(r, 0.0f, 15, 15); break;
    case 2:
        SetRibbonRun(r, 0.0f, 22, 25);
        r.TexType = 32131;
        SetRibbonLight(r, 0.1f, 0.3f, 1.0f);
        break;
    default: break;
    }
}

bool UpdateModelTrailRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    // Target state and model are tested on each update, so the trail stops following once the
    // target dies or is no longer one of the listed models; its position is then left as it was.
    if (r.Target && r.Target->Live && CarriesTrail(r.Target->Type)) VectorCopy(r.Target->Position, r.Position);
    return true;
}

void CreateFlareBurstRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    // The crosses of these ribbons are laid by LaySteps, several per update.
    r.TailEnabled = 0;
    if (r.SubType == 0) {
        r.LifeTime = 20;
        r.MaxTails = 30;
        r.Width = args.Width;
        r.Velocity = static_cast<float>(Random() % 10 + 10);
        // Pitch runs from 30 down to -9. It is drawn in a statement of its own because C++ leaves
        // the order of argument evaluation open, and two Random calls inside one call could swap
        // their values.
        const float pitch = static_cast<float>(30 - Random() % 40);
        SetAngle(r, pitch, static_cast<float>(Random() % 360));
        SetRibbonLight(r, 0.1f, 0.5f, 1.0f);
    } else if (r.SubType == 1) {
        r.LifeTime = 10;
        r.MaxTails = 20;
        r.Width = args.Width;
        // Here the index is a die from 0 to 4: the one in five that gets 0 goes on laying steps to
        // the end of its life.
        r.SkillIndex = static_cast<uint16_t>(Random() % 5);
        r.Velocity = static_cast<float>(Random() % 5 + 1);
        SetAngle(r, 30.0f, static_cast<float>(Random() % 360));
        SetRibbonLight(r, 1.0f, 0.8f, 0.6f);
    } else {
        return;
    }
    r.Direction[0] = r.Direction[1] = r.Direction[2] = 0.0f;
    VectorCopy(r.Position, r.StartPosition);
}

bool UpdateFlareBurstRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    const vec3_t forward = {0.0f, -1.0f, 0.0f};
    // Life starts at 20, so steps are laid only in the first few updates; after that the finished
    // streak just dims.
    if (r.SubType == 0 && r.LifeTime > 16) LaySteps(r, 10, forward, 0.0f);
    // Each step is 0.5 longer than the last, 2.5 more per update, so the burst speeds up outward.
    if (r.SubType == 1 && (r.SkillIndex == 0 || r.LifeTime > 3)) LaySteps(r, 5, forward, 0.5f);
    DimRibbonLight(r, 1.2f);
    return true;
}

void CreatePiercingStreakRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    r.TailEnabled = 0;
    // Other subtypes leave with only TailEnabled changed, and the update ignores them as well.
    if (r.SubType != 0 && r.SubType != 1) return;
    SetRibbonRun(r, 20.0f, 10, 30);
    r.Width = args.Width;
    SetAngle(r, -90.0f, r.Angle[2]);
    r.Direction[0] = r.Direction[1] = r.Direction[2] = 0.0f;
    if (Random() % 2 == 1)
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
    else
        SetRibbonLight(r, 1.0f, 0.8f, 0.6f);
    VectorCopy(r.Position, r.StartPosition);
    // Makes the renderer repeat and scroll the texture along the tail instead of stretching it
    // over the tail's length.
    if (r.SubType == 1) r.TexScroll = 1;
}

bool UpdatePiercingStreakRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    if (r.SubType != 0 && r.SubType != 1) return true;
    const vec3_t down = {0.0f, 0.0f, -1.0f};
    // Life starts at 10, so the streak is laid at the very start: 30 steps of 20 units, 600 in
    // all, matching the 30 tails allowed. The slowdown comes after, so it doesn't shorten these
    // steps.
    if (r.LifeTime > 9) LaySteps(r, 30, down, 0.0f);
    r.Velocity -= 2.0f;
    DimRibbonLight(r, 1.4f);
    return true;
}
