// Short effects that sit on a character: lightning flashes on bones, mesh glints, bone sparks, the
// arrow quiver's glow, the flaring shield and the ring of arrows that follows a character.
#include "effects/skills/character_flashes.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "assets/skill_models.h"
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
#include "effects/sprite_pool.h"
#include "platform/clock.h"

namespace {

// Runs short effects on or around a character, placed from its bones or its position. Set-ups
// choose place, colour and life; the steps then follow the owner and fade the light or alpha. The
// quiver glow and the arrow ring have a source sub-type that spawns the visible pieces, and the
// shield makes a second shield beside itself. Velocity is borrowed as storage for a base colour,
// so that a fade can be worked out afresh from it. Flashes and glints end themselves: their steps
// call RemoveEffect and return false.
constexpr int kBoneSparks = 391, kQuiverGlow = 392, kShield2 = 394;
constexpr int kArrowRing = 395, kArrowRingLast = 399;
constexpr uint32_t kGlintStepMs = 200;

// The base colour the light is scaled from, kept in the velocity.
float* BaseColour(OBJECT* o) { return EffectVelocity(o); }

void SetLightAndBase(OBJECT* o, float r, float g, float b) {
    SetVector(o->Light, r, g, b);
    VectorCopy(o->Light, BaseColour(o));
}

// The point of a bone as the model code left it in the shared bone buffer, not moved to the model's origin.
void SharedBonePoint(OBJECT* owner, int bone, float out[3]) {
    BmdModel* model = owner ? GetModel(owner->Type) : nullptr;
    // On either failure out keeps what it held, so a flash stays at the position its creator gave
    // it.
    if (!model || bone >= MAX_BONES) return;
    const float none[3] = {0.0f, 0.0f, 0.0f};
    model->TransformPosition(g_SharedBoneMatrices[bone], none, out, false);
}

// Sub-type 0 draws lots for its place, while the others scatter round the given position.
// Sub-types 0 and 1 have a life of 100 but end sooner through UpdateFlash; the rest last 4 ticks.
void CreateFlash(OBJECT* o) {
    const int sub = o->Skin;
    const float grain = RandomFloat(100) * 0.002f;
    EffectLifeTime(o) = sub == 0 || sub == 1 ? 100 : 4;
    o->Scale = grain + (sub == 2 ? 0.1f : sub == 3 ? 0.5f : 0.3f);
    o->Alpha = sub == 0 ? 0.7f : 1.0f;
    if (sub == 0) {
        // Out of 30 draws, 1 to 8 choose a bone, 9 and 10 mark the flash as dead so that its first
        // step removes it, and the other 20 take a random spot 110 units up.
        const int k = Random() % 30;
        if (k == 1 || k == 2) SharedBonePoint(o->Owner, 10, o->Position);
        else if (k == 3) SharedBonePoint(o->Owner, 14, o->Position), o->Scale -= 0.2f;
        else if (k == 4 || k == 5) SharedBonePoint(o->Owner, 1, o->Position);
        else if (k == 6 || k == 7) SharedBonePoint(o->Owner, Random() % 2 == 0 ? 50 : 51, o->Position), o->Scale -= 0.2f;
        else if (k == 8) SharedBonePoint(o->Owner, 53, o->Position), o->Scale -= 0.2f;
        else if (k == 9 || k == 10) o->Live = 0, o->Alpha = 0.0f;
        else {
            o->Scale += 0.1f;
            o->Position[0] += RandomFloat(240, -120), o->Position[1] += RandomFloat(10, -5), o->Position[2] += 110.0f;
        }
    } else {
        // The half spread is taken off again to centre the scatter: about 80 units each way for
        // sub-type 3, 20 for the others.
        const int spread = sub == 3 ? 160 : 40;
        for (float& c : o->Position) c += RandomFloat(spread, -spread / 2);
    }
    EffectStateCounter(o) = 0;
    // Drawn in separate statements because C++ leaves the order of evaluating call arguments open.
    // This way x, y and z take the random numbers in a fixed order.
    const float x = RandomFloat(360);
    const float y = RandomFloat(360);
    const float z = RandomFloat(360);
    SetVector(o->Angle, x, y, z);
    const float dim[3] = {o->Light[0] - 0.3f, o->Light[1] - 0.3f, o->Light[2] - 0.3f};
    CreateBillboardSprite(TEXTURE_FLARE01, o->Position, 2.0f, dim, o, 0.0f, 0);
}

bool UpdateFlash(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0 && o->Skin != 1) return true;
    // The state counter is 0 while alpha rises and 1 while it falls. Sub-type 0 goes from 0.7 to
    // 1.0, then 0.7, 0.4, 0.1 and out, so it is removed on its fifth step.
    if (EffectStateCounter(o) == 0) {
        o->Alpha += 0.3f;
        if (o->Alpha >= 1.0f) o->Alpha = 1.0f, EffectStateCounter(o) = 1;
    } else {
        o->Alpha -= 0.3f;
        if (o->Alpha <= 0.0f) o->Alpha = 0.0f, o->Live = 0;
    }
    for (float& a : o->Angle) a += 0.15f;
    if (o->Live) return true;
    // After this call the effect must not be used again, so the step returns false at once.
    RemoveEffect(o);
    return false;
}

