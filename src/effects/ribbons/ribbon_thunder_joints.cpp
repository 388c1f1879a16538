// The thunder joint ribbons (type 32134): lightning walked afresh toward its aim every tick.
#include "effects/ribbons/ribbon_thunder_joints.h"

#include "core/random.h"
#include "core/scene_state.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"

namespace {

// Sub-types that aim at their target's chest and turn 50 a step.
bool AimsAtTargetChest(int rule) {
    return rule == 0 || rule == 2 || rule == 16 || rule == 21 || rule == 27 || rule == 28 || rule == 33;
}

// Aims, turns and answers the distance to the aim.
float Aim(RibbonTrail& r, int rule) {
    // Default turn limit, kept by rules without a branch of their own.
    float step = 25.0f;
    if (AimsAtTargetChest(rule)) {
        // Called on every step, so the stored aim is refreshed from the target while the bolt is
        // walked.
        TargetPointAbove(r, 80.0f, r.TargetPosition);
        step = 50.0f;
    } else if (rule == 3) {
        step = 50.0f;
    } else if (rule == 4) {
        // The lowered aim is a local copy, so TargetPosition stays where the caller put it. The
        // distance answered is the one to the lowered point.
        const float aim[3] = {r.TargetPosition[0], r.TargetPosition[1], r.TargetPosition[2] - 300.0f};
        return FaceTarget(r.Position, r.Angle, aim, -10.0f);
    } else if (rule == 6) {
        if (r.Target) {
            // A fresh sideways offset on every step, far below the target, keeps the path from
            // settling on one line.
            r.TargetPosition[0] = r.Target->Position[0] + RandomFloat(200, 2050);
            r.TargetPosition[1] = r.Target->Position[1] + RandomFloat(200, 2050);
            r.TargetPosition[2] = r.Target->Position[2] - 10000.0f;
        }
        step = RandomFloat(100, 50);
    } else if (rule == 7) {
        step = RandomFloat(100, 50);
    } else if (rule == 18) {
        step = 110.0f;
    } else if (rule == 19) {
        // Wide bolts may turn more sharply: width 20 allows 45.
        step = 25.0f + r.Width;
    } else if (rule == 20) {
        r.TargetPosition[2] += 100.0f;
        step = 100.0f;
    }
    return FaceTarget(r.Position, r.Angle, r.TargetPosition, step);
}

// Thin bolts shake more: width 10 gives up to 51.2 degrees either way, width 50 about 10.2. Width
// must not be 0.
float WidthJitter(const RibbonTrail& r) { return static_cast<float>(Random() % 1024 - 512) / r.Width; }

// Writes the shake into Direction, which WalkBolt adds to a copy of the angle. Components a rule
// does not set keep their old value, so the creator has to clear them where that matters.
void Jitter(RibbonTrail& r, int rule) {
    float* d = r.Direction;
    switch (rule) {
    case 28:
        d[0] = RandomFloat(256, -128);
        d[2] = RandomFloat(256, -128);
        break;
    case 4: d[0] = RandomFloat(64, -32); break;
    case 6:
    case 7:
        d[0] = RandomFloat(100, 20);
        d[2] = RandomFloat(100, 20);
        break;
    case 18:
        d[0] = RandomFloat(64, -32);
        d[2] = RandomFloat(64, -32);
        break;
    case 19:
        // The one rule that shakes all three angles.
        for (float& c : r.Direction) c = WidthJitter(r);
        break;
    default:
        d[0] = WidthJitter(r);
        d[2] = WidthJitter(r);
        break;
    }
}

// Spawns a short extra bolt from a random point around the aim into the aim itself. Its sub-type
// 28 is turned away in Arrive before side bolts are considered, so side bolts do not breed more of
// themselves.
void SideBolt(RibbonTrail& r) {
    float start[3];
    start[0] = r.TargetPosition[0] + RandomFloat(100, -50);
    start[1] = r.TargetPosition[1] + RandomFloat(100, -50);
    start[2] = r.TargetPosition[2] + RandomFloat(120, -60);
    const float width = RandomFloat(8, 6);
    const float light[3] = {r.Light[0], r.Light[1], r.Light[2]};
    SpawnRibbon(32134, start, r.TargetPosition, r.Angle, 28, r.Target, width, -1, 0, 0, 0, light, -1);
}

// Sparks where a bolt of the spark width arrives.
void Arrive(RibbonTrail& r, int rule, const BoltWalkLook& look) {
    SpawnParticle(32054, r.Position, r.Angle, r.Light, 0, 1.0f, nullptr);
    if (Random() % 8 == 0) SpawnParticle(32101, r.Position, r.Angle, r.Light, 0, 1.0f, nullptr);
    if (!look.SideBolts || (rule != 0 && rule != 27)) return;
    // Side bolts come in bursts: a chance of one in sixteen during the first 500 of every 1000
    // units of world time, and none in the rest.
    if (WorldTimeInt() % 1000 < 500 && Random() % 16 == 0) SideBolt(r);
}

// Rules that light the ground even when the look does not ask for it.
bool Flashes(int rule) { return rule == 0 || rule == 2 || rule == 18 || rule == 27; }

// A look with FlashLight, or rule 27, uses the ribbon's own light without flicker. Otherwise the
// flicker scales a reddish tint for rule 2 and the look's colour for the rest.
void FlashGround(RibbonTrail& r, int rule, const BoltWalkLook& look) {
    const float s = GroundFlicker(4, 0.04f);
    if (look.FlashLight || rule == 27)
        LightGroundUnder(r.Position, r.Light[0], r.Light[1], r.Light[2], 2);
    else if (rule == 2)
        LightGroundUnder(r.Position, 0.4f * s, 0.1f * s, 0.1f * s, 2);
    else
        LightGroundUnder(r.Position, look.Flash[0] * s, look.Flash[1] * s, look.Flash[2] * s, 2);
}

// Lays the whole bolt at once, straight (14) or shaken (10).
void LayBolt(RibbonTrail& r, const float* targetPosition) {
    // StartPosition serves as the step here: with MaxTails 10 and an aim 500 away it is 50, and
    // the nine crosses stand at 50 to 450.
    for (int c = 0; c < 3; ++c)
        r.StartPosition[c] = (targetPosition[c] - r.Position[c]) / static_cast<float>(r.MaxTails);
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    for (int i = 0; i < r.MaxTails - 1; ++i) {
        float ox = 0.0f, oy = 0.0f;
        if (r.SubType == 10) {
            // Bolts with a target shake twice as wide.
            const int spread = r.Target ? 16 : 8;
            ox = RandomFloat(spread, -spread / 2);
            oy = RandomFloat(spread, -spread / 2);
        }
        r.Position[0] += r.StartPosition[0] + ox;
        r.Position[1] += r.StartPosition[1] + oy;
        r.Position[2] += r.StartPosition[2];
        BuildRibbonTail(&r, m, false);
        // The shake is taken off after the push, so the next step starts from the straight line
        // again and the errors do not add up.
        r.Position[0] -= ox;
        r.Position[1] -= oy;
    }
    VectorCopy(r.TargetPosition, r.Position);
}

// Look handed to WalkBolt by this family's update. Other callers can pass their own.
const BoltWalkLook kThunderLook = {true, {0.1f, 0.1f, 0.5f}, false};

}  // namespace

