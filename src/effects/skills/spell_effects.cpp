// Area spells and their circles: the summoning circle, the weapon whirl, meteors, the inferno, the wave
// of force, the blizzard and the protective shell.
#include "data/effect_type_numbers.h"
#include "effects/skills/spell_effects.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_queries.h"

namespace {

// Runs the area spells: each type has a set-up that fills in life, scale, glow and motion, and a
// step that changes them on each tick. The skin selects a variant, and several spells are chains
// in which one variant spawns the next: the whirl's driver spawns its arms, and a falling blizzard
// shard spawns its own impact. Creators also pass values through the target key and skill fields,
// which some set-ups read and then clear, so the order of reads matters there. Spells owned by the
// hero can ask for an area attack, at creation for the inferno and on landing for the meteor.
constexpr int kWaterfall5 = 32290;
constexpr int kWhirlArm = 291;
constexpr int kBlizzard = 315;
constexpr int kSuddenIceSound = 145;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

bool InKorvathWorld() { return CMapManager::IsWorld25Group(g_MapManager.WorldActive); }

// Without an owner the effect stays where it is.
void FollowOwner(OBJECT* o) {
    if (o->Owner) VectorCopy(o->Owner->Position, o->Position);
}

// A falling effect lands where the ground rises above it, but never on a tile that is not drawn.
bool Landed(const OBJECT* o) { return !OverVoidTile(o) && GroundUnder(o) > o->Position[2]; }

// The shared values are set first and the skins then override them. With the growth in
// UpdateCircle, the default goes from 0.7 to about 1.0 over 30 ticks, skin 1 to about 0.9 over 20,
// and skin 2 to about 0.925 over 15.
void CreateCircle(OBJECT* o) {
    EffectLifeTime(o) = 30;
    o->Scale = 0.7f;
    o->BlendMesh = -2;
    EffectSpeed(o) = 0.1f;
    if (o->Skin == 1) EffectLifeTime(o) = 20, o->HiddenMesh = 0;
    if (o->Skin == 2) EffectLifeTime(o) = 15, EffectSpeed(o) = 0.3f;
}

// Skin 1 stays where it was made and throws a flickering red light on the ground; the other skins
// move with their owner.
bool UpdateCircle(OBJECT* o, int, const EffectTickLights& l) {
    switch (o->Skin) {
    case 1:
        o->Scale += 0.01f;
        LightTerrainAt(o, l.Flicker, 0.0f, 0.0f, 3);
        return true;
    case 2:
        o->Scale += 0.015f;
        FollowOwner(o);
        SetVector(o->Light, 0.1f, 0.0f, 0.0f);
        return true;
    default:
        FollowOwner(o);
        o->Scale += 0.01f;
        return true;
    }
}

void CreateWhirlDriver(OBJECT* o) {
    EffectLifeTime(o) = 5;
    // Taken here and not in the arm's set-up, so that a whirl takes one attack serial and its arms
    // merely read it with HeroAttackSerial.
    TakeHeroAttackSerial();
}

bool UpdateWhirlDriver(OBJECT* o, int, const EffectTickLights&) {
    // One arm is spawned on each tick of the driver. Its skin is 4 minus the life, so later arms
    // have higher skins: a life of 4 gives 0 and a life of 2 gives 2. UpdateWhirlArm turns that
    // skin into the arm's alpha. Target, skill and hit flag are passed on unchanged.
    SpawnEffect(kWhirlArm, o->Position, o->Angle, o->Light, 4 - EffectLifeTime(o), o->Owner, EffectTargetKey(o),
                EffectSkill(o), EffectHitFlag(o), 0, 0.0f, -1);
    return true;
}

void CreateWhirlArm(OBJECT* o) {
    EffectLifeTime(o) = 25;
    EffectMagicSerial(o) = HeroAttackSerial();
}

// The owner's right-hand weapon item type, which the character's release stores before the whirl.
bool HoldsLongWeapon(const OBJECT* owner) {
    const int item = owner->WeaponType;
    // Both ends are included. UpdateWhirlArm gives these weapons a reach of 180 instead of 150.
    return item >= 1536 && item <= 2047;
}

// A spark angle: the arm's own turned down by up to 30 either way and out by 90 to 119.
void SparkAngle(const OBJECT* o, float angle[3]) {
    angle[0] = o->Angle[0] + static_cast<float>(Random() % 60 - 30);
    angle[1] = o->Angle[1];
    angle[2] = o->Angle[2] + static_cast<float>(Random() % 30 + 90);
}

void NearPoint(const OBJECT* o, float lift, float at[3]) {
    at[0] = o->Position[0] + static_cast<float>(Random() % 20 - 10);
    at[1] = o->Position[1] + static_cast<float>(Random() % 20 - 10);
    at[2] = o->Position[2] + lift;
}

// Swings the arm around its owner. The position is rebuilt from the owner on each tick and pushed
// out along the arm's angle, so it keeps its radius while the owner walks. Smoke, ground light,
// sparks and a flare are then placed at the new position.
bool UpdateWhirlArm(OBJECT* o, int, const EffectTickLights& l) {
    static const float kAlpha[5] = {0.0f, 0.6f, 0.5f, 0.4f, 0.3f};
    // The range check keeps skins outside the table, such as 0, from indexing it; they keep the
    // alpha they had.
    if (o->Skin >= 1 && o->Skin <= 4) o->Alpha = kAlpha[o->Skin];
    if (o->Owner) {
        const float arm[3] = {0.0f, HoldsLongWeapon(o->Owner) ? -180.0f : -150.0f, 0.0f};
        VectorCopy(o->Owner->Position, o->Position);
        AddTurned(o->Angle, arm, o->Position);
    }
    // Turned after the arm is placed, so the new angle moves it on the next tick. At 18 degrees a
    // tick, a life of 25 makes 450 degrees, or one and a quarter turns.
    o->Angle[2] -= 18.0f;
    SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 3, 1.0f);
    const float grey = 0.3f * l.Flicker;
    LightTerrainAt(o, grey, grey, grey, 3);
    const bool water = InKorvathWorld();
    float at[3], angle[3];
    // In this world group a single spray particle, 120 up, replaces the four spark ribbons.
    if (water) {
        const float dim[3] = {0.5f, 0.5f, 0.5f};
        NearPoint(o, 120.0f, at);
        SparkAngle(o, angle);
        SpawnParticle(kWaterfall5, at, angle, dim, 3, 1.0f);
    } else {
        for (int i = 0; i < 4; ++i) {
            NearPoint(o, 0.0f, at);
            SparkAngle(o, angle);
            SpawnRibbon(RIBBON_SPARK01, at, at, angle, 0, nullptr, 10.0f, -1, 0, 0, -1, nullptr, -1);
            // Each of the four ribbons draws its own point and angle, but only the first adds a
            // spark particle.
            if (i == 0) SpawnParticle(PARTICLE_SPARK02, at, angle, kWhite, 0, 1.0f);
        }
    }
    const float warm[3] = {1.0f, 0.8f, 0.6f};
    const float flare[3] = {o->Position[0], o->Position[1], o->Position[2] + (water ? 60.0f : 20.0f)};
    CreateBillboardSprite(TEXTURE_FLARE01, flare, 2.0f, warm, o, 0.0f, 0);
    // A ripple on every fourth life value. Dividing by 100 turns a position into a grid cell, so x
    // 1250 falls in cell 12.
    if (water && EffectLifeTime(o) % 4 == 0)
        AddWaterRipple(static_cast<int>(o->Position[0] / 100.0f), static_cast<int>(o->Position[1] / 100.0f), 2, -150);
    return true;
}

