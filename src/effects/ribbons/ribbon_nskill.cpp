// The skill bands (type 32230): straight and curling bands that grow forward and fire rings around a bone.
#include "effects/ribbons/ribbon_nskill.h"

#include <algorithm>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/ribbons/ribbon_family_helpers.h"
#include "effects/ribbons/ribbon_tail.h"

namespace {

// Shapes bands out of their own state instead of letting them fly to a point. CreateNSkillRibbon
// writes the common values first and StartCurl or StartRing then overwrites some of them, so that
// order matters. UpdateNSkillRibbon picks Grow, Curl or Ring by sub-type, and these lay the tail
// segments themselves, several per update. TargetPosition is no point here but holds a radius and
// angles, and the meaning of Counter and SkillCounter depends on the sub-type.
constexpr int kFireTexture = 32211;
constexpr int kRingSteps = 30;

bool IsCurling(int s) { return (s >= 1 && s <= 4) || (s >= 11 && s <= 13); }
bool IsRing(int s) { return s >= 5 && s <= 7; }
// Curling bands that turn with a falling angle; 3 and 4 lie mirrored.
bool CurlsDown(int s) { return s == 2 || s == 4 || s >= 11; }
bool Mirrored(int s) { return s == 3 || s == 4; }

void Rotated(const float local[3], const float euler[3], float out[3]) {
    mat34_t m;
    EulerToMatrix(euler, m);
    RotateVector(local, m, out);
}

void StartCurl(RibbonTrail& r) {
    r.TexType = TEXTURE_JOINT_THUNDER01;
    r.TargetPosition[0] = 80.0f;
    r.TargetPosition[1] = 180.0f;
    r.TargetPosition[2] = 0.0f;
    // The band waits 2 to 4 updates before it curls. The same number is added to its life below,
    // so the wait does not shorten the visible part.
    r.SkillCounter = static_cast<uint8_t>(Random() % 3 + 2);
    if (CurlsDown(r.SubType)) {
        r.TargetPosition[1] = -180.0f;
        if (r.SubType == 11) SetRibbonLight(r, 0.7f, 1.0f, 0.7f);
        if (r.SubType == 12) SetRibbonLight(r, 1.0f, 0.6f, 0.6f);
        if (r.SubType == 13) SetRibbonLight(r, 0.7f, 0.7f, 1.0f);
    }
    // Mirrored bands start at once. This has to come before the life is extended, or they would
    // get extra life for a wait they do not have.
    if (Mirrored(r.SubType)) r.SkillCounter = 0;
    r.LifeTime += r.SkillCounter;
    const float up[3] = {0.0f, 0.0f, r.TargetPosition[0]};
    float w[3];
    Rotated(up, r.TargetPosition, w);
    VectorAdd(r.StartPosition, w, r.Position);
}

void StartRing(RibbonTrail& r) {
    r.LifeTime = 15;
    r.Counter = r.SkillIndex;  // the bone, given where the skill would be
    r.SkillIndex = 0;
    r.MaxTails = 1;
    r.SkillCounter = kRingSteps;
    r.Velocity = 0.0f;
    r.TargetPosition[0] = 30.0f;
    // The start angle spreads the rings: sub-types 5, 6 and 7 give 450, 540 and 630, which are 90,
    // 180 and 270 after full turns.
    r.TargetPosition[2] = static_cast<float>(r.SubType) * 90.0f;
    SetRibbonLight(r, 1.0f, 0.8f, 1.0f);
    // Without a target key the ring's centre drifts along the bone's own y axis; with one it stays
    // on the bone point.
    r.Direction[1] = r.TargetKey == -1 ? -4.0f : 0.0f;
    VectorCopy(r.Position, r.StartPosition);
}

// One step of the band's root forward along its own y axis, faster each step.
void StepRoot(RibbonTrail& r, const mat34_t m) {
    BuildRibbonTail(&r, m, false);
    const vec3_t step = {0.0f, r.Velocity, 0.0f};
    vec3_t moved;
    RotateVector(step, m, moved);
    VectorAdd(r.StartPosition, moved, r.StartPosition);
}

void Grow(RibbonTrail& r) {
    // The tail's fill is tested once per update, before the steps. Counter starts at 1 and gains 2
    // each time, so successive updates take 0, 2, 4 and 6 steps.
    if (r.NumTails >= r.MaxTails - 1) return;
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    for (int k = 1; k < r.Counter; ++k) {
        StepRoot(r, m);
        VectorCopy(r.StartPosition, r.Position);
        r.Velocity -= 2.0f;
    }
    r.Counter += 2;
}

void Curl(RibbonTrail& r) {
    if (r.NumTails >= r.MaxTails - 1) return;
    if (r.SkillCounter > 0) {
        --r.SkillCounter;
        return;
    }
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    for (int k = 1; k < r.Counter; ++k) {
        // The segment is laid at the old Position before the root moves; Position is then set
        // around the new root, ready for the next step.
        StepRoot(r, m);
        r.TargetPosition[1] += CurlsDown(r.SubType) ? -20.0f : 20.0f;
        const float out[3] = {0.0f, 0.0f, r.TargetPosition[0]};
        const float turn[3] = {0.0f, r.TargetPosition[1], r.Angle[2]};
        float w[3];
        Rotated(out, turn, w);
        const float sign = Mirrored(r.SubType) ? -1.0f : 1.0f;
        // The band circles its moving root, 18 steps to a turn, while the radius shrinks from 80
        // by 2.5 a step, leaving 55 after ten. The sign puts sub-types 3 and 4 on the opposite
        // side from 1 and 2.
        for (int c = 0; c < 3; ++c) r.Position[c] = r.StartPosition[c] + sign * w[c];
        r.Velocity -= 2.0f;
        r.TargetPosition[0] -= 2.5f;
    }
    r.Counter += 2;
}

void Ring(RibbonTrail& r) {
    OBJECT* t = r.Target;
    const float root[3] = {0.0f, 20.0f, 0.0f};
    if (!RibbonBonePoint(t, t->Type, r.Counter, root, true, r.StartPosition)) return;
    const float(*bone)[4] = t->BoneTransform ? t->BoneTransform[r.Counter] : g_SharedBoneMatrices[r.Counter];
    VectorCopy(r.StartPosition, r.Position);
    // The ring is laid anew from the bone in each update, so it follows the animation instead of
    // trailing behind it.
    r.NumTails = 0;
    r.MaxTails = std::min(r.MaxTails, static_cast<int32_t>(r.SkillCounter));
    // Restarting from the stored angle keeps the ring from spinning between updates. Nine steps of
    // 40 make a full turn.
    r.TargetPosition[1] = r.TargetPosition[2];
    float along[3];
    VectorCopy(r.Direction, along);
    for (int i = 0; i < r.MaxTails; ++i) {
        float step[3];
        RotateVector(along, bone, step);
        VectorAdd(r.StartPosition, step, r.StartPosition);
        r.TargetPosition[1] += r.SubType == 6 ? -40.0f : 40.0f;
        const float out[3] = {0.0f, 0.0f, r.TargetPosition[0]};
        const float turn[3] = {r.TargetPosition[1], 0.0f, 0.0f};
        float w[3];
        Rotated(out, turn, w);
        // Only the drift of the centre is turned by the bone; the circle itself keeps its
        // orientation in the world.
        VectorAdd(r.StartPosition, w, r.Position);
        BuildRibbonTail(&r, bone, false);
        // The radius is not reset between updates. The first three take 1, 2 and 3 steps, so it
        // falls from 30 to 29.1.
        r.TargetPosition[0] -= 0.15f;
        if (r.TargetKey == -1) along[1] -= 0.1f;
        if (i % 2 == 0) RibbonSprite(TEXTURE_FLARE, r.StartPosition, r.Light[0] / 2.0f, r.Light, nullptr, 0.0f);
    }
    // One more step for the next update, up to the kRingSteps limit applied above.
    r.MaxTails += 1;
}

}  // namespace