void CreateGlint(OBJECT* o) {
    EffectLifeTime(o) = 200;
    EffectStateCounter(o) = 0;
    o->Alpha = 1.0f;
    EffectTimeStamp(o) = static_cast<int32_t>(platform::GetTickCount());
    o->Position[2] = 0.0f;
}

// Whichever comes first ends the glint: alpha, gone after about 20 ticks, or the clock, after five
// steps of more than 200 ms each. At a low tick rate the clock wins.
bool UpdateGlint(OBJECT* o, int, const EffectTickLights&) {
    o->Angle[0] += 0.1f;
    // The channels each sub-type fades.
    static const bool kFades[5][3] = {{false, false, false}, {false, true, true}, {true, true, false},
                                      {true, false, true}, {false, false, true}};
    // Keeps the table index in range. Sub-type 1 fades green and blue and so turns red, 2 turns
    // blue, 3 green, and 4 loses its blue.
    if (o->Skin >= 1 && o->Skin <= 4)
        for (int c = 0; c < 3; ++c)
            if (kFades[o->Skin][c]) o->Light[c] -= 0.05f;
    o->Alpha -= 0.05f;
    if (o->Alpha <= 0.0f) o->Live = 0;
    const uint32_t now = platform::GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x100 it
    // gives 272.
    if (now - static_cast<uint32_t>(EffectTimeStamp(o)) > kGlintStepMs) {
        if (++EffectStateCounter(o) > 4) o->Live = 0;
        EffectTimeStamp(o) = static_cast<int32_t>(now);
    }
    if (o->Live) return true;
    RemoveEffect(o);
    return false;
}

void CreateBoneSparks(OBJECT* o) {
    static const float kLights[4][3] = {{1.0f, 1.0f, 1.0f}, {0.6f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.4f}, {0.6f, 0.8f, 0.6f}};
    // Sub-types outside 1 to 3 keep the creator's light, so the first row of the table is not
    // read.
    if (o->Skin >= 1 && o->Skin <= 3) VectorCopy(kLights[o->Skin], o->Light);
    BmdModel* model = o->Owner ? GetModel(o->Owner->Type) : nullptr;
    // A model without bones must stop here, or the remainder below would divide by zero.
    if (!model || model->BoneCount < 1) return;
    for (int i = 0; i < 10; ++i) {
        // The effect's own position is used as the scratch point. A bone that can't be found is
        // skipped and not drawn again, so there may be fewer than ten sparks.
        if (!BoneOf(o->Owner, Random() % model->BoneCount, o->Position)) continue;
        SpawnParticle(PARTICLE_THUNDER01, o->Position, o->Angle, o->Light, 2, 1.0f);
    }
}

