// Monster attacks and event effects of the later worlds: the hopping spirit and its homing orbs, blue
// fire, the blossom glow of an event item, mist, a magic spray and the PK world's fading marks.
#include "data/effect_type_numbers.h"
#include "effects/bosses/later_world_attacks.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/bone_poses.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "effects/sprite_pool.h"
#include "platform/clock.h"

namespace {

// Gives a group of mostly independent effects their set-up and tick steps, with the remaining life
// as the clock for their bursts. The spirit feeds the orbs: it hops about and drops orbs that are
// handed the spirit's own owner as their target. The blossom follows its holder and depends on the
// shared bone matrices, so its own bones are read before the holder's model is posed. The mist
// stores a centre at creation that its later puffs scatter around, and the marks fade until their
// alpha runs out.
constexpr int kSpirit = 485, kOrb = 486;
constexpr int kRedMark = 514, kVioletMark = 515;
constexpr int kShiny02 = 32114, kSakura01 = 32353, kSakura02 = 32354, kShockWave = 32278;
constexpr int kClouds3 = 32397, kWaterfall3 = 32288, kSmoke01 = 32101;
constexpr int kBlossomSound = 810;
constexpr float kOrbSpeed = 40.0f;

int R(int n) { return Random() % n; }

const float kOrbBlue[3] = {0.1f, 0.3f, 1.0f};

void CreateSpirit(OBJECT* o) {
    if (o->Skin != 0) return;
    EffectLifeTime(o) = 20;
    for (int i = 0; i < 10; ++i) SpawnCompanion(EFFECT_ORB_SHARD, o->Position, o->Angle, o->Light, 14);
}

bool UpdateSpirit(OBJECT* o, int, const EffectTickLights&) {
    // Acts on one tick in six: from a life of 20 these are 18, 12 and 6.
    if (EffectLifeTime(o) % 6 != 0) return true;
    // The hops add up, as each starts from the place the last one reached, with -60 to 59 on each
    // axis.
    o->Position[0] += static_cast<float>(R(120) - 60);
    o->Position[1] += static_cast<float>(R(120) - 60);
    // Passes on the spirit's owner, not the spirit, because CreateOrb aims at the orb's owner.
    SpawnCompanion(kOrb, o->Position, o->Angle, o->Light, 0, o->Owner);
    return true;
}

void CreateOrb(OBJECT* o) {
    if (o->Skin != 0) return;
    o->BlendMesh = 0;
    o->BlendMeshLight = 1.0f;
    // Raised before the aim is taken, so the direction starts from the orb's final height.
    o->Position[2] += 100.0f;
    EffectLifeTime(o) = 17;
    o->Scale = 1.1f;
    float* v = EffectVelocity(o);
    SetVector(v, 0.0f, 0.0f, 0.0f);
    // Without an owner the velocity stays zero, and UpdateOrb leaves the orb where it is.
    if (!o->Owner) return;
    // The aim is taken once; UpdateOrb does not turn the orb if the owner moves later.
    VectorSubtract(o->Owner->Position, o->Position, v);
    VectorNormalize(v);
    o->Angle[2] = CalcAngle(o->Position[0], o->Position[1], o->Owner->Position[0], o->Owner->Position[1]);
}

bool UpdateOrb(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0) return true;
    const float* v = EffectVelocity(o);
    // The height part of the unit direction is not used, so a steep aim slows the orb: a target
    // 300 across and 400 down gives 0.6 across, or 24 units a tick instead of 40.
    o->Position[0] += v[0] * kOrbSpeed;
    o->Position[1] += v[1] * kOrbSpeed;
    CreateBillboardSprite(TEXTURE_FLARE01, o->Position, 3.0f, kOrbBlue, o, 0.0f, 0);
    ExplodeEffectNearOwner(o);
    // Breaks into three shards on its last tick of life.
    if (EffectLifeTime(o) == 1)
        for (int i = 0; i < 3; ++i) SpawnCompanion(EFFECT_ORB_SHARD, o->Position, o->Angle, kOrbBlue, 0);
    return true;
}

void CreateBlueFire(OBJECT* o) {
    if (o->Skin == 0 || o->Skin == 1) EffectLifeTime(o) = 30;
}

void JitteredFirePoint(const OBJECT* o, float out[3]) {
    VectorCopy(o->Position, out);
    // Sub-type 1 jumps around its position, by up to 100 units sideways and 50 in height; the
    // others burn on the spot.
    if (o->Skin != 1) return;
    out[0] += static_cast<float>(R(200) - 100);
    out[1] += static_cast<float>(R(200) - 100);
    out[2] += static_cast<float>(R(100) - 50);
}

