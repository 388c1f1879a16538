// Texture effects that throw sparks, glitter and lightning: skill ribbon launchers, spark columns,
// sparkles and glitter on characters, thunderbolts, flashes, rings, flares and strikes from the sky.
#include "effects/skills/spark_effects.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"

namespace {

// Sets up and steps a family of short-lived effects that show themselves mainly by throwing
// particles, ribbons and sprites. RegisterSparkEffects binds ten types to one shared pair of
// functions: CreateSpark stores life, scale, angles and start points on the object, and
// UpdateSpark picks the step for its type on each tick. The steps read what the set-up left there,
// above all the life, which serves as clock, brightness and gate for timed parts, so the numbers
// on both sides must agree. Sparkle and two of the glitter skins instead renew their life and end
// with their owner.
constexpr int kSparkle = 32050;
constexpr int kThunderBolt = 32054;
constexpr int kFlash = 32066;
constexpr int kGlitter = 32119;
constexpr int kMonsterSparks = 32135;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Ends an effect whose owner is missing or no longer live. True means it has just been removed, so
// the caller must stop at once and return false.
bool EndWithoutLiveOwner(OBJECT* o) {
    if (o->Owner && o->Owner->Live) return false;
    RemoveEffect(o);
    return true;
}

// Stores the starting values that the steps below count on. A skin without a branch of its own,
// such as flash skin 2, keeps the life it already had.
void CreateSpark(OBJECT* o) {
    const int sub = o->Skin;
    switch (o->Type) {
    case EFFECT_LAUNCHER:
        // LaunchRibbon fires when it sees exactly this 30, so the two numbers must change
        // together.
        EffectLifeTime(o) = 30;
        VectorCopy(o->Position, EffectStartPosition(o));
        // The heading for the ribbon, 45 degrees round from the launcher's own. LaunchRibbon
        // passes it on as the ribbon's angle.
        SetVector(EffectSecondAngle(o), 0.0f, 0.0f, o->Angle[2] + 45.0f);
        if (sub == 0 || sub == 1) SetVector(o->Light, 0.8f, 0.8f, 0.8f);
        return;
    case EFFECT_SPARK_COLUMN: EffectLifeTime(o) = 10; return;
    // Not a real countdown while the owner lives: Sparkle puts it back to 100 on each tick.
    case EFFECT_SPARKLE: EffectLifeTime(o) = 100; return;
    case kThunderBolt:
        if (sub != 0) return;
        EffectLifeTime(o) = 20;
        SetVector(EffectVelocity(o), 0.0f, -60.0f, 0.0f);
        o->Position[2] += 100.0f;
        return;
    case kFlash:
        if (sub == 0) EffectLifeTime(o) = 10, o->Scale = 1.5f;
        // Starts almost invisible; Flash then raises the alpha by 0.01 a tick.
        if (sub == 1) EffectLifeTime(o) = 50, o->Alpha = 0.01f;
        return;
    case EFFECT_RING:
        EffectLifeTime(o) = 16;
        // The size comes from the spawn call and is kept in Scale, which RisingRing hands to each
        // particle it makes.
        o->Scale = SpawnScaleArgument();
        return;
    case EFFECT_GLITTER:
        // Skins 0 and 3 run out after a fixed life, while Glitter renews the life of skins 1 and 2
        // for as long as their owner lives.
        if (sub == 0 || sub == 3) EffectLifeTime(o) = 24;
        if (sub == 3) EffectRenderFlags(o) = 3;
        if (sub == 1 || sub == 2) EffectLifeTime(o) = 100;
        return;
    case EFFECT_FLARE: EffectLifeTime(o) = sub == 3 ? 60 : 30; return;
    case EFFECT_STRIKE:
        EffectLifeTime(o) = 20;
        // The upper end of the lightning, 800 above the target point. Strike draws from here down
        // to the position.
        SetVector(EffectStartPosition(o), o->Position[0], o->Position[1], o->Position[2] + 800.0f);
        return;
    case kMonsterSparks:
        EffectLifeTime(o) = 10;
        if (o->Owner && sub == 0) {
            // An offset in the owner's own frame. AddTurned turns it by the owner's angle before
            // adding it, so the sparks start on the same side of the body whichever way it faces.
            const float ahead[3] = {-25.0f, -80.0f, 0.0f};
            AddTurned(o->Owner->Angle, ahead, o->Position);
        }
        return;
    default: return;
    }
}

// The skill ribbon leaves once, on the first tick.
void LaunchRibbon(OBJECT* o) {
    if (EffectLifeTime(o) != 30) return;
    const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 100.0f};
    const int sub = o->Skin == 1 ? 10 : o->Skin == 0 ? 0 : 8;
    SpawnRibbon(RIBBON_MOTION_BLUR, p, p, EffectSecondAngle(o), sub, o->Owner, 150.0f, EffectTargetKey(o),
                EffectSkill(o), 0, -1, o->Skin == 1 ? kWhite : nullptr, -1);
}

