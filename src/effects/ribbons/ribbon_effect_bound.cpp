// The ribbons bound to effect models: pin lights, ghost trails, spirit trails and the bone riders.
#include "data/effect_type_numbers.h"
#include "effects/ribbons/ribbon_effect_bound.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/ribbon_type_numbers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/skills/swing_trails.h"

namespace {

// Sets up and drives ribbons tied to effect objects, through one create and one update function
// that switch on the ribbon type. Creation draws speed, life, width and tail count; the update
// then either steers the angle and speed or places the ribbon on a bone of its target. The bone
// riders check their target before touching it, and when it fails they clear Live and return false
// so that the run stops there.
constexpr int kPinLights = 32374;
constexpr int kSpiritLine = 32403;
constexpr int kForcePillar = 32467;
constexpr int kSwordGlow = 32468;
constexpr int kGroundWind = 32470;
constexpr int kSwordSwing = 32490;
constexpr int kSwordModel = 603;

// The span must not be zero; with a non-negative Random() the result is 0 to span - 1.
int Draw(int span) { return Random() % span; }

void StartGhost(RibbonTrail& r, const RibbonSpawnArgs& args) {
    // A quarter turn to either side, after which each axis is jittered by -50 to 49 degrees.
    r.Angle[2] += Draw(2) == 0 ? 90.0f : -90.0f;
    // Ghost takes its aim height from here, while x and y come from the target's owner.
    VectorCopy(args.TargetPosition, r.TargetPosition);
    for (float& a : r.Angle) a += static_cast<float>(Draw(100) - 50);
    // Gives 1.0 to 2.8 in steps of 0.2.
    r.Velocity = static_cast<float>(Draw(10)) * 0.2f + 1.0f;
    r.LifeTime = Draw(20) + 20;
    r.Width = static_cast<float>(Draw(60) - 30) + args.Width;
    r.MaxTails = Draw(10) + 15;
}

void StartWeave(RibbonTrail& r, const RibbonSpawnArgs& args) {
    r.BlendMode = 3;
    r.Velocity = static_cast<float>(Draw(20) + 40);
    // The two lives differ by half of the 16-tick cycle in Weave, so ribbons start by turning
    // opposite ways: 75 % 16 is 11 and turns by -10, 67 % 16 is 3 and turns by +10.
    r.LifeTime = Draw(2) != 0 ? 75 : 67;
    r.Width = static_cast<float>(Draw(200) + 1) + args.Width;
    r.MaxTails = 26;
    r.Direction[0] = 0.0f;
    r.Extra = 2;
    if (Draw(3) < 2) {
        SetRibbonLight(r, 0.5f, 0.5f, 0.5f);
        // The pointer difference gives the pool index, which holds only while r is an element of
        // g_RibbonPool. The spawned effect receives it as its link to this ribbon.
        const int slot = static_cast<int>(&r - g_RibbonPool);
        SpawnEffect(EFFECT_FEATHER_RIDER, r.Position, r.Angle, r.Light, 0, nullptr, -1, 0, 0, 0, 1.0f, slot);
    }
}

void StartDive(RibbonTrail& r, const RibbonSpawnArgs& args) {
    r.Width = args.Width;
    r.LifeTime = Draw(10) + 25;
    r.Velocity = static_cast<float>(Draw(10) + 20);
    r.MaxTails = 15;
    // Must come before Position changes: the spawn point becomes the goal, and the ribbon then
    // starts 300 units away from it in a random direction, at an absolute height of 200 to 299.
    VectorCopy(r.Position, r.TargetPosition);
    const float turn[3] = {0.0f, 0.0f, static_cast<float>(Draw(360))};
    mat34_t m;
    EulerToMatrix(turn, m);
    const vec3_t out = {0.0f, 300.0f, 0.0f};
    vec3_t moved;
    RotateVector(out, m, moved);
    r.Position[0] += moved[0];
    r.Position[1] += moved[1];
    r.Position[2] = static_cast<float>(Draw(100) + 200);
    const float s = Draw(2) == 0 ? 1.0f : -1.0f;
    // The draw minus 100 lies between -100 and -1, so a draw of 30 puts the goal 70 units above
    // the start when s is 1 and 70 below when s is -1.
    r.TargetPosition[2] = r.Position[2] - static_cast<float>(Draw(100) - 100) * s;
    VectorSubtract(r.TargetPosition, r.Position, r.Direction);
    r.Angle[2] = CalcAngle(r.Position[0], r.Position[1], r.TargetPosition[0], r.TargetPosition[1]);
}

// Common start for ribbons that follow a target: no speed of their own, since the update supplies
// their place.
void StartRider(RibbonTrail& r, const RibbonSpawnArgs& args, int lifeTime, int maxTails) {
    r.FaceMask = 2;
    r.Width = args.Width;
    SetRibbonRun(r, 0.0f, lifeTime, maxTails);
}

void StartSwing(RibbonTrail& r, const RibbonSpawnArgs& args) {
    StartRider(r, args, 9, 4);
    // Swing hands its points to AddObjectSwingPoint, so the ribbon's own tail stays off.
    r.TailEnabled = 0;
    // Remembers the starting life, from which Swing works out the ticks gone by; it has to follow
    // StartRider, which sets that life.
    r.Extra = static_cast<int16_t>(r.LifeTime);
    VectorCopy(args.TargetPosition, r.TargetPosition);
    // Without a target there is no animation to rewind, and the first update ends the ribbon.
    if (!r.Target) return;
    EffectSpeed(r.Target) = 1.5f;
    r.Target->AnimationFrame = r.Target->PriorAnimationFrame = 0.0f;
}

// A rider whose target went, or is not its model, ends at once.
bool RidesModel(RibbonTrail& r, int modelA, int modelB) {
    // A negative modelA accepts any live target. Otherwise either number will do, and a caller
    // with a single model passes it twice.
    if (r.Target && r.Target->Live && (modelA < 0 || r.Target->Type == modelA || r.Target->Type == modelB))
        return true;
    r.Live = 0;
    return false;
}

void Ghost(RibbonTrail& r) {
    if (r.SubType != 0) return;
    // With no target or owner the ghost keeps its present angle, speed and light.
    if (!r.Target || !r.Target->Owner) return;
    const float aim[3] = {r.Target->Owner->Position[0], r.Target->Owner->Position[1], r.TargetPosition[2]};
    FaceTarget(r.Position, r.Angle, aim, r.Velocity);
    // Raised after the call above, which also takes the speed as an argument, so this tick still
    // steers with the old value.
    r.Velocity += 2.0f;
    if (r.LifeTime < 10) DimRibbonLight(r, 1.2f);
}

void Weave(RibbonTrail& r) {
    // Eight ticks turn one way and eight the other, which swings the heading by 80 degrees and
    // back.
    r.Extra = r.LifeTime % 16 > 7 ? -10 : 10;
    r.Angle[2] += static_cast<float>(r.Extra);
    SpawnParticle(32101, r.Position, r.Angle, r.Light, 59, 1.0f);
}

void Dive(RibbonTrail& r) {
    const float a = CalcAngle(r.Position[0], r.Position[1], r.TargetPosition[0], r.TargetPosition[1]);
    const float dx = r.TargetPosition[0] - r.Position[0], dy = r.TargetPosition[1] - r.Position[1];
    const float h = std::sqrt(dx * dx + dy * dy);
    // The distance is horizontal only. Far out the heading is 25 degrees off the one used close
    // in, which bends the path: a bearing of 100 gives 35 beyond 60 units and 10 within. Pitch is
    // left alone once the ribbon is close.
    if (h > 60.0f) {
        r.Angle[2] = a - 65.0f;
        // CalcAngle is given height and horizontal distance as its two coordinates, which measures
        // the slope down the line to the goal.
        const float pitch = 360.0f - CalcAngle(r.Position[2], h, r.TargetPosition[2], 0.0f);
        r.Angle[0] = TurnAngle(r.Angle[0], pitch, 3.0f);
    } else {
        r.Angle[2] = a - 90.0f;
    }
}

void AnimateTarget(OBJECT* t, float frame, float priorFrame, bool trailing) {
    BmdModel& model = g_ModelTable[t->Type];
    // A bone count outside this range leaves the shared matrices as they were. They are one common
    // buffer, so each pose overwrites the last and must be used before the next.
    if (model.BoneCount < 1 || model.BoneCount > MAX_BONES) return;
    const float head[2] = {t->HeadAngle[0], t->HeadAngle[1]};
    model.AnimateBones(g_SharedBoneMatrices, frame, priorFrame, t->PriorAction, t->Angle, head, trailing, trailing);
}

// The sword's swing is paced by its ribbon: faster each tick, with ten trail points while it cuts.
void Swing(RibbonTrail& r) {
    // Needs a live target of the sword model, which the update has checked with RidesModel before
    // calling.
    OBJECT* t = r.Target;
    BmdModel& model = g_ModelTable[t->Type];
    AnimateTarget(t, t->AnimationFrame, t->PriorAnimationFrame, false);
    // The factor before the speed is the number of ticks gone by. With a speed of 1.5 the first
    // tick steps by 0, and at life 5 of 9 the step is 4 * 1.5 * 0.04 = 0.24.
    const float step = static_cast<float>(r.Extra - r.LifeTime) * EffectSpeed(t) * 0.04f;
    model.PlayAnimation(&t->AnimationFrame, &t->PriorAnimationFrame, &t->PriorAction, step);
    if (t->AnimationFrame < 3.0f || t->AnimationFrame >= 18.0f) return;
    const int b1 = r.SubType == 1 ? 5 : 1, b2 = r.SubType == 1 ? 6 : 2;
    const float g = EffectSpeed(t) + 0.5f;
    // The points cover the stretch of animation just behind the current frame. With a speed of
    // 1.5, g is 2, so at frame 10 the samples are 8.0, 8.2 and so on up to 9.8; the current frame
    // itself is not sampled.
    float f = t->AnimationFrame - g;
    for (int i = 0; i < 10; ++i) {
        AnimateTarget(t, f, f - 1.0f, true);
        float p1[3] = {0.0f, 0.0f, 0.0f}, p2[3] = {0.0f, 0.0f, 0.0f};
        model.TransformByObjectBone(p1, t, b1);
        model.TransformByObjectBone(p2, t, b2);
        AddObjectSwingPoint(t, p1, p2, r.Light, r.TexType, false, r.SubType + 1, -1);
        f += g / 10.0f;
    }
}

}  // namespace

void CreateEffectBoundRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    // Defaults for the cases below, which may override them: StartWeave changes the blend mode and
    // StartRider the face mask.
    r.BlendMode = 1;
    r.FaceMask = 3;
    r.Width = args.Width;
    switch (r.Type) {
    case kPinLights:
        // Speed is 15 to 74 and life 1 to 3, a brief streak.
        r.Velocity = static_cast<float>(Draw(60) + 15);
        r.LifeTime = Draw(3) + 1;
        r.MaxTails = 5;
        break;
    case RIBBON_GHOST_MARK:
        if (r.SubType == 0) StartGhost(r, args);
        break;
    case kSpiritLine:
        // Other sub-types keep just the defaults above, and the update leaves them unsteered.
        if (r.SubType == 0) StartWeave(r, args);
        if (r.SubType == 1) StartDive(r, args);
        break;
    case kForcePillar:
        StartRider(r, args, 7, 5);
        SetRibbonLight(r, 0.95f, 0.72f, 0.48f);
        break;
    case kSwordGlow:
        StartRider(r, args, 10, 50);
        SetRibbonLight(r, 0.6f, 0.6f, 1.0f);
        break;
    case kGroundWind:
        StartRider(r, args, 10, 8);
        SetRibbonLight(r, 0.7f, 0.7f, 1.0f);
        break;
    case kSwordSwing: StartSwing(r, args); break;
    default: break;
    }
}