void CreateNSkillRibbon(RibbonTrail* ribbon, const RibbonSpawnArgs& args) {
    RibbonTrail& r = *ribbon;
    SetRibbonRun(r, -3.0f, 20, 30);
    r.TailEnabled = 0;
    r.Width = args.Width;
    r.Counter = 1;
    r.Position[2] += 150.0f;
    r.Direction[0] = r.Direction[1] = r.Direction[2] = 0.0f;
    r.TargetPosition[0] = r.TargetPosition[1] = r.TargetPosition[2] = 0.0f;
    SetRibbonLight(r, 1.0f, 0.8f, 1.0f);
    // Copied after the lift of 150, so root and head start at the same raised point.
    VectorCopy(r.Position, r.StartPosition);
    r.SkillCounter = 0;
    if (IsCurling(r.SubType))
        StartCurl(r);
    else if (r.SubType != 0)
        StartRing(r);
    if (IsRing(r.SubType))
        r.TexType = kFireTexture;
    else if (r.SubType == 0)
        r.TexType = TEXTURE_JOINT_THUNDER01;
    else if (!IsCurling(r.SubType))
        r.TexType = 32230;
}

bool UpdateNSkillRibbon(RibbonTrail* ribbon, int, const mat34_t, const RibbonRunStart&) {
    RibbonTrail& r = *ribbon;
    const int s = r.SubType;
    if (s == 0 || IsCurling(s)) {
        if (s == 0)
            Grow(r);
        else
            Curl(r);
        if (r.LifeTime < 10) DimRibbonLight(r, 1.3f);
    } else if (IsRing(s)) {
        // Ring reads the target's bones without testing the pointer, so a ring that has lost its
        // target ends here.
        if (r.Target)
            Ring(r);
        else
            r.Live = 0;
        if (r.LifeTime < 7) DimRibbonLight(r, 1.5f);
    }
    return true;
}