bool UpdateBlueFire(OBJECT* o, int, const EffectTickLights&) {
    float p[3];
    JitteredFirePoint(o, p);
    // Lightning stops for the last three ticks, while the glow goes on to the end.
    if (EffectLifeTime(o) > 3) {
        o->Scale = R(10) * 0.1f + 0.8f;
        float q[3];
        for (int k = 0; k < 3; ++k) q[k] = p[k] + static_cast<float>((R(40) - 20) * 3);
        static const int kLightning[3] = {32387, 32388, 32389};
        const float light[3] = {0.4f, 0.7f, 1.0f};
        SpawnParticle(kLightning[R(3)], q, o->Angle, light, 0, o->Scale);
    }
    float glow[3];
    // Drawn afresh rather than reusing p, so for sub-type 1 the glow and the lightning flicker at
    // different places.
    JitteredFirePoint(o, glow);
    const float blue[3] = {0.1f, 0.2f, 0.8f};
    for (int i = 0; i < 2; ++i) CreateBillboardSprite(TEXTURE_FLARE01, glow, 8.0f, blue, o, 0.0f, 0);
    return true;
}

void CreateBlossom(OBJECT* o) {
    if (o->Skin == 0 || o->Skin == 1) EffectLifeTime(o) = 52;
}

// Shiny sprites and petals at one of the blossom model's bones.
void BlossomAtBone(OBJECT* o, BmdModel* model, int bone, float turn) {
    // A bone must exist both in the model and in the shared matrix array, or the read below would
    // run past the end.
    if (bone >= model->BoneCount || bone >= MAX_BONES) return;
    float p[3];
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    // Relies on UpdateBlossom having just posed the blossom into the shared matrices.
    model->TransformPosition(g_SharedBoneMatrices[bone], zero, p, true);
    CreateBillboardSprite(TEXTURE_SHINY02, p, 1.8f, o->Light, o, g_fWorldTime * 0.08f * turn, 0);
    const float grey[3] = {0.3f, 0.3f, 0.3f}, pink[3] = {1.0f, 0.6f, 0.8f};
    for (int i = 0; i < 7; ++i) {
        SpawnParticle(kShiny02, p, o->Angle, o->Light, 5, 0.8f, o);
        SpawnParticle(kSakura01, p, o->Angle, R(7) == 3 ? pink : grey, 0, 0.5f);
    }
}

// A burst of petals from the holder's hand, its model posed at its own frame first (the shared matrices
// hold the blossom's pose until then).
void PetalBurst(OBJECT* o, OBJECT* owner) {
    BmdModel* model = GetModel(owner->Type);
    // The hand is bone 20, so a model needs at least 21 bones.
    if (!model || model->BoneCount <= 20) return;
    float p[3], hand[3];
    if (!PoseModelAt(*model, *owner, owner->AnimationFrame, EffectSecondAngle(owner)) ||
        !PosedBonePoint(*model, *owner, 20, p))
        return;
    // Keeps the hand's own place for the glow, before p is shifted for the petals.
    VectorCopy(p, hand);
    // Moves the burst 10 to 49 units to one side or 10 to 39 to the other, so it does not open
    // right at the hand.
    if (R(2) == 0)
        p[0] += static_cast<float>(R(40) + 10);
    else
        p[0] -= static_cast<float>(R(30) + 10);
    p[2] += static_cast<float>(R(110) + 50);
    const float grey[3] = {0.7f, 0.71f, 1.0f}, pale[3] = {0.8f, 0.85f, 1.0f};
    for (int i = 0; i < 70; ++i) {
        if (R(3) == 0) SpawnParticle(kSakura01, p, o->Angle, R(7) == 3 ? pale : grey, 0, 0.4f);
        SpawnParticle(kSakura02, p, o->Angle, R(4) == 3 ? pale : grey, 0, 0.4f);
    }
    const float up[3] = {0.0f, 1.0f, 0.0f}, pink[3] = {1.0f, 0.6f, 0.8f};
    SpawnParticle(kShockWave, p, up, pink, 4, 0.005f);
    hand[2] += 70.0f;
    CreateBillboardSprite(TEXTURE_SHINY02, hand, 1.8f, o->Light, o, -g_fWorldTime * 0.08f, 0);
    // Stopped before it is played, so a new burst starts the sound again rather than laying it
    // over the last one.
    StopSoundEffect(kBlossomSound, true);
    PlaySoundEffect(kBlossomSound, owner);
}