bool UpdateEffectBoundRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    switch (r.Type) {
    case kPinLights:
        r.Velocity += 0.1f;
        for (float& c : r.Light) c *= 0.9f;
        break;
    case RIBBON_GHOST_MARK: Ghost(r); break;
    case kSpiritLine:
        if (r.SubType == 0) Weave(r);
        if (r.SubType == 1) Dive(r);
        break;
    case kForcePillar:
        // Has to stand before the next statement, which reads through Target.
        if (!RidesModel(r, 588, 589)) return false;
        PutRibbonOnTargetBone(r, r.Target->AnimationFrame, 0);
        break;
    case kSwordGlow:
        // Any model will do here, provided the target is live.
        if (!RidesModel(r, -1, -1)) return false;
        PutRibbonOnTargetBone(r, r.Target->AnimationFrame, 5);
        break;
    case kGroundWind:
        if (!RidesModel(r, 597, 597)) return false;
        // The sub-type shifts the animation frame, so ribbons with different sub-types on one
        // target can follow the same bone at staggered moments.
        PutRibbonOnTargetBone(
            r, r.Target->AnimationFrame + static_cast<float>(r.SubType) * EffectFrameOffsetStep(r.Target), 2);
        // The lift comes after the placement on the bone, which would otherwise overwrite it.
        r.Position[2] += 20.0f;
        // Fades quickly: a blue of 1.0 is 0.7 after one run and 0.49 after two.
        for (float& c : r.Light) c *= 0.7f;
        break;
    case kSwordSwing:
        if (!RidesModel(r, kSwordModel, kSwordModel)) return false;
        Swing(r);
        break;
    default: break;
    }
    return true;
}
