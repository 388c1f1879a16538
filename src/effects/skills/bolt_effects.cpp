// Crossbow bolts, arrows with flare trails, the piercing whirl that rides on them and the tusk bolt.
#include "effects/skills/bolt_effects.h"

#include "assets/effect_textures.h"
#include "assets/sound_effects.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "data/world_number.h"
#include "effects/skills/area_attack.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Sets up and steps projectiles and the whirl that can travel with them. A set-up writes life,
// velocity and ribbons into the effect's own fields; the step then rolls, lights or hit-tests it
// on later ticks, without adding the velocity to the position itself. The sub-type in Skin decides
// the extras, such as whether a projectile gets a whirl. A whirl is an effect of its own with the
// projectile as Owner: it copies the owner's place and angle and ends with it. The tusk bolt has a
// second phase near the ground, marked in HiddenMesh.
constexpr int kAquaFlashSound = 122;
// The tusk bolt's marker, in its hidden mesh, once it is down.
constexpr int kLanded = 99;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// The values are in the effect's own axes, since PointAhead turns them by the angle before adding
// them. Flight ahead is therefore a negative y.
void SetVelocity(OBJECT* o, float x, float y, float z) {
    float* v = EffectVelocity(o);
    v[0] = x, v[1] = y, v[2] = z;
}

void LightAt(const float at[3], float r, float g, float b, int radius) {
    const float rgb[3] = {r, g, b};
    AddTerrainLight(at[0], at[1], rgb, radius, g_TerrainFrameLight);
}

// A whirl riding on the carrier, at its position.
void SpawnWhirl(OBJECT* carrier, int subType) {
    SpawnCompanion(EFFECT_WHIRL, carrier->Position, carrier->Angle, carrier->Light, subType, carrier);
}

// Marks the carrier as a hitting projectile.
void ArmHit(OBJECT* o) {
    EffectHitPause(o) = 0;
    EffectHitFlag(o) = 1;
}

// Position + the velocity turned by the angle: where the bolt is after this tick's move.
void PointAhead(OBJECT* o, float out[3]) {
    VectorCopy(o->Position, out);
    AddTurned(o->Angle, EffectVelocity(o), out);
}

// Shared by types 294, 321 and 324, which are told apart by Type inside.
void CreateBolt(OBJECT* o) {
    // Type 324 knows just sub-types 0 and 2. Others keep the creator's defaults and get no ribbon,
    // and UpdateBurstBolt skips them by the same test, so the two tests must change together.
    if (o->Type == 324 && o->Skin != 0 && o->Skin != 2) return;
    EffectLifeTime(o) = 30;
    o->BlendMesh = -2;
    o->Scale = 1.0f;
    // The lift comes before the position is copied and the ribbon is spawned, so both start at the
    // raised height.
    o->Position[2] += 130.0f;
    SetVelocity(o, 0.0f, -70.0f, 0.0f);
    VectorCopy(o->Position, EffectSecondSpare(o));
    SpawnRibbon(RIBBON_LASER_JOINT, o->Position, o->Position, o->Angle, 5, o, 100.0f);
    if (o->Type == 324) EffectGravity(o) = -10.0f;
    // Type 324 carries a whirl for sub-type 2, the other two types for any sub-type but 0. So a
    // 294 with Skin 1 gets one, while a 324 with Skin 0 flies without.
    if (o->Type == 324 ? o->Skin == 2 : o->Skin != 0) {
        SpawnWhirl(o, 0);
        ArmHit(o);
    }
    EffectMagicSerial(o) = HeroAttackSerial();
}

// Stores the bolt's present position in the second spare, where the other two bolt steps store the
// point one move ahead.
bool UpdateSpinningBolt(OBJECT* o, int, const EffectTickLights& l) {
    const float b = l.Flicker;
    o->Angle[1] += 30.0f;
    VectorCopy(o->Position, EffectSecondSpare(o));
    LightTerrainAt(o, 0.2f * b, 0.4f * b, b, 2);
    ProcessEffectHit(o);
    return true;
}