// A point of the owner's bone turned by its matrix, times the owner's scale, plus the owner's position;
// false when the owner's model lacks the bone (its own matrices hold only its model's bones).
bool OnOwnerBone(OBJECT* o, int bone, const float local[3], float out[3]) {
    OBJECT* owner = o->Owner;
    const BmdModel* model = owner ? GetModel(owner->Type) : nullptr;
    // On failure out is left as it was, and a true result also tells the caller that Owner is set.
    // The MAX_BONES test bounds the read from the shared buffer.
    if (!model || bone < 0 || bone >= model->BoneCount || bone >= MAX_BONES) return false;
    const float(*matrix)[4] = owner->BoneTransform ? owner->BoneTransform[bone] : g_SharedBoneMatrices[bone];
    TransformVector(local, matrix, out);
    for (int c = 0; c < 3; ++c) out[c] = out[c] * owner->Scale + owner->Position[c];
    return true;
}

void CreateQuiverGlow(OBJECT* o) {
    EffectLifeTime(o) = 40;
    if (o->Skin != 1) return;
    o->Scale = 1.2f;
    SetLightAndBase(o, 1.0f, 0.8f, 0.2f);
}

bool UpdateQuiverGlow(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (o->Skin == 0) {
        // The source spawns a glow of sub-type 1 at life 40, 30, 20 and 10. Those take the path
        // below and spawn nothing.
        if (owner && EffectLifeTime(o) % 10 == 0) SpawnCompanion(kQuiverGlow, owner->Position, owner->Angle, owner->Light, 1, owner);
        return true;
    }
    if (EffectLifeTime(o) < 20)
        for (int c = 0; c < 3; ++c) o->Light[c] = BaseColour(o)[c] * (EffectLife(o) - 20.0f) / 20.0f;
    const float back[3] = {-10.0f, 5.0f, 10.0f};
    // Also catches a missing owner, which the next line relies on.
    if (!OnOwnerBone(o, 47, back, o->Position)) return true;
    SetVector(o->Angle, owner->Angle[0] + 85.0f, owner->Angle[1] - 17.0f, owner->Angle[2] + 20.0f);
    return true;
}

void CreateShield(OBJECT* o) {
    EffectLifeTime(o) = 24;
    o->Scale = 1.1f;
    EffectGravity(o) = EffectSpeed(o);
    SetLightAndBase(o, 0.5f, 0.5f, 1.0f);
    // The second shield stops here. Without this test a shield spawned below would go on to spawn
    // another of its own type.
    if (o->Type != EFFECT_SHIELD) return;
    if (o->Skin == 0 && o->Owner) SpawnCompanion(kShield2, o->Owner->Position, o->Owner->Angle, o->Light, 0, o->Owner);
    if (o->Skin == 2) o->Scale = 0.7f, o->HiddenMesh = 0;
}

void ShieldFlames(OBJECT* o, const float at[3]) {
    struct Flame {
        float light[3];
        int subType;
        bool smoke;
    };
    static const Flame kFlames[3] = {{{0.0f, 0.8f, 1.5f}, 2, true}, {{0.0f, 1.0f, 5.0f}, 10, true},
                                     {{0.8f, 0.3f, 0.3f}, 10, false}};
    // Bounds the index into the table, so other sub-types have no flames.
    if (o->Skin < 0 || o->Skin > 2) return;
    const Flame& f = kFlames[o->Skin];
    SpawnCompanion(EFFECT_INFERNO, at, o->Angle, f.light, f.subType, o, 30);
    if (!f.smoke) return;
    // The smoke rises 120 units above the flames, and sub-type 2 goes without it.
    const float above[3] = {at[0], at[1], at[2] + 120.0f};
    SpawnParticle(PARTICLE_SMOKE01, above, o->Angle, o->Light, 11, 2.0f);
}

bool UpdateShield(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    // Brightens first, then fades: life 24 gives 1.0, 16 gives 1.5 and 8 gives 2.0; 7 drops to
    // 0.875 and 0 gives none. Each value is applied to the base colour, so the factors don't
    // compound.
    const float f = life <= 7 ? EffectLife(o) / 8.0f : (40.0f - EffectLife(o)) / 16.0f;
    for (int c = 0; c < 3; ++c) o->Light[c] = BaseColour(o)[c] * f;
    OBJECT* owner = o->Owner;
    if (owner) VectorCopy(owner->Position, o->Position);
    if (o->Type != EFFECT_SHIELD) return true;
    // One tick after the full life of 24, so the shock wave comes once.
    if (life == 23 && owner) {
        const float blue[3] = {0.3f, 0.3f, 0.8f}, red[3] = {0.8f, 0.3f, 0.3f}, white[3] = {1.0f, 1.0f, 1.0f};
        SpawnCompanion(EFFECT_SHOCK_WAVE, owner->Position, owner->Angle,
                       o->Skin == 1 ? blue : o->Skin == 2 ? red : white, 9, owner);
    }
    ShieldFlames(o, owner ? owner->Position : o->Position);
    return true;
}