// Builds a column from 18 sparks, 24 apart, from 24 to 432 above the position, the lowest at
// double size. The grey follows the life: full white at 10, down to 0.1 at 1.
void SparkColumn(OBJECT* o) {
    const float c = EffectLife(o) * 0.1f;
    const float grey[3] = {c, c, c};
    float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
    for (int k = 0; k < 18; ++k) {
        p[2] += 24.0f;
        SpawnParticle(PARTICLE_SPARK03, p, o->Angle, grey, 1, k == 0 ? 12.0f : 6.0f);
    }
}

// Lasts as long as its owner and throws a sparkle on about one tick in 60. The owner is checked
// first, since the particle is given that pointer.
bool Sparkle(OBJECT* o) {
    if (EndWithoutLiveOwner(o)) return false;
    EffectLifeTime(o) = 100;
    if (Random() % 60 == 0) SpawnParticle(kSparkle, o->Position, o->Angle, o->Light, o->Skin, 0.5f, o->Owner);
    return true;
}

void ThunderBolt(OBJECT* o) {
    if (o->Skin != 0) return;
    // Brightness runs well past 1 at first: a life of 20 gives 4.0, and it drops to 1.0 at a life
    // of 5. The particles and the bluish ground light share it.
    const float c = EffectLife(o) * 0.2f;
    const float grey[3] = {c, c, c};
    SpawnParticle(PARTICLE_THUNDER01, o->Position, o->Angle, grey, 0, 1.0f);
    SpawnParticle(PARTICLE_SPARK03, o->Position, o->Angle, grey, 0, 4.0f);
    LightTerrainAt(o, 0.2f * c, 0.4f * c, c, 2);
    ExplodeEffectNearOwner(o);
}

void Flash(OBJECT* o) {
    if (o->Skin == 0) {
        // The ground light fades with the life, from 2.0 at a life of 10 to 0.2 at 1.
        const float g = EffectLife(o) * 0.2f;
        LightTerrainAt(o, 0.2f * g, 0.5f * g, g, 2);
    } else if (o->Skin == 1 && o->Alpha < 1.0f) {
        o->Alpha += 0.01f;
        if (o->Alpha > 1.0f) o->Alpha = 1.0f;
    }
}

void RisingRing(OBJECT* o) {
    const float at[3] = {o->Position[0] + RandomFloat(100, -40), o->Position[1] + RandomFloat(100, -40),
                         o->Position[2] + RandomFloat(100, 50)};
    SpawnParticle(PARTICLE_RING, at, o->Angle, o->Light, 2, o->Scale);
}

// A bone of the owner's model drawn at random; null when the model has none that can be drawn.
BmdModel* RandomOwnerBone(OBJECT* owner, int* bone) {
    BmdModel* model = GetModel(owner->Type);
    if (!model || model->BoneCount < 1) return nullptr;
    *bone = Random() % model->BoneCount;
    // An index of MAX_BONES or more counts as no model, so callers never go on to read a bone
    // matrix past that limit.
    return *bone < MAX_BONES ? model : nullptr;
}