bool UpdateCrossBolt(OBJECT* o, int, const EffectTickLights& l) {
    const float b = l.Flicker;
    const int life = EffectLifeTime(o);
    // Dim at the start of the flight: life 30 gives 0, 28 gives 0.05 and 26 gives 0.1. From 25
    // down the mesh is at full light.
    o->BlendMeshLight = life < 26 ? 1.0f : static_cast<float>(30 - life) / 40.0f;
    o->Angle[1] += static_cast<float>(30 + Random() % 60);
    PointAhead(o, EffectSecondSpare(o));
    LightTerrainAt(o, b, 0.4f * b, 0.2f * b, 2);
    ProcessEffectHit(o);
    return true;
}

bool UpdateBurstBolt(OBJECT* o, int, const EffectTickLights& l) {
    if (o->Skin != 0 && o->Skin != 2) return true;
    const float b = l.Flicker;
    o->Angle[1] += 30.0f;
    for (int i = 0; i < 3; ++i) SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, kWhite, 13, 1.0f);
    // Tied to the single life value 1, so the explosion comes at the end of the bolt's time. A
    // bolt that is gone sooner sets off none from here.
    if (EffectLifeTime(o) == 1) SpawnExplosion(o->Position, true, 0);
    PointAhead(o, EffectSecondSpare(o));
    LightTerrainAt(o, b, 0.4f * b, 0.2f * b, 2);
    ProcessEffectHit(o);
    return true;
}

void CreateFlareArrow(OBJECT* o) {
    EffectLifeTime(o) = 30;
    o->BlendMesh = -2;
    o->Scale = 1.0f;
    o->Position[2] += 130.0f;
    SetVelocity(o, 0.0f, -60.0f, 0.0f);
    float* start = EffectStartPosition(o);
    VectorCopy(o->Position, start);
    const float offset[3] = {-10.0f, -100.0f, 15.0f};
    // AddTurned adds to what start already holds, so the lifted position has to be copied in
    // first. The offset puts the flares 100 units ahead, as flight runs along negative y.
    AddTurned(o->Angle, offset, start);
    // Only the turn about the vertical axis is kept, so the ribbons start level whatever the
    // arrow's pitch and roll.
    const float heading[3] = {0.0f, 0.0f, o->Angle[2]};
    const bool monster = o->Skin == 1;
    const int count = monster ? 3 : 4;
    // The second flare carries the arrow's head and its hit test.
    for (int i = 0; i < count; ++i)
        SpawnRibbon(RIBBON_FLARE, start, start, heading, monster ? 25 : 11, o, 50.0f, -1, i == 1 ? 1 : 0);
    EffectMagicSerial(o) = HeroAttackSerial();
}

bool UpdateFlareArrow(OBJECT* o, int, const EffectTickLights& l) {
    const float b = l.Flicker;
    const int life = EffectLifeTime(o);
    // Sub-type 1 runs the hit test on the arrow itself in this step. The other sub-types leave
    // this branch out and just roll, light the flare start and, unless they are 0, take a whirl.
    if (o->Skin == 1) {
        o->Angle[1] += 60.0f;
        if (life == 13) SpawnWhirl(o, 3);
        ProcessEffectHit(o);
        LightTerrainAt(o, 0.9f * b, 0.4f * b, 0.6f * b, 2);
        return true;
    }
    o->Angle[1] += 30.0f;
    LightAt(EffectStartPosition(o), 0.2f * b, 0.4f * b, b, 2);
    if (o->Skin != 0) {
        if (life == 13) SpawnWhirl(o, 0);
        // 30 is the life the set-up gives, so the arrow is armed by a step that sees its life
        // still whole.
        if (life == 30) ArmHit(o);
    }
    return true;
}

