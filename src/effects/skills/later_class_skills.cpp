// The skill effects of the later classes: the ground-crack strike with its stains and cracks, the flame
// blade that follows its caster's swing, the feather rider of a ribbon and the joint-laser starter.
#include "effects/skills/later_class_skills.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/skills/swing_trails.h"

namespace {

// Steps several skill effects whose set-ups choose a life and whose ticks act when that life
// reaches given values. The crack strike comes in variants by Skin: 0 lays cracks toward the saved
// target point and spawns 1 to burst there, while 2 raises a dragon. The stains and cracks it
// spawns are effects of their own that only fade. The flame blade copies its owner's animation
// frame and lays swing trails from its bones, and the feather rider copies a ribbon's place.
// Registration at the end ties each type to its pair of functions.
constexpr int kCrackStrike = 498, kFlameBlade = 506;
constexpr int kJointLaserStarter = 496;
constexpr int kSmoke01 = 32101, kWaterfall3 = 32288, kWaterfall5 = 32290, kJointLaser = 32223;
constexpr int kSwingAction = 184, kWeaponHandBone = 33, kFollowLastFrame = 13;
// The strike dims and acts only in its last 25 ticks.
constexpr int kStrikeActiveBelow = 25, kStrikeLayTick = 23;
constexpr float kCrackSpacing = 55.0f;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
// The light of the strike's stains and cracks.
const float kStrikeBlue[3] = {0.3f, 0.3f, 1.0f};

// The divisor must be above 1 to dim, and never 0.
void DimLight(OBJECT* o, float by) {
    for (float& c : o->Light) c /= by;
}

// The unit vector from the position to the point (zero stays zero); the distance between them.
float UnitTowards(const float from[3], const float to[3], float out[3]) {
    for (int c = 0; c < 3; ++c) out[c] = to[c] - from[c];
    return VectorNormalize(out);
}

// Falls back on the effect's own angle, so an effect without an owner still has a heading.
const float* OwnerAngle(const OBJECT* o) { return o->Owner ? o->Owner->Angle : o->Angle; }

void CreateCrackStrike(OBJECT* o) {
    // The default target is the effect's own place. Skin 2 keeps it when its owner has no target;
    // the direction then comes out as zero and the dragon rises on the spot.
    SetVector(EffectStartPosition(o), o->Position[0], o->Position[1], o->Position[2]);
    switch (o->Skin) {
    case 0: {
        EffectLifeTime(o) = 40;
        const float step[3] = {-20.0f, -100.0f, 0.0f};
        // The step is turned by the owner's angle, so it lies the same way relative to the owner
        // whatever the owner faces.
        AddTurned(OwnerAngle(o), step, o->Position);
        // The creator's light argument carried the target point.
        VectorCopy(o->Light, EffectStartPosition(o));
        SetVector(o->Light, 1.2f, 1.2f, 1.2f);
        // Skin 1 starts at the saved target point and spawns no companion in its own set-up, so
        // this does not repeat.
        SpawnCompanion(kCrackStrike, EffectStartPosition(o), o->Angle, o->Light, 1, o->Owner);
        break;
    }
    case 1:
        EffectLifeTime(o) = 40;
        SetVector(o->Light, 1.2f, 1.2f, 1.2f);
        // Both the height and the size are fixed here and replace whatever the spawn passed in.
        o->Position[2] = 150.0f;
        o->Scale = 5.0f;
        break;
    case 2:
        EffectLifeTime(o) = 50;
        SetVector(o->Light, 1.2f, 1.2f, 1.2f);
        if (OBJECT* target = AttackTargetOf(o->Owner)) {
            VectorCopy(target->Position, EffectStartPosition(o));
            o->Scale = 0.5f;
        }
        break;
    default: break;
    }
}

// Runs on a single tick of Skin 0 and leaves the whole line at once.
void LayCrackLine(OBJECT* o) {
    // The two stains match, but CreateGroundPiece gives each a random heading, so they overlap at
    // different angles.
    SpawnCompanion(EFFECT_WATER_STAIN, o->Position, o->Angle, kStrikeBlue, 0, o);
    SpawnCompanion(EFFECT_WATER_STAIN, o->Position, o->Angle, kStrikeBlue, 0, o);
    SpawnCompanion(EFFECT_WIDE_CRACK, o->Position, o->Angle, kStrikeBlue, 0, o, 0, 1.2f);
    float u[3];
    const float distance = UnitTowards(o->Position, EffectStartPosition(o), u);
    // The count goes by 100 units and the spacing by 55: a target 250 away gives 3 cracks, at 0,
    // 55 and 110 units. The extra one guarantees a crack even when the distance is 0.
    const int n = static_cast<int>(distance / 100.0f) + 1;
    for (int i = 0; i < n; ++i) {
        float p[3], angle[3];
        for (int c = 0; c < 3; ++c) p[c] = o->Position[c] + static_cast<float>(i) * kCrackSpacing * u[c];
        VectorCopy(OwnerAngle(o), angle);
        const float turn = RandomFloat(20, 10);
        // The sign alternates to make the line zig-zag. CreateGroundPiece later adds 90 degrees to
        // this heading and raises the crack by 15.
        angle[2] += i % 2 == 0 ? turn : -turn;
        SpawnCompanion(EFFECT_LINE_CRACK, p, angle, kStrikeBlue, 0, o, 0, 1.0f);
    }
}

void BurstSpray(OBJECT* o) {
    const float blue[3] = {0.5f, 0.5f, 1.0f};
    // These fifteen splashes come on each tick from life 24 down to 15; about half of them bring a
    // smoke puff.
    for (int i = 0; i < 15; ++i) {
        float p[3];
        JitteredPoint(o, 150, 150, 150, p);
        const int texture = Random() % 2 == 0 ? kWaterfall5 : kWaterfall3;
        SpawnParticle(texture, p, o->Angle, blue, 8, RandomFloat(10) * 0.1f + 1.6f);
        if (Random() % 2 == 0) SpawnParticle(kSmoke01, p, o->Angle, kWhite, 55, 1.0f);
    }
}

void BurstGround(OBJECT* o) {
    SpawnCompanion(EFFECT_WATER_STAIN, o->Position, o->Angle, kStrikeBlue, 0, o, -1, 2.0f);
    SpawnCompanion(EFFECT_WATER_STAIN, o->Position, o->Angle, kStrikeBlue, 0, o, -1, 1.0f);
    SpawnCompanion(EFFECT_GRAND_CRACK, o->Position, o->Angle, kStrikeBlue, 0, o, -1, 0.2f);
    // The bound is rolled anew on each pass, so between five and seven stones fly.
    for (int i = 0; i < Random() % 3 + 5; ++i) {
        const int type = RandomStone();
        float p[3];
        RandomPointWithin(o, 150, p);
        SpawnCompanion(type, p, o->Angle, o->Light, 13);
    }
}

void RaiseCrackDragon(OBJECT* o) {
    float u[3], p[3], angle[3];
    UnitTowards(o->Position, EffectStartPosition(o), u);
    // One crack spacing, 55 units, from the strike toward the saved target.
    for (int c = 0; c < 3; ++c) p[c] = o->Position[c] + kCrackSpacing * u[c];
    VectorCopy(OwnerAngle(o), angle);
    angle[2] += RandomFloat(40, 140);
    SpawnCompanion(EFFECT_RISING_DRAGON, p, angle, kWhite, 0, o, 0, 0.8f);
    SpawnCompanion(EFFECT_RED_FLARE, p, angle, kWhite, 4, o, -1, 3.0f);
}

bool UpdateCrackStrike(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    if (o->Skin == 2) {
        // Skin 2 acts on this tick alone and neither dims nor lays cracks.
        if (life == 30) RaiseCrackDragon(o);
        return true;
    }
    // The strike waits here, still alive, until life falls below 25.
    if (life >= kStrikeActiveBelow || (o->Skin != 0 && o->Skin != 1)) return true;
    if (o->Skin == 0) {
        if (life == kStrikeLayTick) LayCrackLine(o);
    } else {
        // At life 23 both calls run, so the ground breaks in the middle of the spray.
        if (life > 14) BurstSpray(o);
        if (life == kStrikeLayTick) BurstGround(o);
    }
    DimLight(o, 1.05f);
    return true;
}

// One set-up serves the stain, the wide crack and the line crack, telling them apart by Type. The
// line crack returns early because its heading carries the zig-zag and must not be replaced by a
// random one.
void CreateGroundPiece(OBJECT* o) {
    o->Alpha = 1.0f;
    if (o->Type == EFFECT_LINE_CRACK) {
        EffectLifeTime(o) = 25;
        o->Position[2] += 15.0f;
        o->Angle[2] += 90.0f;
        return;
    }
    EffectLifeTime(o) = o->Type == EFFECT_WIDE_CRACK && o->Skin == 1 ? 20 : 25;
    o->Angle[2] = RandomHeading();
    if (o->Type == EFFECT_WIDE_CRACK) {
        // The wide crack's size is the scale passed at the spawn plus a random part; the other two
        // types keep their scale as set.
        o->Scale = RandomFloat(10) * 0.05f + SpawnScaleArgument();
        o->Position[2] += 10.0f;
    }
}

bool UpdateGroundPiece(OBJECT* o, int, const EffectTickLights&) {
    if (o->Type == EFFECT_WIDE_CRACK && o->Skin == 1)
        o->Alpha *= 0.9f;
    else
        o->Alpha -= 0.04f;
    return true;
}

void CreateFlameBlade(OBJECT* o) {
    // Starts invisible; UpdateFlameBlade fades it in by 0.1 a tick while life is 20 or more.
    o->Alpha = 0.0f;
    EffectLifeTime(o) = 35;
    // Taken from the swing action itself, whatever action the owner is in at this moment.
    EffectSpeed(o) = o->Owner ? ActionPlaySpeed(o->Owner->Type, kSwingAction) : 0.0f;
    EffectMarker(o) = 0;
    // The base number for this blade's three trails. SampleBladeSwing adds 1, 2 and 3 to it on
    // each tick, so it must stay unchanged for the blade's whole life.
    EffectStateCounter(o) = Random();
}

// Ten samples between the previous and the current frame of the swing, each posing the blade in the
// owner's weapon hand and laying its three trails while the swing is in its striking frames.
void SampleBladeSwing(OBJECT* o, BmdModel* ownerModel, BmdModel* blade) {
    // Static, so all blades share one buffer. Each step refills it before reading, but the
    // function must not run twice at once.
    static float ownerBones[MAX_BONES][3][4];
    OBJECT* owner = o->Owner;
    const float ownerSpeed = ActionPlaySpeed(owner->Type, owner->CurrentAction);
    // Sampling starts one tick back. At frame 8 with a speed of 0.5 it begins at 7.5 and goes in
    // steps of 0.05 to 7.95; the next tick takes up at 8, so no stretch is sampled twice.
    float f0 = owner->AnimationFrame - ownerSpeed, f1 = o->AnimationFrame - EffectSpeed(o);
    const float s0 = ownerSpeed / 10.0f, s1 = EffectSpeed(o) / 10.0f;
    const int key = EffectStateCounter(o);
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    for (int step = 0; step < 10; ++step, f0 += s0, f1 += s1) {
        ownerModel->AnimateBones(ownerBones, f0, static_cast<float>(static_cast<int>(f0) - 1), owner->PriorAction,
                                 owner->Angle, EffectSecondAngle(owner), false, false);
        float hand[3];
        ownerModel->RotateByBoneMatrix(ownerBones[kWeaponHandBone], zero, hand);
        // This overwrites the shared matrices, so the four points below must be read in the same
        // step, before anything else is posed.
        blade->AnimateBones(g_SharedBoneMatrices, f1, static_cast<float>(static_cast<int>(f1) - 1), o->PriorAction,
                            o->Angle, EffectSecondAngle(o), true, true);
        // The owner's frame decides, not the blade's; 5 and 13 themselves still count.
        if (f0 < 5.0f || f0 > 13.0f) continue;
        float b9[3], b6[3], b8[3], b5[3];
        blade->TransformPosition(g_SharedBoneMatrices[9], zero, b9, true);
        blade->TransformPosition(g_SharedBoneMatrices[6], zero, b6, true);
        blade->TransformPosition(g_SharedBoneMatrices[8], zero, b8, true);
        blade->TransformPosition(g_SharedBoneMatrices[5], zero, b5, true);
        // The first two trails run along the same pair of points under separate keys; the third
        // uses the pair of bones 8 and 5.
        AddObjectSwingPoint(o, b9, b6, kWhite, 2, false, key + 1, -1);
        AddObjectSwingPoint(o, b9, b6, kWhite, 2, false, key + 2, -1);
        AddObjectSwingPoint(o, b8, b5, kWhite, 5, false, key + 3, -1);
    }
}

bool UpdateFlameBlade(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0) return true;
    const int life = EffectLifeTime(o);
    // Ends the blade once it has faded out late in life, or at once without an owner, which the
    // code below reads unchecked.
    if ((life < 20 && o->Alpha < 0.1f) || !o->Owner) {
        RemoveEffect(o);
        return false;
    }
    if (life < 20)
        o->Alpha -= 0.1f;
    else if (o->Alpha < 1.0f)
        o->Alpha += 0.1f;
    OBJECT* owner = o->Owner;
    if (owner->AnimationFrame > kFollowLastFrame || EffectMarker(o)) {
        // Once the owner passes frame 13 the marker stays set, so a swing that starts over does
        // not wake this blade again. Only the fading goes on.
        EffectMarker(o) = 1;
        return true;
    }
    if (owner->CurrentAction != kSwingAction) return true;
    // Ties the blade to the owner's frame so that both animations are sampled in step.
    o->AnimationFrame = owner->AnimationFrame;
    BmdModel* ownerModel = GetModel(owner->Type);
    BmdModel* blade = GetModel(o->Type);
    // Bone 33 of the owner and bone 9 of the blade are the highest ones read, so both models must
    // reach that far.
    if (!ownerModel || !blade || ownerModel->BoneCount <= kWeaponHandBone || blade->BoneCount <= 9) return true;
    // Models are looked up by type and carry no pose of this one object, so its scale, angle and
    // place are filled in before any bones are worked out.
    ownerModel->Scale = owner->Scale, ownerModel->CurrentAction = owner->CurrentAction;
    VectorCopy(owner->Angle, ownerModel->Angle), VectorCopy(owner->Position, ownerModel->Origin);
    blade->Scale = o->Scale, blade->CurrentAction = o->CurrentAction, blade->AnimationFrame = o->AnimationFrame;
    VectorCopy(o->Angle, blade->Angle), VectorCopy(o->Position, blade->Origin);
    SampleBladeSwing(o, ownerModel, blade);
    return true;
}