void CreateMeteor(OBJECT* o) {
    EffectLifeTime(o) = 30;
    o->BlendMesh = 0;
    o->Scale = static_cast<float>(Random() % 8 + 10) * 0.1f;
    o->Position[0] += static_cast<float>(Random() % 100 + 200);
    o->Position[1] += static_cast<float>(Random() % 100 - 50);
    o->Position[2] += static_cast<float>(Random() % 500 + 300);
    SetVector(EffectVelocity(o), 0.0f, 0.0f, static_cast<float>(-(Random() % 50 + 50)));
    SetVector(o->Angle, 0.0f, 20.0f, 0.0f);
    // Filled before the ribbon is attached and refreshed by UpdateMeteor on each tick, so it holds
    // the meteor's place from the start.
    VectorCopy(o->Position, EffectSecondSpare(o));
    SpawnRidingRibbon(RIBBON_LASER_JOINT, o, 5, 100.0f, -1);
    // Stored at creation, so the attack asked for on landing belongs to the cast that made the
    // meteor.
    EffectMagicSerial(o) = HeroAttackSerial();
}

// Watches for the ground and lights the terrain until then. Stones, burst and attack come before
// RemoveEffect, while position, angle and light still belong to this meteor.
bool UpdateMeteor(OBJECT* o, int, const EffectTickLights& l) {
    if (Landed(o)) {
        o->Position[2] = GroundUnder(o);
        SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
        for (int i = 0; i < 6; ++i) SpawnCompanion(RandomStone(), o->Position, o->Angle, o->Light, 0);
        const float burst[3] = {o->Position[0], o->Position[1], o->Position[2] + 80.0f};
        SpawnParticle(PARTICLE_RING, burst, o->Angle, kWhite, 0, 1.0f);
        SpawnParticle(PARTICLE_EXPLOTION01, burst, o->Angle, kWhite, 0, 1.0f);
        // Meteors of other owners show the same burst but ask for no attack.
        if (OwnedByHero(o)) RequestEffectAreaAttack(o, 150.0f);
        RemoveEffect(o);
    }
    VectorCopy(o->Position, EffectSecondSpare(o));
    LightTerrainAt(o, 0.2f * l.Flicker, 0.4f * l.Flicker, l.Flicker, 2);
    // The landing branch does not return by itself, so the result is read from Live.
    return o->Live != 0;
}