void CreateArrowRing(OBJECT* o) {
    const int sub = o->Skin;
    if (o->Type == kArrowRingLast) {
        EffectLifeTime(o) = 15, o->Scale = 1.0f;
        SetLightAndBase(o, 1.0f, 0.5f, 0.3f);
        return;
    }
    // The source of the ring. It spawns sub-type 1 of its own type and one each of 396 to 399,
    // none of which meets this test, so the spawning ends there.
    if (o->Type == kArrowRing && sub == 0) {
        EffectLifeTime(o) = 40;
        OBJECT* owner = o->Owner;
        const float* at = owner ? owner->Position : o->Position;
        SpawnCompanion(kArrowRing, at, o->Angle, o->Light, 1, owner);
        for (int type = 396; type <= kArrowRingLast; ++type) SpawnCompanion(type, at, o->Angle, o->Light, 0, owner);
        return;
    }
    // Types 396 to 398 live 60 ticks in sub-types 1 to 3. UpdateArrowRing spawns tails at life 40
    // and 20 and depends on this.
    EffectLifeTime(o) = o->Type != kArrowRing && sub >= 1 && sub <= 3 ? 60 : 40;
    o->Scale = 1.0f;
    SetLightAndBase(o, 1.0f, 1.0f, 1.0f);
}

bool UpdateArrowRing(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    const int sub = o->Skin;
    float fade = 0.98f;
    if (o->Type == kArrowRing || o->Type == kArrowRingLast) {
        fade = o->Type == kArrowRingLast ? 0.9f : sub == 1 ? 0.95f : 1.0f;
        // Over its 15 ticks the last type grows about 15 times in size, while its light drops to
        // about a fifth.
        if (o->Type == kArrowRingLast) o->Scale *= 1.2f;
        const float none[3] = {0.0f, 0.0f, 0.0f};
        // The angle is copied just when the bone was found, which also proves that there is an
        // owner.
        if (OnOwnerBone(o, 29, none, o->Position)) VectorCopy(owner->Angle, o->Angle);
    } else {
        if (sub == 0) fade = 0.95f;
        if (owner) VectorCopy(owner->Position, o->Position);
        const int life = EffectLifeTime(o);
        // The children follow this arrow, not the character.
        if (sub == 1 && (life == 40 || life == 20))
            SpawnCompanion(EFFECT_ARROW_TAIL, o->Position, o->Angle, o->Light, life == 40 ? 2 : 3, o);
    }
    // Unlike the shield, this scales the current light, so the fade compounds: 0.95 over 40 ticks
    // leaves about 13 percent.
    for (float& c : o->Light) c *= fade;
    return true;
}

}  // namespace

void RegisterCharacterFlashes() {
    RegisterEffectTypeBody(EFFECT_LIGHTNING, CreateFlash, UpdateFlash);
    RegisterEffectTypeBody(EFFECT_GLINT, CreateGlint, UpdateGlint);
    // Has no step, because the set-up emits all the sparks at once.
    RegisterEffectTypeBody(kBoneSparks, CreateBoneSparks, nullptr);
    RegisterEffectTypeBody(kQuiverGlow, CreateQuiverGlow, UpdateQuiverGlow);
    RegisterEffectTypeBody(EFFECT_SHIELD, CreateShield, UpdateShield);
    RegisterEffectTypeBody(kShield2, CreateShield, UpdateShield);
    for (int type = kArrowRing; type <= kArrowRingLast; ++type) RegisterEffectTypeBody(type, CreateArrowRing, UpdateArrowRing);
}