// Skin 0 scatters glitter around its own position, skin 3 puts a sprite near a random bone of the
// owner, and the rest shine around the owner's body until it is gone. False is returned only when
// the effect has been removed.
bool Glitter(OBJECT* o) {
    OBJECT* owner = o->Owner;
    int bone = 0;
    if (o->Skin == 0) {
        const float at[3] = {o->Position[0] + RandomFloat(500, -250), o->Position[1] + RandomFloat(500, -250),
                             o->Position[2] + 150.0f - static_cast<float>(Random() % 100)};
        SpawnParticle(PARTICLE_SHINY05, at, o->Angle, o->Light, 0, o->Scale);
        return true;
    }
    if (o->Skin == 3) {
        // Without an owner there is no body to glitter on.
        BmdModel* model = owner ? RandomOwnerBone(owner, &bone) : nullptr;
        // True although nothing was drawn: the effect stays and its fixed life of 24 still runs
        // out.
        if (!model) return true;
        float at[3];
        model->TransformByObjectBone(at, owner, bone);
        // Moves the sprite 20 along the owner's own y axis, so the shift turns with the body.
        const float back[3] = {0.0f, -20.0f, 0.0f};
        AddTurned(owner->Angle, back, at);
        CreateBillboardSprite(kGlitter, at, 2.0f, o->Light, o, 0.0f, 1);
        return true;
    }
    // Must come before the bone is drawn, because RandomOwnerBone reads the owner's type without a
    // null check.
    if (EndWithoutLiveOwner(o)) return false;
    EffectLifeTime(o) = 100;
    BmdModel* model = RandomOwnerBone(owner, &bone);
    if (!model || !model->Bones || model->Bones[bone].Dummy) return true;
    // The owner's own matrices are preferred; the shared set stands in when it has none.
    const float(*matrix)[4] = owner->BoneTransform ? owner->BoneTransform[bone] : g_SharedBoneMatrices[bone];
    const float up[3] = {0.0f, 0.0f, 100.0f};
    float at[3];
    model->RotateByBoneMatrix(matrix, up, at);
    // The turned vector is scaled to the model and moved to the owner. With a bone that leaves it
    // upright and a Scale of 1, the glitter ends up 80 above the owner's position once the 20
    // below is taken off.
    for (int c = 0; c < 3; ++c) at[c] = at[c] * model->Scale + owner->Position[c];
    // About half of the ticks stay dark.
    if (Random() % 2 != 0) return true;
    at[2] -= 20.0f;
    SpawnParticle(PARTICLE_SHINY05, at, o->Angle, o->Light, 0, o->Scale);
    return true;
}

// Skins 1 to 3 throw one flare particle a tick and return inside the switch. The other skins go on
// to the blue ribbons and the lightning.
void Flare(OBJECT* o) {
    switch (o->Skin) {
    case 1: SpawnParticle(PARTICLE_FLARE, o->Position, o->Angle, kWhite, 11, 1.0f); return;
    case 2: SpawnParticle(PARTICLE_FLARE_BLUE, o->Position, o->Angle, kWhite, 1, 1.0f); return;
    case 3: {
        const float orange[3] = {0.9f, 0.4f, 0.1f};
        SpawnParticle(PARTICLE_FLARE01, o->Position, o->Angle, orange, 5,
                      3.5f + static_cast<float>(Random() % 20 - 10) * 0.1f);
        return;
    }
    default: break;
    }
    const int life = EffectLifeTime(o);
    // A pair of ribbons leaves on even lives only, so a life of 30 gives one pair every second
    // tick.
    if (life % 2 == 0) {
        const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 100.0f};
        SpawnPointRibbon(RIBBON_FLARE_BLUE, p, o->Angle, 14, o, 40.0f);
        SpawnPointRibbon(RIBBON_FLARE_BLUE, p, o->Angle, 15, o, 40.0f);
    }
    // Lightning from the sky is kept to the middle of the life, 14 down to 6, and then to about
    // half of those ticks.
    if (Random() % 2 == 0 && life >= 6 && life <= 14) {
        const float sky[3] = {o->Position[0] - 200.0f, o->Position[1], o->Position[2] + 700.0f};
        SpawnRibbon(RIBBON_THUNDER_JOINT, sky, o->Position, o->Angle, 0, o, 20.0f);
    }
}

// Whether a bone of a model with n bones lights this tick: large models keep only a share of theirs.
bool KeepsBone(int n) {
    // The three tests stack, so a large model must pass them all. With 200 bones the shares are
    // about 21, 41 and 101 in 200, which leaves roughly 2 bones a tick; with 60 bones the last two
    // leave about 7. Models of up to 20 bones keep all of theirs.
    if (n >= 101 && Random() % n > n / 10) return false;
    if (n >= 51 && Random() % n > n / 5) return false;
    if (n >= 21 && Random() % n > n / 2) return false;
    return true;
}