// Walks up to MaxTails steps from Position: aim, shake, push a cross, test for arrival, light the
// ground, move. The cross is pushed before the move, so the first one sits at the starting point.
void WalkBolt(RibbonTrail& r, int rule, const BoltWalkLook& look) {
    for (int i = 0; i < r.MaxTails; ++i) {
        const float d = Aim(r, rule);
        Jitter(r, rule);
        float turned[3];
        VectorAdd(r.Angle, r.Direction, turned);
        mat34_t m;
        EulerToMatrix(turned, m);
        BuildRibbonTail(&r, m, false);
        if (rule == 3) {
            // Rule 3 has no arrival test. It gives up its life as soon as the aim is more than 150
            // away, but still finishes the walk.
            if (d > 150.0f) r.LifeTime = 0;
        } else if (rule != 6 && rule != 7 && rule != 18 && rule != 19 && d < 1.5f * r.Velocity) {
            // Reached within one and a half steps of the aim, 75 for velocity 50. Rules 6, 7, 18
            // and 19 skip this test and walk their full count.
            if (r.Width == THUNDER_SPARK_WIDTH) Arrive(r, rule, look);
            return;
        }
        if (r.Width >= THUNDER_SPARK_WIDTH && (look.FlashLight || Flashes(rule))) FlashGround(r, rule, look);
        const float step[3] = {0.0f, -r.Velocity, 0.0f};
        float moved[3];
        // Forward is the local -y axis, turned by the shaken angle, so the shake bends the path as
        // well as the cross.
        RotateVector(step, m, moved);
        VectorAdd(r.Position, moved, r.Position);
    }
}

void CreateThunderJointRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    // Default run of velocity 50, life 2 and 50 tails. It stands for each sub-type that sets no
    // run below.
    SetRibbonRun(r, 50.0f, 2, 50);
    switch (r.SubType) {
    case 2:
    case 21: {
        if (r.SubType == 2)
            SetRibbonLight(r, 1.0f, 0.1f, 0.0f);
        else
            SetRibbonLight(r, 1.0f, 0.5f, 0.4f);
        const float local[3] = {0.0f, -150.0f, 0.0f};
        RibbonBonePoint(r.Target, MODEL_PLAYER, 33, local, true, r.TargetPosition);
        break;
    }
    case 3:
        // The spawner passes the run through two other fields: SkillIndex 10 and TargetKey 5 mean
        // velocity 10, 10 tails and life 5. TargetKey is cleared afterwards, as it held no key.
        SetRibbonRun(r, static_cast<float>(r.SkillIndex), r.TargetKey, r.SkillIndex);
        SetRibbonLight(r, 0.5f, 0.5f, 1.0f);
        r.TargetKey = -1;
        VectorCopy(r.Position, r.StartPosition);
        break;
    case 4:
        SetRibbonRun(r, 60.0f, 20, 10);
        SetRibbonLight(r, 0.5f, 0.5f, 1.0f);
        // Jitter sets just the first component for this sub-type, so the other two must start at
        // zero.
        r.Direction[0] = r.Direction[1] = r.Direction[2] = 0.0f;
        VectorCopy(args.TargetPosition, r.TargetPosition);
        VectorCopy(r.Position, r.StartPosition);
        break;
    case 6: {
        const int life = Random() % 20 + 6;
        // Random values are drawn into locals first because C++ leaves the order of argument
        // evaluation open, and the draws should come in a fixed order.
        const float velocity = RandomFloat(10, 15);
        const float g = static_cast<float>(Random() % 10) / 15.0f + 0.1f;
        SetRibbonRun(r, velocity, life, 50);
        SetRibbonLight(r, g, g, g);
        r.TailEnabled = 0;
        VectorCopy(r.Position, r.StartPosition);
        break;
    }
    case 7:
        SetRibbonRun(r, 5.0f, 1, 3);
        SetRibbonLight(r, 0.5f, 0.5f, 1.0f);
        r.TexScroll = 1;
        VectorCopy(r.Position, r.StartPosition);
        // A limit of 360 lets the bolt face its aim at once instead of turning toward it over
        // several steps.
        FaceTarget(r.Position, r.Angle, r.TargetPosition, 360.0f);
        break;
    case 8: {
        const float velocity = RandomFloat(10, 6);
        SetRibbonRun(r, velocity, Random() % 8 + 8, 2);
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        r.Width = 5.0f;
        break;
    }
    case 10:
    case 14:
        SetRibbonRun(r, 50.0f, 0, 10);
        SetRibbonLight(r, 0.3f, 0.3f, 1.0f);
        if (r.SubType == 10) r.TexScroll = 1;
        r.Angle[0] = r.Angle[1] = r.Angle[2] = 0.0f;
        // Needs the run and the zeroed angle set before it, since it divides by MaxTails and
        // builds its matrix from Angle.
        LayBolt(r, args.TargetPosition);
        break;
    case 16:
    case 33: {
        const float velocity = RandomFloat(10, 20);
        SetRibbonRun(r, velocity, Random() % 2 + 2, 50);
        if (r.SubType == 33) SetRibbonLight(r, 0.3f, 0.3f, 1.0f);
        break;
    }
    case 17: SetRibbonRun(r, RandomFloat(10, 20), 10, 50); break;
    case 18:
        SetRibbonRun(r, 80.0f, 10, 5);
        SetRibbonLight(r, 1.0f, 1.0f, 1.0f);
        VectorCopy(r.Position, r.StartPosition);
        break;
    case 19:
        // The step length follows the width: width 20 gives velocity 60.
        SetRibbonRun(r, 3.0f * r.Width, 2, 30);
        VectorCopy(r.Position, r.StartPosition);
        break;
    default: break;
    }
}

bool UpdateThunderJointRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    // Sub-type 8 is not walked at all, and sub-type 6 waits until its last updates, at LifeTime 4
    // or less.
    if (r.SubType == 8 || (r.SubType == 6 && r.LifeTime > 4)) return true;
    if (r.SubType == 4) {
        // The walk starts at the given point, and the aim 300 lower leads it downward from there.
        VectorCopy(r.TargetPosition, r.Position);
        const float rotation = static_cast<float>(Random() % 360);
        const float scale = RandomFloat(8, 8) * 0.2f;
        const float above[3] = {r.TargetPosition[0], r.TargetPosition[1], r.TargetPosition[2] + 30.0f};
        RibbonSprite(32114, above, scale, r.Light, nullptr, rotation);
    }
    // These sub-types restart from the saved start, so each update draws a new path from the same
    // place.
    if (r.SubType == 6 || r.SubType == 7 || r.SubType == 18 || r.SubType == 19) VectorCopy(r.StartPosition, r.Position);
    WalkBolt(r, r.SubType, kThunderLook);
    // The walk of these two has no arrival exit and may stop anywhere, so the head is set on the
    // aim by hand.
    if (r.SubType == 7 || r.SubType == 18) VectorCopy(r.TargetPosition, r.Position);
    return true;
}