// The whirl's look hangs on Skin: it sets the ribbon width, the life and whether mesh 0 is hidden.
// The life of 100 is an upper limit, as UpdateWhirl ends the whirl with its carrier.
void CreateWhirl(OBJECT* o) {
    EffectLifeTime(o) = 100;
    o->BlendMesh = 0;
    o->BlendMeshLight = 1.0f;
    EffectGravity(o) = 0.0f;
    float width = 12.0f;
    switch (o->Skin) {
    case 0:
        if (o->Owner) VectorCopy(o->Owner->Position, EffectStartPosition(o));
        break;
    case 1:
        o->HiddenMesh = 0;
        width = 24.0f;
        break;
    case 2:
        o->HiddenMesh = 0;
        EffectLifeTime(o) = 10;
        break;
    case 3:
        width = 10.0f;
        o->Light[0] = 0.9f, o->Light[1] = 0.4f, o->Light[2] = 0.6f;
        if (o->Owner) VectorCopy(o->Owner->Position, EffectStartPosition(o));
        break;
    default: width = o->Scale; break;  // the scale argument, as the creator kept it
    }
    for (int sub = 0; sub < 4; ++sub)
        SpawnRibbon(RIBBON_FLARE02, o->Position, o->Position, o->Angle, sub, o, width, 30,
                    static_cast<uint16_t>(o->Skin), 0, -1);
    PlaySoundEffect(kAquaFlashSound);
    // Must stay after the ribbons, because the default case reads Scale as their width.
    o->Scale = 1.0f;
}

bool UpdateWhirl(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* carrier = o->Owner;
    // A whirl can't go on without its carrier, whose fields are read below. The life is put below
    // zero and true returned, rather than removing the effect here.
    if (!carrier || !carrier->Live) {
        EffectLifeTime(o) = -1;
        return true;
    }
    // Gravity serves as a spin counter here: from the 0 of the set-up it goes 90, 180, 270 and on.
    EffectGravity(o) += 90.0f;
    VectorCopy(carrier->Angle, o->Angle);
    VectorCopy(carrier->Angle, EffectSecondAngle(o));
    // Saves the place of the last tick before the next line overwrites it with the carrier's.
    VectorCopy(o->Position, EffectStartPosition(o));
    VectorCopy(carrier->Position, o->Position);
    if (o->Skin == 1) {
        SpawnRibbon(RIBBON_THUNDER_JOINT, o->Position, o->Position, o->Angle, 3, nullptr, 20.0f, 7, 0, 0, -1);
        // Gives a size from 1.6 (8 * 0.2) to 3.0 (15 * 0.2).
        const float scale = static_cast<float>(8 + Random() % 8) * 0.2f;
        CreateBillboardSprite(TEXTURE_SHINY02, o->Position, scale, kWhite, o, static_cast<float>(Random() % 360), 0);
    }
    // Ripples are made just for projectiles owned by the player's hero. Dividing by 100 turns
    // world units into grid cells: x 1250 becomes 12.
    if (CMapManager::IsWorld25Group(g_MapManager.WorldActive) && g_pHero && carrier->Owner == &g_pHero->Object)
        AddWaterRipple(static_cast<int>(o->Position[0] / 100.0f), static_cast<int>(o->Position[1] / 100.0f), 2, -200);
    // Has to follow the copy of the carrier's angle above, which would otherwise wipe out the
    // spin.
    EffectSecondAngle(o)[1] = EffectGravity(o);
    return true;
}

void CreateMonsterMissile(OBJECT* o) {
    EffectSpeed(o) = 1.0f;
    EffectLifeTime(o) = 30;
    const float offset[3] = {-10.0f, -60.0f, 135.0f};
    AddTurned(o->Angle, offset, o->Position);
    o->Scale = 0.8f;
    EffectVelocity(o)[1] = -70.0f;
    // The missile's own sub-type picks the whirl's: 1 gives ribbons 24 wide, 3 gives 10. The whirl
    // is spawned after the missile has been moved to its offset, so it starts there.
    SpawnWhirl(o, o->Skin);
}

bool UpdateMonsterMissile(OBJECT* o, int, const EffectTickLights& l) {
    const float b = l.Flicker;
    if (Random() % 2 == 0) SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, kWhite, 0, 1.0f);
    for (int i = 0; i < 2; ++i) SpawnParticle(PARTICLE_FIRE01, o->Position, o->Angle, kWhite, 5, 1.0f);
    LightTerrainAt(o, 0.6f * b, 0.8f * b, 0.8f * b, 2);
    return true;
}

