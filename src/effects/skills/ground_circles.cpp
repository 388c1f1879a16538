// Ground circles and rings: magic circles, level-up circles, guild rings and cloudy patches on the ground.
#include "effects/skills/ground_circles.h"

#include <algorithm>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"

namespace {

// Runs the circles that lie on the ground: a set-up fixes their life and, where needed, scale and
// angle, and the step registered with it grows, turns or fades them tick by tick, mostly by Skin.
// One pair of functions serves both the second magic ground and the magic circle, another both
// kinds of ring. Some sub-types are left to their life alone; others call RemoveEffect and return
// false at once. Rings and the glitter circle depend on an owner and end without one, and the
// glitter circle also fades that owner.
void CreateMagicGround1(OBJECT* o) {
    int life = 20;
    float scale = 0.5f;
    switch (o->Skin) {
    case 0: life = 15; break;
    case 8: life = 30, scale = 1.0f; break;
    case 9:
    case 11:
        life = o->Skin == 9 ? 40 : 24, scale = o->Skin == 9 ? 2.4f : 0.8f;
        EffectSecondAngle(o)[0] = EffectSecondAngle(o)[1] = EffectSecondAngle(o)[2] = 0.0f;
        break;
    case 10:
        life = 44, scale = 12.0f;
        o->Alpha = 0.0f;
        break;
    case 12: life = 20, scale = SpawnScaleArgument() * 0.1f; break;
    case 13:
    case 14: life = 30, scale = 1.0f; break;  // the light is the creator's, kept by the common set-up
    default: break;
    }
    EffectLifeTime(o) = life;
    o->Scale = scale;
}

void FlareParticle(OBJECT* o, int subType) {
    SpawnParticle(PARTICLE_FLARE, o->Position, o->Angle, o->Light, subType, 0.19f, o);
}

void TurnSecondAngle(OBJECT* o, float x, float y, float z) {
    float* a = EffectSecondAngle(o);
    a[0] += x, a[1] += y, a[2] += z;
}

bool UpdateMagicGround1(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    const bool flashing = life >= 6 && life <= 9;
    switch (o->Skin) {
    case 0:
        // A sub-type 1 circle is left behind every tick. That sub-type has no case here, so it
        // spawns nothing itself and the chain stops.
        SpawnCompanion(EFFECT_MAGIC_GROUND1, o->Position, o->Angle, o->Light, 1);
        if (flashing) FlareParticle(o, 0);
        break;
    case 2:
    case 3:
    case 7:
        if (flashing) FlareParticle(o, o->Skin == 3 ? 10 : 0);
        break;
    case 4: FlareParticle(o, 12); break;
    case 8: o->Scale += 1.8f; break;
    case 9:
        o->Alpha = life >= 20 ? std::min(1.0f, o->Alpha + 0.05f) : o->Alpha - 0.05f;
        TurnSecondAngle(o, 4.0f, -8.0f, 4.0f);
        break;
    // Life starts at 44 with alpha 0, so 1 is reached after about 20 ticks and held until life
    // falls below 20.
    case 10: o->Alpha = life >= 20 ? std::min(1.0f, o->Alpha + 0.05f) : o->Alpha - 0.03f; break;
    case 11:
        TurnSecondAngle(o, 2.0f, -2.0f, 2.0f);
        if (life < 11) {
            o->Alpha -= 0.05f;
            // Alpha falls too, so the dimming compounds: from 1, the light is at 0.95, then 0.855,
            // then 0.727.
            for (float& c : o->Light) c *= o->Alpha;
        }
        break;
    case 12:
        o->Alpha = o->Alpha > 0.0f ? o->Alpha - 0.05f : 0.0f;
        // Growth is this tick's alpha, so it slows as the circle fades: from alpha 1 it adds 0.95,
        // 0.90 and so on, 9.5 in all.
        o->Scale += o->Alpha;
        if (o->Scale > 5.0f)
            for (float& c : o->Light) c *= 0.5f;
        break;
    case 13:
    case 14:
        o->Scale *= 1.1f;
        for (float& c : o->Light) c *= 0.95f;
        // From scale 1 the limit of 8 is passed on tick 22, so the circle goes before its life of
        // 30 is over; the halving of the light below starts on tick 15.
        if (o->Scale > 8.0f) {
            RemoveEffect(o);
            return false;
        }
        if (o->Scale > 4.0f)
            for (float& c : o->Light) c *= 0.5f;
        break;
    default: break;
    }
    return true;
}

// Only the wide circles draw their scale: a draw for every sub-type would shift all later draws.
float WideCircleScale() { return 4.0f * static_cast<float>(50 + Random() % 50) / 100.0f; }

void CreateMagicGround2(OBJECT* o) {
    switch (o->Skin) {
    case 4:
    case 10: EffectLifeTime(o) = 40, o->Scale = WideCircleScale(); return;
    case 6:
        EffectLifeTime(o) = 60, o->Scale = WideCircleScale();
        // GlitterOverOwner uses this saved point as the model's origin.
        VectorCopy(o->Position, EffectStartPosition(o));
        return;
    case 7: EffectLifeTime(o) = 40, o->Angle[2] = RandomHeading(); return;
    case 9: EffectLifeTime(o) = 10, o->Scale = 0.1f; return;
    case 13: EffectLifeTime(o) = 40, o->Scale = SpawnScaleArgument(); return;
    default: EffectLifeTime(o) = 20; return;
    }
}

// Glitter over the owner's bones while the owner fades with the circle.
bool GlitterOverOwner(OBJECT* o) {
    OBJECT* owner = o->Owner;
    BmdModel* model = owner ? GetModel(owner->Type) : nullptr;
    if (!owner) {
        RemoveEffect(o);
        return false;
    }
    if (model) {
        VectorCopy(EffectStartPosition(o), model->Origin);
        o->BlendMeshLight = static_cast<float>(Random() % 10) * 0.1f;
        const float white[3] = {1.0f, 1.0f, 1.0f};
        // Up to one flare per tick of life left, so 60 at first and fewer as the circle ends. The
        // bone count is tested to avoid a modulo by zero.
        for (int i = 0; i < EffectLifeTime(o) && model->BoneCount > 0; ++i) {
            const int bone = Random() % model->BoneCount;
            if (bone >= MAX_BONES || !model->Bones || model->Bones[bone].Dummy) continue;
            const float(*matrix)[4] = owner->BoneTransform ? owner->BoneTransform[bone] : g_SharedBoneMatrices[bone];
            const float local[3] = {static_cast<float>(Random() % 100 - 50), static_cast<float>(Random() % 20 - 10),
                                    static_cast<float>(Random() % 20 - 10)};
            float at[3];
            model->TransformPosition(matrix, local, at, true);
            SpawnParticle(PARTICLE_FLARE01, at, owner->Angle, white, 8, 1.0f);
        }
    }
    // Written to the owner itself, even without a model: life 60 gives 0.75 and life 20 gives
    // 0.25.
    owner->Alpha = static_cast<float>(EffectLifeTime(o)) / 80.0f;
    return true;
}

bool UpdateMagicGround2(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 0:
    case 4:
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13: return true;
    case 6: return GlitterOverOwner(o);
    case 9:
        o->Scale += 0.3f;
        for (float& c : o->Light) c /= 1.1f;
        return true;
    default: SpawnEnergyRibbonsToEffect(o); return true;  // 1, 2, 3, 5 and 14 up
    }
}

