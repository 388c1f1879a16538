// Auras and glints on characters: the class change's pillar, rings and cylinder, the power-up aura and
// its bone glows, the repeating buff glow, sparkles on worn parts and a monster's spark source.
#include "effects/skills/character_auras.h"

#include "assets/bmd_model.h"
#include "assets/effect_textures.h"
#include "characters/character_actions.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_queries.h"

namespace {

// Draws auras and glints whose look follows from the life left: steps compare it with fixed values
// to spawn rings, change size or fade. The sub-type in Skin often splits a type into a source that
// spawns and the children it makes, which take another branch and so don't spawn again. Set-up
// functions are shared between types and switch on Type, and their starting life must agree with
// the values the steps test. Effects tied to a character read its place or bones through Owner, so
// the owner is checked before use.
constexpr int kRings = 424, kSparkle = 497, kPowerUp = 502;
constexpr int kSparkSource = 516;
constexpr int kFlareRibbon = 32131, kGhostLines = 32403;
constexpr int kFirehikMono = 32394;
// Used with 1 added: a buff glow repeats once 6000 units of world time have passed.
constexpr int kGlowPause = 5999;

// Gives 0 to n - 1, so R(200) - 100 runs from -100 to 99. n must not be 0.
int R(int n) { return Random() % n; }

// Also false without an owner, so a caller may use Owner freely once this is true.
bool OnPlayerBody(const OBJECT* o) { return o->Owner && o->Owner->Type == MODEL_PLAYER; }

// The height comes from the terrain under the owner and not from the owner itself, so the effect
// stays on the ground below a raised character. Without an owner it stays where it is.
void FollowOwnerOnGround(OBJECT* o, float rise) {
    if (!o->Owner) return;
    VectorCopy(o->Owner->Position, o->Position);
    o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]) + rise;
}

void CreatePillarRingsCylinder(OBJECT* o) {
    const bool flash = o->Skin == 1;
    o->BlendMesh = -2;
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
    switch (o->Type) {
    case EFFECT_PILLAR:
        EffectLifeTime(o) = flash ? 10 : 100;
        o->Scale = flash ? 0.4f : 0.7f;
        if (flash) o->BlendMeshLight = 0.7f;
        o->Position[2] += 22.0f;
        break;
    case kRings:
        EffectLifeTime(o) = o->Skin == 0 ? 100 : 80;
        o->Scale = 0.9f;
        o->Position[2] += 12.0f;
        break;
    // The cylinder's case. It alone gets an upward velocity; its sub-type 1 starts tiny, at 0.1,
    // and with no light.
    default:
        EffectLifeTime(o) = flash ? 10 : 100;
        o->Scale = flash ? 0.1f : 0.9f;
        SetVector(EffectVelocity(o), 0.0f, 0.0f, 1.0f);
        if (flash) SetVector(o->Light, 0.0f, 0.0f, 0.0f);
        break;
    }
}

bool UpdatePillar(OBJECT* o, int, const EffectTickLights&) {
    const int sub = o->Skin;
    if (R(2) == 0) {
        // Runs inside the random test, so the pillar catches up with its owner on about half of
        // the ticks. The rise of 22 matches the lift in the set-up.
        if (sub == 2) FollowOwnerOnGround(o, 22.0f);
        const float dx = static_cast<float>(R(200) - 100);
        const float dy = static_cast<float>(R(200) - 100);
        const float p[3] = {o->Position[0] + dx, o->Position[1] + dy, o->Position[2] - 200.0f};
        if (sub == 0 || sub == 2) SpawnRibbon(kFlareRibbon, p, p, o->Angle, 50, nullptr, 40.0f);
        const float white[3] = {1.0f, 1.0f, 1.0f};
        // From a life of 100 this covers the first 60 ticks or so. Sub-type 1 starts at 10 and
        // doesn't reach it.
        if (EffectLifeTime(o) > 40) SpawnCompanion(EFFECT_MAGIC_GROUND1, o->Position, o->Angle, white, 4, o, 4);
    }
    // At the end of its life the pillar of sub-type 0 puts the player's hero, not its Owner, into
    // the standing action.
    if (sub == 0 && EffectLifeTime(o) < 2) SetCharacterStandAction(g_pHero);
    if (sub == 0 || sub == 2)
        if (BmdModel* model = GetModel(o->Type))
            model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, EffectSpeed(o) / 3.0f);
    return true;
}