void CreateTuskBolt(OBJECT* o) {
    EffectLifeTime(o) = 100;
    o->Scale = 1.0f;
    o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
    VectorCopy(o->Position, EffectStartPosition(o));
    const float headings[3] = {90.0f, -90.0f, 0.0f};
    // Keeps the headings index in range. Another sub-type stays with the angle and velocity its
    // creator gave it.
    if (o->Skin < 0 || o->Skin > 2) return;
    // Replaces the creator's angle outright, so the three headings are fixed in the world.
    o->Angle[0] = 40.0f, o->Angle[1] = 0.0f, o->Angle[2] = headings[o->Skin];
    SetVelocity(o, 0.0f, -80.0f, 0.0f);
}

bool UpdateTuskBolt(OBJECT* o, int, const EffectTickLights&) {
    // Down means less than 80 units above the terrain: over ground at 200, a bolt at 279 is down
    // and one at 280 is not.
    const bool down = GetTerrainHeight(o->Position[0], o->Position[1]) + 80.0f > o->Position[2];
    if (down) {
        // From an alpha of 1.0, 48 divisions by 1.05 bring it below 0.1. As the test comes before
        // the division, the 49th tick on the ground ends the bolt, unless its life has run out by
        // then.
        if (o->Alpha <= 0.1f) EffectLifeTime(o) = 0;
        o->Alpha /= 1.05f;
        SetVelocity(o, 0.0f, 0.0f, -30.0f);
        const float ember[3] = {1.0f, 0.6f, 0.2f};
        SpawnParticle(PARTICLE_FI02, o->Position, o->Angle, ember, 0, 1.0f);
        // First tick on the ground. The start position now changes from launch point to landing
        // point, and it must be saved before the random shift below.
        if (o->HiddenMesh != kLanded) {
            SpawnRingOfBursts(o->Position, 1);
            VectorCopy(o->Position, EffectStartPosition(o));
            SpawnCompanion(EFFECT_CRATER, o->Position, o->Angle, o->Light, 0);
        }
        SetCameraShake(static_cast<float>(Random() % 8 - 8) * 0.05f);
        o->HiddenMesh = kLanded;
        // A shift of -50 to 49 on each axis and a bigger scale, meant for the particles below:
        // they scatter round the landing point, the fire at size 1.8 and the smoke at 2.2.
        for (int c = 0; c < 3; ++c) o->Position[c] += static_cast<float>(Random() % 100 - 50);
        o->Scale = 2.2f;
    }
    if (o->Visible) {
        o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
        SpawnParticle(PARTICLE_FIRE02, o->Position, o->Angle, o->Light, 8, o->Scale - 0.4f, o);
        SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 38, o->Scale, o);
        o->Light[0] = 1.0f, o->Light[1] = 0.4f, o->Light[2] = 0.0f;
        SpawnParticle(PARTICLE_FIRE02, o->Position, o->Angle, o->Light, 9, o->Scale - 0.4f, o);
    }
    // Takes back the shift and the scale, so the bolt doesn't wander from tick to tick and the
    // light falls on the landing point.
    if (down) {
        o->Scale = 1.0f;
        VectorCopy(EffectStartPosition(o), o->Position);
    }
    LightTerrainAt(o, 1.0f, 0.0f, 0.0f, 4);
    return true;
}

}  // namespace

// A further type registered with CreateBolt would follow the rules of 294 and 321, since the
// set-up singles out 324 alone.
void RegisterBoltEffects() {
    RegisterEffectTypeBody(294, CreateBolt, UpdateSpinningBolt);
    RegisterEffectTypeBody(321, CreateBolt, UpdateCrossBolt);
    RegisterEffectTypeBody(324, CreateBolt, UpdateBurstBolt);
    RegisterEffectTypeBody(EFFECT_FLARE_ARROW, CreateFlareArrow, UpdateFlareArrow);
    RegisterEffectTypeBody(EFFECT_WHIRL, CreateWhirl, UpdateWhirl);
    RegisterEffectTypeBody(313, CreateMonsterMissile, UpdateMonsterMissile);
    RegisterEffectTypeBody(EFFECT_TUSK_BOLT, CreateTuskBolt, UpdateTuskBolt);
}