void CreateFeatherRider(OBJECT* o) {
    EffectLifeTime(o) = 52;
    o->Scale = 1.4f;
}

bool UpdateFeatherRider(OBJECT* o, int, const EffectTickLights&) {
    const int slot = EffectExtraWord(o);
    // The slot is checked against the pool before it is used as an index. With no live ribbon the
    // rider stays where it was and drops no feathers.
    if (slot < 0 || slot >= MAX_RIBBONS || !g_RibbonPool[slot].Live) return true;
    const RibbonTrail& ribbon = g_RibbonPool[slot];
    VectorCopy(ribbon.Position, o->Position);
    VectorCopy(ribbon.Angle, o->Angle);
    // From a life of 52 this comes at 50, 40, 30 and so on, with two feathers each time.
    if (EffectLifeTime(o) % 10 == 0) {
        SpawnCompanion(EFFECT_DARKWING_FEATHER, o->Position, o->Angle, o->Light, 2, nullptr, -1, 1.4f);
        SpawnCompanion(EFFECT_DARKWING_FEATHER, o->Position, o->Angle, o->Light, 3, nullptr, -1, 1.4f);
    }
    return true;
}

void CreateJointLaserStarter(OBJECT* o) {
    // Other skins get no life and no ribbon from this set-up.
    if (o->Skin != 0) return;
    EffectLifeTime(o) = 50;
    VectorCopy(o->Position, EffectSecondSpare(o));
    // The ribbon starts with both ends at the same place and is handed this effect, so stretching
    // it is left to the ribbon's own steps.
    SpawnRibbon(kJointLaser, o->Position, o->Position, o->Angle, 17, o, o->Scale, -1, 0, 0, -1, o->Light, -1);
}

}  // namespace

void RegisterLaterClassSkills() {
    RegisterEffectTypeBody(kCrackStrike, CreateCrackStrike, UpdateCrackStrike);
    // The stain and the two cracks share one pair of functions, so a change to either function
    // touches all three.
    RegisterEffectTypeBody(EFFECT_WATER_STAIN, CreateGroundPiece, UpdateGroundPiece);
    RegisterEffectTypeBody(EFFECT_WIDE_CRACK, CreateGroundPiece, UpdateGroundPiece);
    RegisterEffectTypeBody(EFFECT_LINE_CRACK, CreateGroundPiece, UpdateGroundPiece);
    RegisterEffectTypeBody(kFlameBlade, CreateFlameBlade, UpdateFlameBlade);
    RegisterEffectTypeBody(EFFECT_FEATHER_RIDER, CreateFeatherRider, UpdateFeatherRider);
    // The starter does its work at set-up and has no step of its own.
    RegisterEffectTypeBody(kJointLaserStarter, CreateJointLaserStarter, nullptr);
}
