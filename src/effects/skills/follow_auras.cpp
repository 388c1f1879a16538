// Effects that decorate a character while a buff, skill or state lasts: orbiting skulls, spark balls on
// a bone, water rings, the caster's halo, fire pieces, pin lights, renewing glows and the helper's rings.
#include "effects/skills/follow_auras.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"

namespace {

// Draws effects that cling to a character. Ten types share one set-up, CreateAura, and one step,
// UpdateAura, which branch on Type and then on Skin. The set-up stores life, offsets and random
// phases in the effect object, and general fields are reused, so the skill or target key may hold
// a bone number. The step finds its place from the owner's position or bones, or from its own,
// then emits sprites, particles or ribbons for that tick. Losing the owner ends some kinds through
// EndEffect, while others stay where they are. Some last longer by resetting their life or
// spawning a successor.
constexpr int kSkulls = 32226, kWaterRings = 32289, kHalo = 32291, kFirePieces = 32369;
constexpr int kPinLights = 32374, kGlow = 32377;
constexpr int kFireHik01 = 32390, kFireHik03 = 32391;
constexpr int kFireMono01 = 32392, kFireMono02 = 32393, kFireMono03 = 32394;
constexpr int kSkullBuff = 58, kHiddenBuff = 18;
constexpr float kTwoPi = 6.2831853f;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

bool OwnerLive(const OBJECT* o) { return o->Owner && o->Owner->Live; }

// One of the three fire particles, the sub-types given for each.
void FireTriple(const float at[3], const float angle[3], const float light[3], const int subTypes[3], float scaleBase,
                int scaleLow, float scaleFactor) {
    static const int kTypes[3] = {kFireHik01, kFirePieces, kFireHik03};
    // One pick indexes both tables, so a caller's sub-types must follow the order kFireHik01,
    // kFirePieces, kFireHik03.
    const int pick = Random() % 3;
    SpawnParticle(kTypes[pick], at, angle, light, subTypes[pick], RandomFloat(5, scaleLow) * scaleBase * scaleFactor);
}

void CreateAura(OBJECT* o) {
    const int sub = o->Skin;
    switch (o->Type) {
    case EFFECT_SKULLS:
        EffectLifeTime(o) = sub == 1 ? 940 : sub == 2 ? 8 : sub == 4 ? 20 : 1000;
        // This sub-type is drawn at its own position rather than around the owner, so the lift is
        // made here.
        if (sub == 2) o->Position[2] += 150.0f;
        // Skulls takes the speed off the y velocity every tick: -10 becomes -12, then -14.
        if (sub == 4) EffectSpeed(o) = 2.0f, SetVector(EffectVelocity(o), 0.0f, -10.0f, 0.0f);
        return;
    case EFFECT_SPARK_BALL: {
        EffectLifeTime(o) = 10;
        const float ahead[3] = {0.0f, -100.0f, 0.0f}, side[3] = {-10.0f, 10.0f, 0.0f};
        if (sub == 0) AddTurned(o->Angle, ahead, o->Position), o->Position[2] += 150.0f;
        // The step overwrites Position with a bone's place, so the spawn point is saved for use as
        // the model's origin.
        if (sub == 1 || sub == 2) VectorCopy(o->Position, EffectStartPosition(o)), EffectLifeTime(o) = 20;
        if (sub == 3) AddTurned(o->Angle, side, o->Position);
        return;
    }
    case kWaterRings:
        EffectLifeTime(o) = 80;
        o->Scale = RandomFloat(20) * 0.01f + 0.1f;
        o->Angle[0] = RandomFloat(360);
        // WaterRings uses the second speed as the rings' radius, the spin as a phase in radians
        // and Angle[0] as the sprites' turn.
        EffectSecondSpeed(o) = RandomFloat(10, 5);
        EffectSpin(o) = RandomFloat(360);
        return;
    case EFFECT_HALO:
        EffectLifeTime(o) = 80, o->Scale = 0.0f, o->BlendMesh = -2;
        return;
    case EFFECT_FIRE_PIECES:
        if (sub == 0) {
            o->BlendMesh = -2, EffectLifeTime(o) = 10, o->Scale = 0.7f;
            SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
        }
        if (sub == 1) EffectLifeTime(o) = 50;
        if (sub == 2 || sub == 12) EffectLifeTime(o) = 20;
        if (sub == 3) EffectLifeTime(o) = 10;
        return;
    case EFFECT_PIN_LIGHTS:
        if (sub == 0 || sub == 3) EffectLifeTime(o) = 40;
        // PinLights sets this back to 100 on each tick it has a usable model, so these two then
        // last as long as the owner lives.
        if (sub == 1 || sub == 2) EffectLifeTime(o) = 100;
        if (sub == 4) {
            o->Alpha = 1.0f, EffectLifeTime(o) = 30;
            o->Scale += RandomFloat(5) / 10.0f;
            o->Angle[1] = RandomFloat(360);
        }
        return;
    case EFFECT_GLOW:
        EffectLifeTime(o) = sub == 0 || sub == 1 ? 100 : 25;
        // The one particle of this glow is made here and the step makes none, which is why
        // RenewingGlow replaces the effect instead of extending its life.
        SpawnParticle(kGlow, o->Position, o->Angle, o->Light, sub, 1.0f, o->Owner);
        return;
    case EFFECT_LIGHT_MARKS: EffectLifeTime(o) = 65; return;
    case EFFECT_RANGE_RING:
    case EFFECT_RANGE_RING2: EffectLifeTime(o) = 60, o->Alpha = 0.1f; return;
    default: return;
    }
}

bool Skulls(OBJECT* o) {
    const int sub = o->Skin;
    // Handled ahead of the owner check because it moves alone and needs no owner.
    if (sub == 4) {
        EffectVelocity(o)[1] -= EffectSpeed(o);
        o->Angle[0] -= 1.0f;
        CreateBillboardSprite(kSkulls, o->Position, 10.0f, o->Light, nullptr, 0.0f, 0);
        return true;
    }
    if (!OwnerLive(o)) return EndEffect(o);
    if (sub >= 6) return true;
    OBJECT* owner = o->Owner;
    if (sub == 0 && owner->Buffs.IsBuffed(kSkullBuff)) {
        // While the buff holds, life is pinned at 10, so the skulls get at most about ten more
        // ticks once it is gone.
        EffectLifeTime(o) = 10;
        if (owner->Buffs.IsBuffed(kHiddenBuff)) {
            o->Visible = 0;
            return true;
        }
    }
    if (sub == 0 || sub == 1 || sub == 3) {
        for (int i = 0; i < 3; ++i) {
            // Skull i starts i thirds of a turn round: 0, 120 and 240 degrees. Negating the angle
            // below makes sub-type 3 circle the other way.
            float a = static_cast<float>(i) * kTwoPi / 3.0f + EffectLife(o) * 0.17f;
            if (sub == 3) a = -a;
            // The radius swings between 30 and 70; the offset of 15.37 per skull keeps the three
            // out of step.
            const float r = std::sin(static_cast<float>(i) * 15.37f + g_fWorldTime * 0.0031f) * 20.0f + 50.0f;
            const float h = sub == 3 ? 250.0f : 200.0f;
            const float at[3] = {owner->Position[0] + std::sin(a) * r, owner->Position[1] + std::cos(a) * r,
                                 owner->Position[2] + h * owner->Scale};
            CreateBillboardSprite(kSkulls, at, 1.0f, kWhite, owner, 0.0f, 0);
        }
    } else if (sub == 2) {
        const float c = EffectLife(o) * 0.1f;
        const float grey[3] = {c, c, c};
        CreateBillboardSprite(kSkulls, o->Position, 1.5f, grey, owner, 0.0f, 0);
    } else if (sub == 5) {
        const float light[3] = {0.6f, 0.6f, 1.0f};
        for (int i = 0; i < 3; ++i) {
            const float a = static_cast<float>(i) * kTwoPi / 3.0f + EffectLife(o) * 0.17f;
            const float t = g_fWorldTime * 0.003f + a;
            const float at[3] = {owner->Position[0] + std::sin(t) * 50.0f, owner->Position[1] + std::cos(t) * 50.0f,
                                 owner->Position[2] + static_cast<float>(i + 1) * 50.0f * owner->Scale};
            SpawnParticle(PARTICLE_FLARE01, at, o->Angle, light, 5, 0.7f);
        }
    }
    return true;
}

bool SparkBall(OBJECT* o) {
    const int sub = o->Skin;
    if ((sub == 1 || sub == 2) && o->Owner && o->Owner->BoneTransform) {
        BmdModel* model = GetModel(o->Owner->Type);
        // Index 33 exists only from 34 bones up; when the bone can't be used, the ball stays at
        // its last position.
        if (model && model->BoneCount > 33) {
            // The model is found by type, not by object, so its origin is set for this effect
            // right before the transform.
            VectorCopy(EffectStartPosition(o), model->Origin);
            const float up[3] = {0.0f, 0.0f, 10.0f};
            model->TransformPosition(o->Owner->BoneTransform[33], up, o->Position, true);
        }
    }
    // Ribbons come on even ticks. On odd ones sub-type 1 throws sparks, and sub-type 2 shows just
    // its flare sprites.
    const bool even = EffectLifeTime(o) % 2 == 0;
    for (int i = 0; i < 3; ++i) {
        // C++ evaluates a braced list from left to right, so the two random draws keep their
        // order.
        const float a[3] = {RandomFloat(360), 0.0f, RandomFloat(360)};
        const float arm[3] = {0.0f, sub == 3 ? 25.0f : 120.0f, 0.0f};
        float p[3];
        VectorCopy(o->Position, p);
        AddTurned(a, arm, p);
        if (sub == 3) {
            SpawnParticle(PARTICLE_SPARK03, p, a, o->Light, 26, RandomFloat(10, 5) / 25.0f, o);
            continue;
        }
        if (sub == 1 || sub == 2) {
            if (even)
                SpawnRibbon(RIBBON_THUNDER_JOINT, p, o->Position, a, 3, nullptr, 10.0f, 10, 10, 0, -1, nullptr, -1);
            else if (sub == 1) SpawnParticle(PARTICLE_SPARK03, p, a, kWhite, 2, RandomFloat(50, 10) / 100.0f, o);
            const float scale = RandomFloat(8, 8) * 0.2f;
            const float turn = RandomFloat(360);
            CreateBillboardSprite(TEXTURE_SHINY02, o->Position, scale, o->Light, o, turn, 0);
            continue;
        }
        const float scale = RandomFloat(8, 8) * 0.3f;
        const float turn = RandomFloat(360);
        CreateBillboardSprite(TEXTURE_SHINY02, o->Position, scale, o->Light, o, turn, 0);
        SpawnParticle(PARTICLE_SPARK03, p, a, kWhite, 2, RandomFloat(50, 10) / 100.0f, o);
    }
    return true;
}

bool WaterRings(OBJECT* o) {
    float b[3];
    // The target key holds a bone number for this type. If the bone can't be found, the tick is
    // skipped with radius, spin and light unchanged.
    if (!BoneOf(o->Owner, EffectTargetKey(o), b)) return true;
    EffectSpin(o) += 0.1f;
    // Adds 168 to the radius over the 80 ticks of life, while the light falls to under 2 percent.
    EffectSecondSpeed(o) += 2.1f;
    o->Angle[0] += 0.7f;
    for (float& c : o->Light) c *= 0.95f;
    const float r = EffectSecondSpeed(o), s = EffectSpin(o);
    // One sprite circles the bone in each of the xz, xy and yz planes.
    const float rings[3][3] = {{b[0] + std::cos(s) * r, b[1], b[2] + std::sin(s) * r},
                               {b[0] + std::sin(s) * r, b[1] + std::cos(s) * r, b[2]},
                               {b[0], b[1] + std::sin(s) * r, b[2] + std::cos(s) * r}};
    for (const float(&at)[3] : rings) CreateBillboardSprite(kWaterRings, at, o->Scale, o->Light, o, o->Angle[0], 0);
    return true;
}

// The halo grows to 2, then swells to 2.4 and falls back to 2; the size drawn turns back at 2.2. The
// bounds allow for the steps' rounding, which would otherwise take one step past them.
float HaloSize(OBJECT* o) {
    constexpr float kRounding = 0.001f;
    if (o->Scale < 2.0f - kRounding) {
        o->Scale += 0.1f;
        return o->Scale;
    }
    if (o->Scale < 2.4f - kRounding) o->Scale += 0.02f;
    else o->Scale = 2.0f;
    // A stored scale of 2.3 is drawn as 2.1 and one of 2.4 as 2.0, so the drop back to 2.0 shows
    // no jump.
    return o->Scale >= 2.2f ? 2.2f - (o->Scale - 2.2f) : o->Scale;
}

bool Halo(OBJECT* o) {
    const float size = HaloSize(o);
    // Fading starts at life 40, half of the 80 given; an alpha of 1 is used up after ten ticks.
    if (EffectLifeTime(o) < 41) o->Alpha -= 0.1f, o->BlendMeshLight -= 0.1f;
    const float k[3] = {o->Light[0] * o->Alpha, o->Light[1] * o->Alpha, o->Light[2] * o->Alpha};
    if (OBJECT* owner = o->Owner) {
        const float shoulder[3] = {-10.0f, -30.0f, 0.0f};
        // Copied afresh each tick, since AddTurned and the lift both add to Position and would
        // otherwise pile up.
        VectorCopy(owner->Position, o->Position);
        AddTurned(owner->Angle, shoulder, o->Position);
        o->Position[2] += 130.0f;
    }
    const float turn = g_fWorldTime * 0.08f;
    CreateBillboardSprite(kHalo, o->Position, size, k, o, 0.0f, 0);
    CreateBillboardSprite(TEXTURE_SHINY02, o->Position, size, k, o, -turn, 0);
    // Tests the stored scale, not the drawn size, which shrinks again during the second half of
    // the swell.
    if (o->Scale > 1.0f) CreateBillboardSprite(kGlow, o->Position, size, k, o, -turn, 0);
    if (o->Scale > 2.0f) CreateBillboardSprite(kGlow, o->Position, size, k, o, turn, 0);
    return true;
}

bool FirePieces(OBJECT* o) {
    const int sub = o->Skin;
    static const int kLit[3] = {1, 5, 1}, kBone[3] = {0, 4, 0};
    switch (sub) {
    case 0: {
        if (!OwnerLive(o)) return EndEffect(o);
        // The skill field holds the bone number here. A bone that can't be found skips the tick
        // but keeps the effect.
        if (!BoneOf(o->Owner, EffectSkill(o), o->Position)) return true;
        const float dim = 0.3f * o->Alpha;
        const float light[3] = {dim, dim, dim};
        SpawnParticle(kFirePieces, o->Position, o->Angle, light, 3, 1.0f, o->Owner);
        return true;
    }
    case 1:
    case 12: {
        // Sub-type 12 scatters half as wide and at half the base size, then scales by the effect's
        // own Scale.
        const int half = sub == 1 ? 50 : 25;
        const float at[3] = {o->Position[0] + RandomFloat(2 * half, -half), o->Position[1] + RandomFloat(2 * half, -half),
                             o->Position[2] + RandomFloat(10, 5)};
        FireTriple(at, o->Angle, o->Light, kLit, sub == 1 ? 0.1f : 0.05f, 13, sub == 1 ? 1.0f : o->Scale);
        return true;
    }
    case 2: {
        // Only the pointer is tested, so the fire goes on burning on an owner that is no longer
        // live, unlike sub-type 0.
        if (!o->Owner) return EndEffect(o);
        BmdModel* model = GetModel(o->Owner->Type);
        const float red[3] = {1.0f, 0.2f, 0.0f};
        for (int i = 0; model && model->BoneCount > 0 && i < 8; ++i) {
            float at[3];
            if (!BoneOf(o->Owner, Random() % model->BoneCount, at)) continue;
            CreateBillboardSprite(TEXTURE_FLARE01, at, 4.0f, red, o->Owner, 0.0f, 0);
            FireTriple(at, o->Angle, kWhite, kBone, 0.1f, 13, 1.0f);
        }
        return true;
    }
    case 3:
        for (int i = 0; i < 2; ++i) FireTriple(o->Position, o->Angle, o->Light, kBone, 0.03f, 18, 1.0f);
        return true;
    case 4: {
        static const int kMono[3] = {kFireMono01, kFireMono02, kFireMono03}, kMonoSub[3] = {0, 4, 0};
        for (int i = 0; i < 2; ++i) {
            SetVector(o->Light, 0.6f, 0.9f, 0.1f);
            const int pick = Random() % 3;
            SpawnParticle(kMono[pick], o->Position, o->Angle, o->Light, kMonoSub[pick], RandomFloat(5, 18) * 0.03f);
        }
        return true;
    }
    default: return true;
    }
}

bool PinLights(OBJECT* o) {
    const int sub = o->Skin;
    if (sub == 0 || sub == 3) {
        const float at[3] = {o->Position[0] + RandomFloat(500, -250), o->Position[1] + RandomFloat(500, -250),
                             o->Position[2] + RandomFloat(100, 51)};
        if (Random() % 2 == 0) SpawnParticle(kPinLights, at, o->Angle, o->Light, sub == 3 ? 1 : 0, o->Scale);
        return true;
    }
    if (sub != 1 && sub != 2 && sub != 4) return true;
    OBJECT* owner = o->Owner;
    BmdModel* model = owner ? GetModel(owner->Type) : nullptr;
    if (!OwnerLive(o) || (sub == 4 && o->Alpha <= 0.0f)) return EndEffect(o);
    if (!model || model->BoneCount < 1 || !model->Bones) return true;
    if (sub == 4) {
        o->Scale -= 0.02f;
        o->Alpha -= 0.001f;
        if (model->BoneCount <= 11 || model->Bones[11].Dummy) return true;
        model->Scale = owner->Scale;
        // An owner without bone matrices of its own is posed into the shared ones before BoneOf
        // looks the bone up.
        if (!owner->BoneTransform) {
            const float head[2] = {0.0f, 0.0f};
            model->AnimateBones(g_SharedBoneMatrices, owner->AnimationFrame, owner->PriorAnimationFrame, owner->PriorAction,
                                owner->Angle, head, false, false);
        }
        if (BoneOf(owner, 11, o->Position))
            CreateBillboardSprite(TEXTURE_PIN_LIGHTS, o->Position, o->Scale, o->Light, owner, o->Angle[1], 0);
        return true;
    }
    EffectLifeTime(o) = 100;
    const int bone = Random() % model->BoneCount;
    if (bone >= MAX_BONES || model->Bones[bone].Dummy) return true;
    const float up[3] = {0.0f, 0.0f, 100.0f};
    float at[3];
    if (!model->TransformByObjectBone(at, owner, bone, up) || Random() % 2 != 0) return true;
    at[2] -= 20.0f;
    SpawnParticle(kPinLights, at, o->Angle, o->Light, 0, o->Scale);
    return true;
}

// The glow hands its place to a fresh one before it runs out, which brings a new glow particle.
bool RenewingGlow(OBJECT* o) {
    if (!OwnerLive(o)) return EndEffect(o);
    // Life runs from 100 or 25 down to 5 before the hand-over, so a glow is replaced after about
    // 95 or 20 ticks.
    if (EffectLifeTime(o) >= 6) return true;
    // Everything the successor needs is copied before EndEffect, so that nothing is read from the
    // object once it has ended.
    const float at[3] = {o->Position[0], o->Position[1], o->Position[2]};
    const float angle[3] = {o->Angle[0], o->Angle[1], o->Angle[2]};
    const float light[3] = {o->Light[0], o->Light[1], o->Light[2]};
    OBJECT* owner = o->Owner;
    const int sub = o->Skin;
    EndEffect(o);
    SpawnCompanion(EFFECT_GLOW, at, angle, light, sub, owner);
    return false;
}

bool LightMarks(OBJECT* o) {
    if (!OwnerLive(o)) return EndEffect(o);
    // No particle has to be made again here, so the same effect simply starts its life over and
    // lasts until the owner is gone.
    if (EffectLifeTime(o) < 6) EffectLifeTime(o) = 65;
    return true;
}

bool RangeRing(OBJECT* o) {
    // From life 29 down, a light of 1 is used up in 25 ticks.
    if (EffectLifeTime(o) < 30) o->BlendMeshLight -= 0.04f;
    // Height is left as placed, and without an owner the ring stays put instead of ending.
    if (o->Owner) o->Position[0] = o->Owner->Position[0], o->Position[1] = o->Owner->Position[1];
    if (o->Type == EFFECT_RANGE_RING) o->Angle[2] -= 0.5f;
    return true;
}

bool UpdateAura(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Type) {
    case EFFECT_SKULLS: return Skulls(o);
    case EFFECT_SPARK_BALL: return SparkBall(o);
    case kWaterRings: return WaterRings(o);
    case EFFECT_HALO: return Halo(o);
    case EFFECT_FIRE_PIECES: return FirePieces(o);
    case EFFECT_PIN_LIGHTS: return PinLights(o);
    case EFFECT_GLOW: return RenewingGlow(o);
    case EFFECT_LIGHT_MARKS: return LightMarks(o);
    default: return RangeRing(o);
    }
}

}  // namespace

void RegisterFollowAuras() {
    // A type added here needs a case in both switches: without one, CreateAura would leave it as
    // it is and UpdateAura would treat it as a range ring.
    for (int type : {EFFECT_SKULLS, EFFECT_SPARK_BALL, kWaterRings, EFFECT_HALO, EFFECT_FIRE_PIECES, EFFECT_PIN_LIGHTS,
                     EFFECT_GLOW, EFFECT_LIGHT_MARKS, EFFECT_RANGE_RING, EFFECT_RANGE_RING2})
        RegisterEffectTypeBody(type, CreateAura, UpdateAura);
}