void CreateGuildRing(OBJECT* o) {
    EffectLifeTime(o) = 50;
    o->Scale = 0.6f;
    o->Alpha = 1.0f;
    EffectExtraFloat(o) = 0.75f;
}

bool UpdateGuildRing(OBJECT* o, int, const EffectTickLights&) {
    if (!o->Owner || !o->Owner->Live) {
        RemoveEffect(o);
        return false;
    }
    VectorCopy(o->Owner->Position, o->Position);
    o->Alpha -= 0.02f;
    o->Scale += 0.01f;
    // Fade and growth restart together: from 1, alpha lasts about 50 ticks, in which the scale
    // goes from 0.6 to 1.1.
    if (o->Alpha < 0.0f) o->Alpha = 1.0f, o->Scale = 0.6f;
    float& second = EffectExtraFloat(o);
    // Rises to 1 in the first half of a cycle, then loses 0.48 over life 24 to 1, so it swings
    // between about 0.52 and 1.
    second = EffectLifeTime(o) >= 25 ? std::min(1.0f, second + 0.02f) : second - 0.02f;
    // Starting over at 1 keeps the ring alive until its owner is gone.
    if (EffectLifeTime(o) == 1) EffectLifeTime(o) = 50;
    return true;
}

void CreateCloudPatch(OBJECT* o) {
    EffectLifeTime(o) = 60;
    o->Scale = SpawnScaleArgument();
    o->Angle[2] = RandomHeading();
}

bool UpdateCloudPatch(OBJECT* o, int, const EffectTickLights&) {
    // After 60 ticks the light is at about a twentieth, while the scale has grown by 1.8.
    for (float& c : o->Light) c /= 1.05f;
    o->Scale += 0.03f;
    return true;
}

}  // namespace

void RegisterGroundCircles() {
    RegisterEffectTypeBody(EFFECT_MAGIC_GROUND1, CreateMagicGround1, UpdateMagicGround1);
    RegisterEffectTypeBody(EFFECT_MAGIC_GROUND2, CreateMagicGround2, UpdateMagicGround2);
    RegisterEffectTypeBody(EFFECT_MAGIC_CIRCLE1, CreateMagicGround2, UpdateMagicGround2);
    RegisterEffectTypeBody(EFFECT_GUILD_RING, CreateGuildRing, UpdateGuildRing);
    RegisterEffectTypeBody(EFFECT_ENEMY_RING, CreateGuildRing, UpdateGuildRing);
    RegisterEffectTypeBody(EFFECT_CLOUD_PATCH, CreateCloudPatch, UpdateCloudPatch);
}