// The rings whose size the creator passes as the target key: a key of 100 is scale 1.
void SizeFromTargetKey(OBJECT* o) {
    // Saved first, because the key is overwritten below. A key of 250 gives a scale of 2.5, and
    // the raw 250 is kept as the second speed. The key becomes -1 so that a size is not left
    // behind as a target.
    const int size = EffectTargetKey(o);
    EffectSkill(o) = 0;
    SetEffectTargetKey(o, -1);
    o->Scale = static_cast<float>(size) / 100.0f;
    o->BlendMeshLight = 0.1f;
    EffectSecondSpeed(o) = static_cast<float>(size);
}

// Sets values common to all skins, then lets each skin override them. Only skins up to 1 can go on
// to the attack at the end.
void CreateInferno(OBJECT* o) {
    o->BlendMesh = -2;
    o->Scale = 0.9f;
    EffectSpeed(o) = 0.5f;
    const float grey[3] = {0.8f, 0.8f, 0.8f};
    switch (o->Skin) {
    case 0:
        VectorCopy(grey, o->Light);
        EffectLifeTime(o) = 15;
        break;
    case 1:
        SetVector(o->Light, 1.0f, 0.5f, 0.2f);
        EffectLifeTime(o) = 35;
        break;
    case 2:
    case 6:
    case 8:
    case 10:
        // Must be read before SizeFromTargetKey, which sets the skill to 0.
        o->HiddenMesh = EffectSkill(o);
        SizeFromTargetKey(o);
        EffectLifeTime(o) = o->Skin == 6 ? 5 : 12;
        if (o->Skin == 6) EffectSpeed(o) = 0.1f;
        // Raises the 0.5 set above to 2.0.
        if (o->Skin == 8) EffectSpeed(o) *= 4.0f;
        break;
    case 3:
        VectorCopy(grey, o->Light);
        EffectLifeTime(o) = 4, o->HiddenMesh = 1, o->Scale = 0.02f;
        EffectSpeed(o) = 1.0f;
        SetVector(o->Angle, 90.0f, 0.0f, 0.0f);
        break;
    case 4:
        VectorCopy(grey, o->Light);
        EffectLifeTime(o) = 35, o->HiddenMesh = 1, o->Scale = 0.1f;
        // Starts at zero because InfernoShape adds to it on each tick and uses it as a height.
        EffectGravity(o) = 0.0f;
        break;
    case 5:
        VectorCopy(grey, o->Light);
        EffectLifeTime(o) = 15;
        break;
    case 9:
        EffectLifeTime(o) = 13;
        SetVector(o->Light, 0.1f, 1.0f, 0.2f);
        o->Scale = 0.45f, o->BlendMeshLight = 0.1f;
        EffectGravity(o) = 2.0f;
        break;
    default: break;
    }
    // The attack is asked for once, at creation, and only for the hero's own inferno. Other skins
    // are visual and stop here.
    if (o->Skin > 1 || !OwnedByHero(o)) return;
    EffectMagicSerial(o) = HeroAttackSerial();
    RequestEffectAreaAttack(o, 400.0f);
}