bool UpdateRings(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    if (o->Skin == 0) {
        // Sub-type 0 is the source, sending out rings 1, 2 and 3 at life 100, 70 and 40. The first
        // needs a step that still sees the full 100 of the set-up.
        const int ring = life == 100 ? 1 : life == 70 ? 2 : life == 40 ? 3 : 0;
        if (ring) SpawnCompanion(kRings, o->Position, o->Angle, o->Light, ring, o);
        o->BlendMeshLight = life * 0.01f;
    } else {
        // A child ring grows from 0.9 to about 2.5 over its 80 ticks, while its light falls from
        // 0.4 towards 0.
        o->Scale += 0.02f;
        o->BlendMeshLight = life * 0.005f;
    }
    return true;
}

bool UpdateCylinder(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin == 2) FollowOwnerOnGround(o, 0.0f);
    if (o->Skin == 1) {
        // Starting from life 10, the light sinks from 0.15 while the scale climbs by 0.08 a tick,
        // from 0.1 to about 0.9.
        o->BlendMeshLight = EffectLifeTime(o) * 0.015f;
        o->Scale += 0.08f;
    }
    return true;
}

void CreateSparkle(OBJECT* o) {
    if (o->Skin != 0) return;
    EffectLifeTime(o) = 30;
    o->Alpha = 0.2f;
    o->Angle[0] = static_cast<float>(R(360));
}

// The factors compound from tick to tick, as the results are written back to the effect.
void ScaleSparkle(OBJECT* o, float f) {
    o->Scale *= f;
    o->Alpha *= f;
    for (float& l : o->Light) l *= f;
}

// Three stretches: growth by a tenth a tick at life 30 to 21, which takes alpha from 0.2 to about
// 0.52, then ten ticks held and drawn twice, then shrinking from life 10.
bool UpdateSparkle(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0) return true;
    const int life = EffectLifeTime(o);
    if (life < 11)
        ScaleSparkle(o, 0.9f);
    else if (life <= 20)
        CreateBillboardSprite(TEXTURE_ENV_SHINY01, o->Position, o->Scale, o->Light, o, o->Angle[0], 0);
    else
        ScaleSparkle(o, 1.1f);
    CreateBillboardSprite(TEXTURE_ENV_SHINY01, o->Position, o->Scale, o->Light, o, o->Angle[0], 0);
    return true;
}

void CreateByLife(OBJECT* o) {
    switch (o->Type) {
    case kPowerUp: EffectLifeTime(o) = 45; break;
    case EFFECT_BONE_GLOW: EffectLifeTime(o) = o->Skin == 1 ? 40 : 30; break;
    default:
        EffectLifeTime(o) = 999;
        // Spin holds the world time of the last glow, so the first pair comes a full pause after
        // the effect is made.
        EffectSpin(o) = g_fWorldTime;
        break;
    }
}

// Two glows that move to the owner's bones 28 and 37.
void BoneGlowPair(OBJECT* o, OBJECT* owner) {
    const float blue[3] = {0.2f, 0.2f, 0.9f};
    for (int bone : {28, 37}) {
        float p[3];
        BoneOrPosition(owner, bone, p);
        // From the power-up the glows start at the bones, from the buff glow at the effect's
        // position. The character is made their owner because UpdateBoneGlow runs for an owner
        // with the player model.
        SpawnCompanion(EFFECT_BONE_GLOW, o->Type == kPowerUp ? p : o->Position, o->Angle, blue, 1, owner, bone);
    }
}

bool UpdatePowerUp(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0 || !OnPlayerBody(o)) return true;
    OBJECT* owner = o->Owner;
    VectorCopy(owner->Position, o->Position);
    const int life = EffectLifeTime(o);
    const float violet[3] = {0.4f, 0.3f, 0.9f};
    // Three waves, ten ticks apart. The first falls on the life the set-up gives.
    if (life == 45 || life == 35 || life == 25) {
        for (int i = 0; i < 2; ++i) SpawnCompanion(EFFECT_SHOCK_WAVE, o->Position, o->Angle, violet, 14, o, -1, 5.0f);
        SpawnCompanion(EFFECT_TWILIGHT_RING, o->Position, o->Angle, violet, 3, o, -1, 6.0f);
    }
    if (life < 21)
        if (const BmdModel* model = GetModel(owner->Type)) {
            // Fades the bone flares out: life 20 gives 1.0, 10 gives 0.5 and 1 gives 0.05.
            const float f = life * 0.05f;
            const float c[3] = {0.7f * f, 0.3f * f, 0.9f * f};
            for (int bone = 0; bone < model->BoneCount && bone < MAX_BONES; ++bone) {
                float p[3];
                if (BoneOf(owner, bone, p)) CreateBillboardSprite(TEXTURE_FLARE01, p, 1.5f, c, o, 0.0f, 0);
            }
        }
    if (life == 45) BoneGlowPair(o, owner);
    if (life > 29) {
        const float lines[3] = {0.3f, 0.2f, 0.9f};
        for (int i = 0; i < 2; ++i)
            SpawnRibbon(kGhostLines, o->Position, o->Position, o->Angle, 1, o, static_cast<float>(R(10) + 20), -1, 0, 0,
                        -1, lines);
    }
    return true;
}

