// The monk class's dragon kick and lava sweeps along the caster's limbs, and the dragon rising from a crack.
#include "effects/skills/monk_dragons.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/bone_poses.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"

namespace {

// Drives three dragon effects from animation frames. The kick and the lava watch the caster's
// current action, end when it is left, and within certain frames sweep ribbons along a limb
// through SweepRibbons. The rising dragon plays its own model instead. In the lava and the rising
// dragon the life counter also marks the stage: a one-time spawn waits for its frame, tests that
// life is still high and then lowers it so that the test fails from then on. Changing a life value
// therefore changes which spawns happen.
constexpr int kDragonKick = 597, kLava = 32238;
constexpr int kGroundWind = 32470, kThunder = 32054, kMegaLightning = 32387, kSpark03 = 32049, kSpark02 = 32048;
constexpr int kFireHik01 = 32390;
constexpr int kKickAction = 252, kLavaAction = 253;
constexpr int kKickSound = 943;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// The frame count of the action in the model of the object's type; 0 when the model lacks it.
int ActionFrames(const OBJECT* object, int action) {
    const BmdModel* model = GetModel(object->Type);
    return model && model->Actions && action >= 0 && action < model->ActionCount ? model->Actions[action].KeyCount : 0;
}

// The caster left the skill's action: past its last frame, another action, or gone.
bool OutOfAction(const OBJECT* owner, int action) {
    // The test is strictly greater, so the frame equal to the count still belongs to the action. A
    // missing model or action counts 0 frames, so the effect ends as soon as the owner's frame is
    // above 0.
    return owner->AnimationFrame > static_cast<float>(ActionFrames(owner, action)) || owner->CurrentAction != action ||
           !owner->Live;
}

using SweepEmit = void (*)(OBJECT* effect, BmdModel* pose, int i);

// A fan of ribbons along a limb: the pose model is stepped through the last frame span of the owner's
// action, speed x 10 poses in all, each read by the emitter before the next; the step between two poses.
// The poses go to the shared matrices, so the caster keeps the pose it is drawn with.
float SweepRibbons(OBJECT* o, OBJECT* owner, BmdModel* pose, float span, SweepEmit emit) {
    // The count is cut to a whole number: a speed of 0.66 gives 6 poses. With no model, or a speed
    // under 0.1, nothing is emitted and the step is 0.
    const int n = static_cast<int>(EffectSpeed(o) * 10.0f);
    if (!pose || n <= 0) return 0.0f;
    const float step = span / static_cast<float>(n);
    // Poses start one span behind the current frame and stop one step short of it. At frame 4.5
    // with a span of 0.4 and 8 poses, they run from 4.10 to 4.45, 0.05 apart, which fills the gap
    // between two ticks.
    float frame = owner->AnimationFrame - span;
    for (int i = 0; i < n; ++i) {
        // When a pose can't be made the emitter gets null, and PosedBone then falls back to the
        // object's position.
        emit(o, PoseModelAt(*pose, *owner, frame, EffectSecondAngle(owner)) ? pose : nullptr, i);
        frame += step;
    }
    return step;
}

// Bone n of the sweep's pose placed on the object, else (no pose or no such bone) the object's position.
void PosedBone(BmdModel* pose, OBJECT* on, int bone, float out[3]) {
    if (!pose || !PosedBonePoint(*pose, *on, bone, out)) VectorCopy(on->Position, out);
}

void CreateDragonKick(OBJECT* o) {
    EffectLifeTime(o) = 200;
    // The kick model plays at the caster's action speed so the two stay in step. Twice that speed
    // is kept for the effect, and SweepRibbons turns it into the number of ribbons.
    const float speed = OwnerActionSpeed(o, kKickAction);
    SetActionPlaySpeed(kDragonKick, 0, speed);
    EffectSpeed(o) = 2.0f * speed;
}

// The pose comes from the owner's model but is placed on the effect, which UpdateDragonKick moves
// onto the owner. The pose index becomes the ribbon's sub-type.
void KickRibbon(OBJECT* o, BmdModel* pose, int i) {
    float from[3], to[3];
    PosedBone(pose, o, 1, from);
    PosedBone(pose, o, 2, to);
    SpawnRibbon(kGroundWind, from, to, o->Angle, i, o, 150.0f, -1, 0, 0, -1, nullptr, -1);
}

// Lightning bursts climbing over the kicked character, two per tick.
void KickLightning(OBJECT* o, const float target[3]) {
    for (int burst = 0; burst < 2; ++burst) {
        // Stays within 0.2 either way, so the spark scale below varies only between 0.99 and 1.01.
        const float q = std::sin(g_fWorldTime * 0.002f) * 0.2f;
        float p[3] = {target[0], target[1], target[2] + 30.0f};
        const float size = RandomFloat(40, 50) * 0.01f * 1.5f * o->Scale * 1.8f;
        for (int j = 0; j < 4; ++j) {
            SpawnParticle(kThunder, p, o->Angle, o->Light, 7, size);
            SpawnParticle(kMegaLightning, p, o->Angle, o->Light, 0, size * 0.9f);
            SpawnParticle(kSpark03, p, o->Angle, o->Light, 3, q * 0.05f + 1.0f);
            SpawnParticle(kSpark03, p, o->Angle, o->Light, 8, q * 0.05f + 1.0f);
            // The point climbs after each of the four steps, while its sideways shift differs
            // between odd and even steps, so the burst zigzags upwards. The next burst starts
            // again 30 above the target.
            if (j % 2 == 1) {
                SpawnParticle(kSpark02, p, o->Angle, o->Light, 13, 1.0f);
                p[0] += RandomFloat(40, 20), p[1] += RandomFloat(30, 10), p[2] += RandomFloat(30, 25);
            } else {
                p[0] += RandomFloat(20, -29), p[1] += RandomFloat(30, -10), p[2] += RandomFloat(30, 30);
            }
        }
    }
}

bool UpdateDragonKick(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (!owner || OutOfAction(owner, kKickAction)) return EndEffect(o);
    const float frame = owner->AnimationFrame;
    // The window can span several ticks when the action plays slowly, and each of them adds its
    // own part of the sweep.
    if (frame > 4.0f && frame < 5.0f) {
        const float s = ActionPlaySpeed(kDragonKick, o->CurrentAction);
        const float step = SweepRibbons(o, owner, GetModel(owner->Type), s, KickRibbon);
        // With a speed of 0.8 and s of 0.4, the sweep has 8 poses and a step of 0.05, so the
        // result is 0.8 / 0.4 x 0.05 = 0.1. The test on s prevents a division by zero.
        if (s > 0.0f) EffectExtraFloat(o) = EffectSpeed(o) / s * step;
    }
    // A negative word on the owner means there is no target to look up. Without a target the
    // effect stays alive but neither follows the owner nor makes lightning.
    OBJECT* target = EffectExtraWord(owner) >= 0 ? AttackTargetOf(owner) : nullptr;
    if (!target) return true;
    if (frame > 5.0f) KickLightning(o, target->Position);
    VectorCopy(owner->Angle, o->Angle);
    VectorCopy(owner->Position, o->Position);
    // Past frame 8 the life is put back to 150 every tick, so it is the end of the action that
    // stops the kick, not the counter.
    if (frame > 8.0f) EffectLifeTime(o) = 150;
    if (EffectLifeTime(o) == 150) PlaySoundEffect(kKickSound);
    return true;
}

void CreateLava(OBJECT* o) {
    // The life starts far above the thresholds of 101 and 81 in UpdateLava, so both one-time waves
    // are still due however slowly the action plays.
    EffectLifeTime(o) = 999;
    if (!o->Owner) return;
    VectorCopy(o->Owner->Position, EffectStartPosition(o));
    EffectSpeed(o) = OwnerActionSpeed(o, kLavaAction);
}

void LavaRibbons(OBJECT* o, BmdModel* pose, int i) {
    OBJECT* owner = o->Owner;
    float foot[3], knee[3];
    // Here the pose is placed on the owner, not on the effect as in KickRibbon. The foot uses
    // ribbon sub-types from 0 and the knee from 7.
    PosedBone(pose, owner, 36, foot);
    PosedBone(pose, owner, 28, knee);
    SpawnRibbon(kLava, foot, foot, owner->Angle, i, owner, 20.0f, -1, 0, 0, -1, nullptr, -1);
    SpawnRibbon(kLava, knee, knee, owner->Angle, i + 7, owner, 20.0f, -1, 0, 0, -1, nullptr, -1);
}

// The fountain of fire over the lava and the ring of sparks around it.
void LavaFountain(OBJECT* o) {
    const float size = RandomFloat(5, 18) * o->Scale * 0.1f;
    float p[3] = {o->Position[0], o->Position[1],
                  o->Position[2] + 7.0f * static_cast<float>(80 - EffectLifeTime(o))};
    static const int kFountain[3] = {0, 4, 0};
    SpawnFireTriple(p, o->Angle, kWhite, kFountain, size);
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    const float height = p[2];
    // Four steps with headings 45, 135, 225 and 315. AddTurned adds to the same point, so the
    // offsets pile up from step to step.
    for (int j = 1; j < 8; j += 2) {
        const float offset[3] = {RandomFloat(100, -50), RandomFloat(100, -50), 0.0f};
        const float turn[3] = {RandomFloat(90), 0.0f, static_cast<float>(j * 45)};
        AddTurned(turn, offset, p);
        // The tilt in the turn would also move the point up or down, so the height is put back
        // each time.
        p[2] = height;
        SpawnParticle(kFireHik01, p, o->Angle, grey, 5, size);
        // The sparks use a fixed world height of 250, whatever the height of the ground.
        const float high[3] = {p[0], p[1], 250.0f};
        SpawnParticle(kSpark02, high, o->Angle, o->Light, 12, 1.5f);
    }
}

bool UpdateLava(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    // The negative type is ruled out first, because ActionFrames looks the model up by that type.
    if (!owner || owner->Type < 0 || owner->AnimationFrame > static_cast<float>(ActionFrames(owner, kLavaAction)) ||
        owner->CurrentAction != kLavaAction)
        return EndEffect(o);
    const float frame = owner->AnimationFrame;
    if (frame > 2.0f && frame < 8.0f) {
        const float s = ActionPlaySpeed(owner->Type, owner->CurrentAction);
        SweepRibbons(o, owner, GetModel(owner->Type), s, LavaRibbons);
    }
    if (frame <= 5.0f) return true;
    // The first tick past frame 5 runs both blocks: life goes from above 100 to 95 with the
    // shockwave, then from 95 to 80 with the ground wave. Neither test holds again, and the
    // fountain has 80 ticks left.
    if (EffectLifeTime(o) >= 101) {
        const float red[3] = {1.0f, 0.12f, 0.0f};
        SpawnCompanion(EFFECT_SHOCKWAVE, owner->Position, owner->Angle, red, 1, owner, -1, 1.0f);
        EffectLifeTime(o) = 95;
    }
    if (EffectLifeTime(o) >= 81) {
        const float red[3] = {1.0f, 0.1f, 0.0f};
        SpawnCompanion(EFFECT_GROUND_WAVE, o->Position, o->Angle, red, 1, o, -1, 1.0f);
        EffectLifeTime(o) = 80;
    }
    LavaFountain(o);
    return true;
}

void CreateRisingDragon(OBJECT* o) {
    EffectSpeed(o) = 0.3f;
    EffectLifeTime(o) = 300;
    o->Alpha = 1.0f;
    o->Position[2] = GroundUnder(o) + 10.0f;
    o->Angle[2] = RandomFloat(180, 45);
    SetActionPlaySpeed(EFFECT_RISING_DRAGON, o->CurrentAction, 0.03f);
    EffectStateCounter(o) = 0;
}

bool UpdateRisingDragon(OBJECT* o, int, const EffectTickLights&) {
    if (BmdModel* model = GetModel(o->Type)) {
        // The model is looked up by type and so is shared by the objects of that type. Its action
        // must be set to this object's before the frame is advanced.
        model->CurrentAction = o->CurrentAction;
        model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, EffectSpeed(o));
    }
    const float frame = o->AnimationFrame;
    if (frame > 1.0f && frame < 6.0f) {
        const float high[3] = {o->Position[0], o->Position[1], 250.0f};
        SpawnParticle(kSpark02, high, o->Angle, o->Light, 12, 1.5f);
    }
    // Happens once, on the first tick past frame 1: life drops to 80, which fails the test
    // afterwards and also limits how long the dragon remains.
    if (frame > 1.0f && EffectLifeTime(o) >= 81) {
        SpawnCompanion(EFFECT_RED_FLARE, o->Position, o->Angle, kWhite, 1, o, -1, 15.0f);
        EffectLifeTime(o) = 80;
    }
    // Alpha halves about every 17 ticks.
    o->Alpha *= 0.96f;
    return true;
}

}  // namespace

void RegisterMonkDragons() {
    RegisterEffectTypeBody(kDragonKick, CreateDragonKick, UpdateDragonKick);
    // The same number is both the effect type here and the ribbon type that LavaRibbons spawns.
    RegisterEffectTypeBody(kLava, CreateLava, UpdateLava);
    RegisterEffectTypeBody(EFFECT_RISING_DRAGON, CreateRisingDragon, UpdateRisingDragon);
}