// The steps of the inferno's variants before their glow.
void InfernoShape(OBJECT* o, const EffectTickLights& l) {
    const float f = l.Flicker;
    switch (o->Skin) {
    case 2: o->Scale += 0.04f; return;
    case 8:
        o->Scale += 0.04f;
        // Over lives 9 to 1 the light loses a fifth a tick, ending at about 13 percent of its
        // value.
        if (EffectLifeTime(o) < 10)
            for (float& c : o->Light) c *= 0.8f;
        return;
    case 3:
        if (!o->Owner) return;
        VectorCopy(o->Owner->Position, o->Position);
        // Only x is taken from the owner's owner, shifted by 150; y and z stay those of the direct
        // owner.
        if (o->Owner->Owner) o->Position[0] = o->Owner->Owner->Position[0] + 150.0f;
        return;
    case 4:
        FollowOwner(o);
        o->Scale += 0.003f;
        // With an owner, FollowOwner resets the position on each tick, so the sum kept here is the
        // height above the owner. It grows by 2.472 on the first tick (0.103 x 0.8 x 30) and 2.544
        // on the second, reaching about 129 after 35.
        EffectGravity(o) += o->Scale * 0.8f * 30.0f;
        o->Position[2] += EffectGravity(o);
        return;
    case 5:
        o->Position[2] += 2.0f;
        o->Angle[2] += 20.0f;
        o->BlendMeshLight = EffectLife(o) / 20.0f;
        LightTerrainAt(o, 0.1f * f, 0.3f * f, 0.8f * f, 5);
        return;
    case 6:
        o->Scale += 0.01f;
        // The glow falls evenly from 0.1 at a life of 5 to 0.02 at 1.
        o->BlendMeshLight = EffectLife(o) / 5.0f * 0.1f;
        LightTerrainAt(o, 0.8f * f, 0.3f * f, 0.1f * f, 2);
        return;
    default: return;
    }
}

bool UpdateInferno(OBJECT* o, int, const EffectTickLights& l) {
    InfernoShape(o, l);
    const int sub = o->Skin;
    if (sub >= 0 && sub <= 3) {
        o->BlendMeshLight = EffectLife(o) / 20.0f;
        // A negative light level: a flicker of 0.8 gives -0.4 on all three channels. Skin 2 leaves
        // the terrain alone.
        const float dark = -0.5f * l.Flicker;
        if (sub != 2) LightTerrainAt(o, dark, dark, dark, 5);
    } else if (sub == 8) {
        o->BlendMeshLight = EffectLife(o) / 20.0f;
    } else if (sub == 9) {
        o->BlendMeshLight = EffectLife(o) / 80.0f;
        // The rise is a steady 2 a tick, since nothing changes the gravity of skin 9.
        o->Position[2] += EffectGravity(o);
        // Red and blue shrink while green stays, so the colour drifts towards pure green as it
        // fades.
        o->Light[0] /= 1.04f, o->Light[2] /= 1.04f;
        o->Alpha -= 0.01f;
    } else if (sub == 10) {
        o->Scale += 0.04f;
        // Writes to the model and not to the effect, so with several of these alive the last one
        // stepped sets the light.
        if (BmdModel* model = GetModel(MODEL_INFERNO)) VectorCopy(o->Light, model->Light);
    }
    return true;
}