bool UpdateBlossom(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    // Without a live holder the blossom neither moves nor gives off petals.
    if ((o->Skin != 0 && o->Skin != 1) || !owner || !owner->Live || !o->Live) return true;
    VectorCopy(owner->Position, o->Position);
    BmdModel* model = GetModel(o->Type);
    SetVector(o->Light, 1.0f, 0.6f, 0.8f);
    if (model) {
        VectorCopy(o->Position, model->Origin);
        model->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, o->Angle,
                            EffectSecondAngle(o), false, true);
        // Both bones are read before PetalBurst, which poses another model.
        BlossomAtBone(o, model, 1, 1.0f);
        BlossomAtBone(o, model, 2, -1.0f);
    }
    const int life = EffectLifeTime(o);
    // Three bursts within the 52 ticks of life, the last one close to the end.
    if (life == 30 || life == 15 || life == 4) PetalBurst(o, owner);
    // The frame moves on after drawing, at a third of the speed, so the new pose shows from the
    // next tick.
    if (model) model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, EffectSpeed(o) / 3.0f);
    return true;
}

// Gives -1.0 to 0.999 in steps of 0.001.
float MistDraw() { return (R(2000) - 1000) * 0.001f; }

// A mist particle along the diagonal of the draw v.
void MistPuff(OBJECT* o, float v, float spread, const float light[3], int subType) {
    const float* c = EffectStartPosition(o);
    // One draw drives position, angle and scale together, so the puffs lie along a line: v of 0.5
    // moves 10 units on each axis and adds 0.005 to the scale.
    const float p[3] = {c[0] + 20.0f * v, c[1] + 20.0f * v, c[2] + 20.0f * v};
    const float a[3] = {o->Angle[0] + spread * v, o->Angle[1] + spread * v, o->Angle[2] + spread * v};
    SpawnParticle(kClouds3, p, a, light, subType, o->Scale + 0.01f * v);
}

void CreateMist(OBJECT* o) {
    EffectLifeTime(o) = 17;
    SetVector(o->Light, 0.6f, 0.6f, 0.6f);
    VectorCopy(o->Position, EffectStartPosition(o));
    const float ahead[3] = {0.0f, -50.0f, 0.0f};
    // Moves the centre 50 units along the object's facing; the object itself stays where it is.
    AddTurned(o->Angle, ahead, EffectStartPosition(o));
    // The first four puffs share one draw and start at the same point, while UpdateMist draws anew
    // for each puff.
    const float v = MistDraw();
    for (int i = 0; i < 4; ++i) MistPuff(o, v, 5.0f, o->Light, 0);
}

bool UpdateMist(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0 || EffectLifeTime(o) <= 1) return true;
    const float light[3] = {0.5f, 0.6f, 0.94f};
    for (int i = 0; i < 4; ++i) MistPuff(o, MistDraw(), 15.0f, light, 1);
    return true;
}

void CreateSpray(OBJECT* o) { EffectLifeTime(o) = 30; }

bool UpdateSpray(OBJECT* o, int, const EffectTickLights&) {
    SpawnParticle(kWaterfall3, o->Position, o->Angle, o->Light, 11, 0.6f);
    SpawnParticle(kSmoke01, o->Position, o->Angle, o->Light, 52, 0.6f);
    if (EffectLifeTime(o) == 15) {
        float aim[3] = {0.0f, 0.0f, 0.0f};
        const float back[3] = {0.0f, -20.0f, 0.0f};
        AddTurned(o->Angle, back, aim);
        SpawnCompanion(EFFECT_MOON, o->Position, aim, o->Light, 1, nullptr, -1, 0.3f);
    }
    return true;
}

void CreateMark(OBJECT* o) {
    EffectLifeTime(o) = 200;
    o->Alpha = 1.0f;
    o->Position[2] = 0.0f;
    EffectTimeStamp(o) = static_cast<int32_t>(platform::GetTickCount());
}

bool UpdateMark(OBJECT* o, int, const EffectTickLights&) {
    o->Angle[0] += 0.1f;
    o->Alpha -= 0.01f;
    // A loss of 0.01 from 1.0 ends the mark after about 100 ticks, well before its life of 200
    // runs out.
    if (o->Alpha <= 0.0f) return EndEffect(o);
    // The colour fades faster than the alpha: after 10 ticks about 48 percent of it is left.
    for (float& l : o->Light) l *= 0.93f;
    return true;
}

}  // namespace

void RegisterLaterWorldAttacks() {
    RegisterEffectTypeBody(kSpirit, CreateSpirit, UpdateSpirit);
    RegisterEffectTypeBody(kOrb, CreateOrb, UpdateOrb);
    RegisterEffectTypeBody(EFFECT_BLUE_FIRE, CreateBlueFire, UpdateBlueFire);
    RegisterEffectTypeBody(EFFECT_BLOSSOM, CreateBlossom, UpdateBlossom);
    RegisterEffectTypeBody(EFFECT_MIST, CreateMist, UpdateMist);
    RegisterEffectTypeBody(EFFECT_SPRAY, CreateSpray, UpdateSpray);
    for (int type : {kRedMark, kVioletMark}) RegisterEffectTypeBody(type, CreateMark, UpdateMark);
}