// Call it after position and scale are set for the tick, since both sprites are drawn from them.
void GlowSprites(OBJECT* o) {
    const float s = o->Scale;
    CreateBillboardSprite(TEXTURE_FLARE01, o->Position, s, o->Light, o->Owner, 0.0f, 0);
    CreateBillboardSprite(TEXTURE_FLARE01, o->Position, 0.8f * s, o->Light, o->Owner, 0.0f, 0);
    if (EffectLifeTime(o) < 11) o->Alpha *= 0.95f;
}

bool UpdateBoneGlow(OBJECT* o, int, const EffectTickLights&) {
    if (!OnPlayerBody(o)) return true;
    OBJECT* owner = o->Owner;
    const int life = EffectLifeTime(o);
    switch (o->Skin) {
    case 0:
        BoneOrPosition(owner, EffectTargetKey(o), o->Position);
        o->Scale -= life < 16 ? 0.5f : 1.0f;
        return true;
    case 1:
        BoneOrPosition(owner, EffectTargetKey(o), o->Position);
        // Grows by 5 percent a tick down to life 15, about 3.6 times over 26 ticks from 40, then
        // shrinks.
        o->Scale *= life < 15 ? 0.95f : 1.05f;
        GlowSprites(o);
        return true;
    case 2: {
        // Makes a second pulse: the size jumps back to 2.0, then drops fast to 1.3 and 0.845.
        if (life == 15)
            o->Scale = 2.0f;
        else
            o->Scale *= life < 15 ? 0.65f : 0.9f;
        // In this sub-type the target key picks a side of bone 20, unlike the two above, where it
        // is the bone number.
        const float side[3] = {13.0f, 14.0f, EffectTargetKey(o) == 0 ? -10.0f : 10.0f};
        BoneOrPosition(owner, 20, o->Position, side);
        GlowSprites(o);
        return true;
    }
    default: return true;
    }
}

bool UpdateBuffGlow(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0 || !o->Owner) return true;
    VectorCopy(o->Owner->Position, o->Position);
    // Compared in float: past the clock's wrap the difference leaves int's range.
    if (g_fWorldTime - EffectSpin(o) >= kGlowPause + 1) {
        BoneGlowPair(o, o->Owner);
        EffectSpin(o) = g_fWorldTime;
    }
    // Refilling the life keeps the glow going while it has an owner. Without one the early return
    // skips this and the life can run down.
    EffectLifeTime(o) = 999;
    return true;
}

void CreateSparkSource(OBJECT* o) {
    EffectLifeTime(o) = 1;
    // Passes for 21 to 99, so 79 times in 100. The particle is the whole effect, which is why its
    // step does nothing.
    if (R(100) > 20) SpawnParticle(kFirehikMono, o->Position, o->Angle, o->Light, 1, o->Scale);
}

bool NoStep(OBJECT*, int, const EffectTickLights&) { return true; }

}  // namespace

void RegisterCharacterAuras() {
    RegisterEffectTypeBody(EFFECT_PILLAR, CreatePillarRingsCylinder, UpdatePillar);
    RegisterEffectTypeBody(kRings, CreatePillarRingsCylinder, UpdateRings);
    RegisterEffectTypeBody(EFFECT_CYLINDER, CreatePillarRingsCylinder, UpdateCylinder);
    RegisterEffectTypeBody(kSparkle, CreateSparkle, UpdateSparkle);
    // CreateByLife gives any type it doesn't name the long life and clock stamp of the buff glow.
    RegisterEffectTypeBody(kPowerUp, CreateByLife, UpdatePowerUp);
    RegisterEffectTypeBody(EFFECT_BONE_GLOW, CreateByLife, UpdateBoneGlow);
    RegisterEffectTypeBody(EFFECT_BUFF_GLOW, CreateByLife, UpdateBuffGlow);
    RegisterEffectTypeBody(kSparkSource, CreateSparkSource, NoStep);
}