// The size comes in through the target key, as for some inferno skins. SizeFromTargetKey also sets
// a glow of 0.1, which the first step replaces with life / 20, or 0.6 at a life of 12.
void CreateWaveForce(OBJECT* o) {
    o->BlendMesh = -2;
    EffectSpeed(o) = 0.5f;
    EffectLifeTime(o) = 12;
    SizeFromTargetKey(o);
}

bool UpdateWaveForce(OBJECT* o, int, const EffectTickLights& l) {
    o->BlendMeshLight = EffectLife(o) / 20.0f;
    const float dark = -0.5f * l.Flicker;
    LightTerrainAt(o, dark, dark, dark, 5);
    return true;
}

// The ribbon starts and ends at the shard, with a width of 60 to 69.
void IceTrail(OBJECT* o) {
    SpawnRibbonTurningCreator(RIBBON_THUNDER_BOLT, o->Position, o->Position, o->Angle, 4, o,
                              static_cast<float>(Random() % 10 + 60), -1, 0, 0, -1, nullptr, -1);
}

// Skins 0 and 2 are falling shards that share one random start; skin 1 is the impact that
// ShardImpact spawns, which stays in place and needs only a life.
void CreateBlizzard(OBJECT* o) {
    o->BlendMesh = -2;
    if (o->Skin == 1) {
        EffectLifeTime(o) = 20;
        EffectSpeed(o) = 0.0f;
        return;
    }
    if (o->Skin != 0 && o->Skin != 2) return;
    EffectLifeTime(o) = Random() % 15 + 15;
    // The first fall speed, from -30 to -59 a tick.
    EffectGravity(o) = -20.0f - static_cast<float>(Random() % 30 + 10);
    EffectSpeed(o) = static_cast<float>(Random() % 360);
    SetVector(o->Light, 0.0f, 0.0f, 0.0f);
    o->Scale = 0.5f;
    // The added 100 makes up for the drift in FallAlongColumn: at 10 a tick, a shard is back over
    // its aimed place after ten ticks.
    o->Position[0] += static_cast<float>(Random() % 300 - 150) + 100.0f;
    o->Position[1] += static_cast<float>(Random() % 300 - 150);
    o->Position[2] += 600.0f;
    // Stored after the shifts, because the tremble is measured from this column.
    VectorCopy(o->Position, EffectStartPosition(o));
    if (o->Skin != 2) return;
    IceTrail(o);
    if (Random() % 2 == 0) IceTrail(o);
}

// The shard trembles about its column, falls faster and drifts.
void FallAlongColumn(OBJECT* o, float tremble) {
    float* column = EffectStartPosition(o);
    // Set from the column and not added to the last position, so the tremble stays within its
    // limit and does not wander off.
    o->Position[0] = column[0] + std::sin(static_cast<float>(Random() % 1000) * 0.01f) * tremble;
    o->Position[1] = column[1] + std::sin(static_cast<float>(Random() % 1000) * 0.01f) * tremble;
    o->Position[2] += EffectGravity(o);
    EffectGravity(o) -= static_cast<float>(Random() % 5);
    column[0] -= 10.0f;
}

