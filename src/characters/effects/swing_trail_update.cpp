// The per-tick weapon swing trail of a character: which swings leave a trail, its colour, and the
// point pairs handed to the swing-trail pool.
#include "characters/effects/swing_trail_update.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/effects/skill_visual_timing.h"
#include "characters/upcalls.h"
#include "core/one_of.h"
#include "data/particle_type_numbers.h"
#include "world/upcalls.h"
#include "core/math_3d.h"
#include "data/object_records.h"

namespace {

// Turns an attacking character's current action, frame and weapon into coloured pairs of points
// for the swing trail. UpdateAttackSwingTrail runs the path: ChooseTrail picks the shape and
// style, TrailColour the colour, and UsesSinglePair decides between one pair from the body's
// present pose and a run of poses inside the tick. Each pair is a near and a far point on the
// weapons' link bones, placed by TransformPosition. The run of poses is built in
// g_SharedBoneMatrices, so whatever pose was there before is lost.
constexpr int SUB_STEPS = 10;

// kind picks the near and far offsets and must stay within 0 to 5, because it indexes nearY. hand1
// carries the near point and hand2 the far one.
struct TrailChoice {
    int kind = 0;  // 0: no trail
    int style = 0;
    int hand1 = 0;
    int hand2 = 0;
    int weapon = 0;
    int level = 0;
};

TrailChoice ChooseTrail(const CHARACTER* c, const OBJECT* body) {
    TrailChoice t;
    const int action = body->CurrentAction;
    const float frame = body->AnimationFrame;
    const bool player = body->Type == MODEL_PLAYER;
    t.hand1 = t.hand2 = IsLeftHandAttackAction(body);
    t.weapon = c->Weapon[t.hand1].Type;
    t.level = c->Weapon[t.hand1].Level;
    const int w = t.weapon;
    auto set = [&t](int kind, int style) {
        t.kind = kind;
        t.style = style;
    };
    // The first matching row wins, so action 64 is settled by its own row before the weapon ranges
    // are looked at. A player with no matching row returns with kind 0 and never reaches the
    // monster rows.
    if (player) {
        // The action rows first; the weapon rows only when no action row matched.
        if (action == 136 || action == 137) set(1, 2);
        else if (InRange(action, 61, 63)) set(1, w == 1151 || w == 1158 || w == 1168 ? 1 : 2);
        else if (action == 80) set(1, 2);
        else if (InRange(action, 164, 167)) set(1, 1);
        else if (action == 176 && frame >= 2.0f && frame <= 8.0f) set(1, 2);
        else if (action == 64) set(1, w == 2166 ? 1 : 2);
        else if (InRange(w, 1137, 1648) && (InRange(action, 39, 45) || action == 145)) {
            int style = 0;
            if (w == 1154) style = 6;
            else if (action == 45 || action == 145) style = w == 1162 ? 2 : 1;
            set(1, style);
        } else if ((w == 1652 || InRange(w, 1654, 2672)) && InRange(action, 60, 64)) set(1, 2);
        else if (InRange(w, 2673, 3184) && InRange(action, 46, 49)) set(w == 2683 ? 1 : 3, action == 49 && w != 2683 ? 1 : 0);
        return t;
    }
    const bool striking = action == 3 || action == 4;
    const int mt = c->MonsterType;
    if ((mt == 71 || mt == 74 || mt == 301) && striking) {
        set(1, 6);
    } else if (body->Type == 676 && action == 3) {
        set(5, 2);
        // The near point sits on weapon 0 and the far one on weapon 1, so the trail spans the gap
        // between both hands.
        t.hand1 = 0;
        t.hand2 = 1;
    } else if (body->Type == 677 && striking) {
        set(4, 0);
        t.level = 99;
    } else if (body->Type == 679 && striking) {
        if (body->Skin == 9) {
            set(1, 2);
        } else {
            set(1, 0);
            t.level = 99;
            // With weapon 0 the red of 1150, 2167 and 2682 cannot win in TrailColour, so level 99
            // gives the blue.
            t.weapon = 0;
        }
    } else if (InRange(w, 1137, 1648) && striking) {
        set(1, 0);
    }
    return t;
}

// The tests run from strongest to weakest. A level 9 weapon is orange with style 0 but white with
// style 1, since a non-zero style is tested before the level steps.
void TrailColour(const TrailChoice& t, float colour[3]) {
    auto put = [colour](float r, float g, float b) {
        colour[0] = r;
        colour[1] = g;
        colour[2] = b;
    };
    const int w = t.weapon;
    if (w == 1150 || w == 2167 || w == 2682) put(1.0f, 0.2f, 0.2f);
    else if (t.level == 99) put(0.3f, 0.2f, 1.0f);
    else if (t.style != 0) put(1.0f, 1.0f, 1.0f);
    else if (t.level >= 7) put(1.0f, 0.6f, 0.2f);
    else if (t.level >= 5) put(0.2f, 0.4f, 1.0f);
    else if (t.level >= 3) put(1.0f, 0.2f, 0.2f);
    else put(0.8f, 0.8f, 0.8f);
}

bool UsesSinglePair(const OBJECT* body, int weapon) {
    if (body->Type != MODEL_PLAYER) return body->Type != 676 && body->Type != 677 && body->Type != 679;
    return weapon == 1140 || weapon == 1143 || weapon == 1146 || weapon == 1148 || weapon == 2677;
}

bool IsBoneOf(const BmdModel* model, int bone) { return bone >= 0 && bone < model->BoneCount && bone < MAX_BONES; }

}  // namespace