void LightOwnerBones(OBJECT* owner) {
    BmdModel* model = GetModel(owner->Type);
    if (!model) return;
    const float blue[3] = {0.2f, 0.2f, 0.8f};
    const int n = model->BoneCount;
    for (int bone = 0; bone < n; ++bone) {
        float at[3];
        // The draw comes first, so the place of a bone is worked out only if the bone is kept. A
        // bone for which BoneOf fails is passed over.
        if (!KeepsBone(n) || !BoneOf(owner, bone, at)) continue;
        SpawnParticle(PARTICLE_FLARE01, at, owner->Angle, blue, 5,
                      3.0f + static_cast<float>(Random() % 20 - 10) * 0.1f);
    }
}

// Redraws the bolt from scratch on each tick: both ends are shifted at random, so it flickers
// about the line from the stored start to the position. The side effects below are drawn
// separately, and the later ones stop as the life runs down.
void Strike(OBJECT* o) {
    // Ribbon width, from 10.0 to 49.9.
    const float w = static_cast<float>(100 + Random() % 400) / 10.0f;
    const float* start = EffectStartPosition(o);
    float a[3] = {start[0], start[1], start[2]}, b[3] = {o->Position[0], o->Position[1], o->Position[2]};
    a[0] += RandomFloat(100, -50), a[1] += RandomFloat(100, -50);
    b[0] += RandomFloat(100, -50), b[1] += RandomFloat(100, -50);
    if (Random() % 10 >= 5) SpawnRibbon(RIBBON_THUNDER_JOINT, a, b, o->Angle, o->Skin == 1 ? 33 : 16, nullptr, w);
    const float colour[3] = {0.45f, 0.45f, 0.7f};
    const int life = EffectLifeTime(o);
    // Ground marks belong to the first half of the life of 20, down to 11.
    if (life >= 11 && Random() % 2 == 0) SpawnEffect(EFFECT_MAGIC_GROUND2, b, o->Angle, colour, 11, o);
    if (Random() % 4 == 0) SpawnParticle(PARTICLE_SMOKE01, b, o->Angle, colour, 54, 2.8f);
    if (Random() % 4 == 0) SpawnCompanion(RandomStone(), o->Position, o->Angle, colour, 13);
    const float dim[3] = {0.15f, 0.15f, 0.4f};
    if (life >= 6 && Random() % 5 == 0) SpawnEffect(EFFECT_ENERGY, b, o->Angle, dim, 0);
    // LightOwnerBones needs a posed body, so an owner without bone matrices is left dark.
    if (o->Owner && o->Owner->BoneTransform && Random() % 5 == 0) LightOwnerBones(o->Owner);
}

void MonsterSparks(OBJECT* o) {
    const int life = EffectLifeTime(o);
    // The sparks come late: with a life of 10, nothing shows until it has fallen to 4, and then
    // only on even values.
    if (o->Skin != 0 || life % 2 != 0 || life >= 5) return;
    const float p[3] = {o->Position[0] + RandomFloat(64, -32), o->Position[1] + RandomFloat(64, -32), o->Position[2]};
    SpawnPointRibbon(RIBBON_THUNDER_BOLT, p, o->Angle, 5, nullptr, 50.0f + static_cast<float>(Random() % 10));
}

// False comes only from Sparkle and Glitter, and then the object has already been removed. The
// other steps leave the ending to their life.
bool UpdateSpark(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Type) {
    case EFFECT_LAUNCHER: LaunchRibbon(o); return true;
    case EFFECT_SPARK_COLUMN: SparkColumn(o); return true;
    case EFFECT_SPARKLE: return Sparkle(o);
    case kThunderBolt: ThunderBolt(o); return true;
    case kFlash: Flash(o); return true;
    case EFFECT_RING: RisingRing(o); return true;
    case EFFECT_GLITTER: return Glitter(o);
    case EFFECT_FLARE: Flare(o); return true;
    case EFFECT_STRIKE: Strike(o); return true;
    case kMonsterSparks: MonsterSparks(o); return true;
    default: return true;
    }
}

}  // namespace

// A type added here also needs a case in both CreateSpark and UpdateSpark; without one it is
// accepted but gets no life and no step.
void RegisterSparkEffects() {
    for (int type : {EFFECT_LAUNCHER, EFFECT_SPARK_COLUMN, EFFECT_SPARKLE, kThunderBolt, kFlash, EFFECT_RING,
         EFFECT_GLITTER,
                     EFFECT_FLARE, EFFECT_STRIKE, kMonsterSparks})
        RegisterEffectTypeBody(type, CreateSpark, UpdateSpark);
}