void BrightenWithSprites(OBJECT* o) {
    // Red is raised and copied to the other two, so the light stays grey: 0.1 on the first tick,
    // 1.0 on the tenth.
    o->Light[0] += 0.1f;
    o->Light[1] = o->Light[2] = o->Light[0];
    const float scale = static_cast<float>(Random() % 4 + 4) * 0.2f;
    const float turn = RandomHeading();
    CreateBillboardSprite(TEXTURE_SHINY02, o->Position, scale, o->Light, o, turn, 0);
    CreateBillboardSprite(TEXTURE_FLARE01, o->Position, 1.0f, o->Light, o, RandomHeading(), 0);
}

void ShardImpact(OBJECT* o) {
    const float at[3] = {o->Position[0], o->Position[1], o->Position[2] + 50.0f};
    const float cold[3] = {0.24f, 0.28f, 0.8f};
    SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, cold, 11, static_cast<float>(Random() % 32 + 80) * 0.025f);
    if (Random() % 5 == 0) SpawnCompanion(EFFECT_ICE02, at, o->Angle, o->Light, 0);
    // The target key goes along because the impact compares it with 1 before it plays the sound.
    SpawnCompanion(kBlizzard, at, o->Angle, o->Light, 1, nullptr, EffectTargetKey(o));
    RemoveEffect(o);
}

// Skin 0 falls until it lands and then turns into its impact, returning false as it has been
// removed. Skin 2 has no landing and ends by its life alone.
bool UpdateBlizzard(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 0:
        FallAlongColumn(o, 10.0f);
        SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, kWhite, 0, 1.5f);
        if (Random() % 2 == 0) SpawnParticle(PARTICLE_FIRE03, o->Position, o->Angle, kWhite, 7, o->Scale);
        else SpawnParticle(PARTICLE_THUNDER01, o->Position, o->Angle, kWhite, 1, 0.5f);
        BrightenWithSprites(o);
        if (!Landed(o)) return true;
        ShardImpact(o);
        return false;
    case 2:
        FallAlongColumn(o, 50.0f);
        // At or below the ground the shard keeps falling but draws nothing more.
        if (!(GroundUnder(o) < o->Position[2])) return true;
        if (Random() % 2 == 0) SpawnParticle(PARTICLE_FIRE03, o->Position, o->Angle, kWhite, 7, o->Scale);
        BrightenWithSprites(o);
        return true;
    case 1:
        // The glow loses about 9 percent a tick and is near 39 percent after ten.
        o->BlendMeshLight /= 1.1f;
        // Only the first shard of a cast sounds.
        if (EffectLifeTime(o) == 18 && EffectTargetKey(o) == 1) PlaySoundEffect(kSuddenIceSound, nullptr, 0);
        return true;
    default: return true;
    }
}

void CreateShell(OBJECT* o) {
    EffectLifeTime(o) = 20;
    o->BlendMesh = 0;
    o->BlendMeshLight = 1.0f;
}

bool UpdateShell(OBJECT* o, int, const EffectTickLights&) {
    FollowOwner(o);
    // Full glow until a life of 10, then down by a tenth a tick to 0.1 at 1, so there is no jump
    // when the fade begins.
    if (EffectLifeTime(o) < 10) o->BlendMeshLight = EffectLife(o) * 0.1f;
    return true;
}

}  // namespace

// The arm and blizzard types are also spawned by steps above, so they are registered under the
// same constants that those steps use.
void RegisterSpellEffects() {
    RegisterEffectTypeBody(EFFECT_SPELL_CIRCLE, CreateCircle, UpdateCircle);
    RegisterEffectTypeBody(290, CreateWhirlDriver, UpdateWhirlDriver);
    RegisterEffectTypeBody(kWhirlArm, CreateWhirlArm, UpdateWhirlArm);
    RegisterEffectTypeBody(292, CreateMeteor, UpdateMeteor);
    RegisterEffectTypeBody(EFFECT_INFERNO, CreateInferno, UpdateInferno);
    RegisterEffectTypeBody(314, CreateWaveForce, UpdateWaveForce);
    RegisterEffectTypeBody(kBlizzard, CreateBlizzard, UpdateBlizzard);
    RegisterEffectTypeBody(EFFECT_SHELL, CreateShell, UpdateShell);
}