void UpdateAttackSwingTrail(CHARACTER* c, OBJECT* body, BmdModel* model) {
    if (!c || !body) return;
    // The start position is rewritten on each early call, and the return also skips
    // DrawWeaponTrail. Action 145 may leave a trail from its first frame.
    if (body->AnimationFrame < 3.0f && body->CurrentAction != 145) {
        VectorCopy(body->Position, body->UserVector3);
        return;
    }
    const TrailChoice t = ChooseTrail(c, body);
    if (t.kind > 0 && model) {
        // Distances run along the bone's local y axis. Kind 1 reaches from -20 to -120, kind 3
        // only from -100 to -120, kind 4 from 0 to -200.
        const float nearY[6] = {0.0f, -20.0f, -80.0f, -100.0f, 0.0f, 0.0f};
        const float nearOffset[3] = {0.0f, nearY[t.kind], 0.0f};
        const float farOffset[3] = {0.0f, t.kind == 4 ? -200.0f : t.kind == 5 ? -20.0f : -120.0f, 0.0f};
        float colour[3];
        TrailColour(t, colour);
        const int boneA = c->Weapon[t.hand1].LinkBone;
        const int boneB = c->Weapon[t.hand2].LinkBone;
        if (IsBoneOf(model, boneA) && IsBoneOf(model, boneB)) {
            float a[3], b[3];
            if (UsesSinglePair(body, t.weapon)) {
                if (body->BoneTransform) {
                    model->TransformPosition(body->BoneTransform[boneA], nearOffset, a, true);
                    model->TransformPosition(body->BoneTransform[boneB], farOffset, b, true);
                    AddWeaponSwingPoint(c, a, b, colour, t.style, false, 0);
                }
            } else if (g_MonkSystem.IsDualWeaponModel(t.weapon)) {
                g_MonkSystem.AddDualSwingTrail(c, body, model);
            } else if (body->CurrentAction < model->ActionCount && model->Actions) {
                // Ten poses between the last tick's frame and this one make the smear dense.
                const float speed = model->Actions[body->CurrentAction].PlaySpeed;
                const bool armed = c->Weapon[0].Type != -1 || c->Weapon[1].Type != -1;
                // At frame 5.0 with speed 0.5 the samples are 4.5, 4.55 and so on to 4.95. Frame
                // 5.0 itself is left to the next tick, so ticks at a steady speed join without a
                // doubled point.
                float f = body->AnimationFrame - speed;
                const float head[2] = {body->HeadAngle[0], body->HeadAngle[1]};
                for (int i = 0; i < SUB_STEPS; ++i, f += speed / SUB_STEPS) {
                    model->AnimateBones(g_SharedBoneMatrices, f, body->PriorAnimationFrame, body->PriorAction,
                                        body->Angle, head, false, false);
                    model->TransformPosition(g_SharedBoneMatrices[boneA], nearOffset, a, false);
                    model->TransformPosition(g_SharedBoneMatrices[boneB], farOffset, b, false);
                    // Odd steps only, which makes five flames a tick at the far point. They do not
                    // depend on armed, unlike the trail points.
                    if (body->Type == 676 && (i & 1))
                        SpawnParticle(PARTICLE_FIRE05, b, body->Angle, colour, 12, 1.0f, nullptr);
                    if (armed) AddWeaponSwingPoint(c, a, b, colour, t.style, true, 0);
                }
            }
        }
    }
    // Reached even when no trail was chosen or model is null.
    DrawWeaponTrail(c, body, model);
}
