// Arrows, bolts and thrown darts: the shots of bows and crossbows and the projectiles built like them.
#include "data/effect_type_numbers.h"
#include "effects/skills/arrow_effects.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "effects/skills/area_attack.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_types.h"
#include "effects/effect_update.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_queries.h"

namespace {

// Sets up and runs the shots of bows, crossbows and thrown darts. RegisterArrowEffects pairs each
// type number with a create function and an update function. Creation fills in common defaults,
// then values by type, then values by Skin, and each later step may overwrite an earlier one. The
// update functions add light, sprites and particles for the tick, and those whose shots can strike
// hand them to ProcessEffectHit. What lasts between ticks is kept in the effect record itself.
constexpr int kLightning2 = 32066;
constexpr int kFlower1 = 32126;
constexpr int kSwordEff = 32261;

void SetVelocity(OBJECT* o, float x, float y, float z) {
    float* v = EffectVelocity(o);
    v[0] = x, v[1] = y, v[2] = z;
}

// The shot leaves the bow in front of and above the shooter's feet.
void MoveToBow(OBJECT* o) {
    // The offset is turned by the shot's present angle, so this must run before a creator tilts or
    // rolls the shot.
    const float offset[3] = {-10.0f, -60.0f, 135.0f};
    AddTurned(o->Angle, offset, o->Position);
}

int ArrowBlendMesh(int type) {
    switch (type) {
    case 266:
    case 335: return 1;
    case 272: return -2;
    case 268:
    case 269:
    case 270:
    case 273:
    case 274:
    case 297: return 0;
    default: return -1;
    }
}

void CreateDart(OBJECT* o) {
    // Replaces the life of 30 that CreateArrow has just set.
    EffectLifeTime(o) = 19;
    if (o->Type != EFFECT_FIRE_DART1) return;
    // The ribbon is attached while the dart lies 3 above the ground. Only then is the dart lifted
    // by 20 and moved ahead for the particle; UpdateFireDart brings it back down to 3.
    o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]) + 3.0f;
    if (o->Skin == 0) SpawnRidingRibbon(RIBBON_MOTION_BLUR, o, 7, 150.0f);
    if (o->Skin == 1) SpawnRidingRibbon(RIBBON_MOTION_BLUR, o, 20, 400.0f);
    o->Position[2] += 20.0f;
    EulerToMatrix(o->Angle, EffectAngleMatrix(o));
    // Forward is negative Y in the shot's own frame, as in the velocities set throughout these
    // creators.
    const float ahead[3] = {0.0f, -20.0f, 0.0f};
    vec3_t step;
    RotateVector(ahead, EffectAngleMatrix(o), step);
    for (int c = 0; c < 3; ++c) o->Position[c] += step[c];
    const float green[3] = {0.0f, 1.0f, 0.0f};
    SpawnParticle(kSwordEff, o->Position, o->Angle, green, 1, 1.0f);
}

void CreateSiegeVolleyArrow(OBJECT* o) {
    EffectLifeTime(o) = 40;
    o->Scale = 1.5f;
    // Gives 3.33 to 9.93, which UpdateWoodArrow adds to the pitch of a Skin 3 arrow each tick.
    EffectGravity(o) = static_cast<float>(Random() % 100 + 50) / 15.0f;
    if (g_pHero) VectorCopy(g_pHero->Object.Position, EffectStartPosition(o));
    // Skin 4 flies nearly flat at a speed of 55 to 69. Skin 3 starts steeply, pitched 45 to 64
    // degrees, at 50 to 79, and is tipped over in flight. Only the Y velocity is replaced; X and Z
    // keep the zeros from CreateArrow.
    if (o->Skin == 4) {
        EffectVelocity(o)[1] = -static_cast<float>(Random() % 15 + 55);
        o->Angle[0] = -10.0f;
    } else {
        EffectVelocity(o)[1] = -static_cast<float>(Random() % 30 + 50);
        o->Angle[0] = -static_cast<float>(Random() % 20 + 45);
    }
}

}  // namespace

// The order matters: MoveToBow needs the untouched angle, and the blocks after the switch
// overwrite the scale, velocity and life chosen in it. Types without a case of their own take the
// default of scale 0.8 and speed 70.
void CreateArrow(OBJECT* o) {
    o->BlendMesh = ArrowBlendMesh(o->Type);
    EffectSpeed(o) = 1.0f;
    EffectLifeTime(o) = 30;
    MoveToBow(o);
    switch (o->Type) {
    case 274:
        o->Scale = 1.8f;
        SetVelocity(o, 0.0f, -50.0f, 0.0f);
        EffectGravity(o) = -10.0f;
        break;
    case 284:
        o->Scale = 1.0f;
        SetVelocity(o, 0.0f, -42.0f, 4.0f);
        o->Angle[0] -= 18.0f;
        break;
    case 415:
    case 416:
        // Chosen together with the shrink rate in UpdateFireDart: 0.9 less 0.04 a tick is still
        // 0.14 after 19 ticks, while 2.3 less 0.14 a tick falls under the 0.1 cut-off on the 16th.
        o->Scale = o->Type == EFFECT_FIRE_DART1 ? 0.9f : 2.3f;
        SetVelocity(o, 0.0f, -35.0f, 0.0f);
        CreateDart(o);
        break;
    case 296:
        o->Scale = 1.0f;
        SetVelocity(o, 0.0f, -70.0f, 0.0f);
        SpawnRidingRibbon(RIBBON_FLARE02, o, 14, 50.0f);
        break;
    default:
        o->Scale = 0.8f;
        SetVelocity(o, 0.0f, -70.0f, 0.0f);
        break;
    }
    // The hit flag leads ProcessEffectHit into the hero's branch, the one that asks the server. A
    // pause of 0 lets the first contact ask without waiting.
    if (o->Skin == 2) {
        SpawnCompanion(EFFECT_WHIRL, o->Position, o->Angle, o->Light, 0, o);
        EffectHitPause(o) = 0;
        EffectHitFlag(o) = 1;
    }
    if (o->Type == 272 && o->Skin == 1) SpawnRidingRibbon(RIBBON_FLARE02, o, 13, 20.0f);
    // Skins 3 and 4 turn the wood arrow into a volley arrow, with a life of 40 and its own pitch
    // and speed.
    if (o->Type == 266 && (o->Skin == 3 || o->Skin == 4)) {
        CreateSiegeVolleyArrow(o);
    } else if (o->Type == 335) {
        o->BlendMesh = 1;
        o->Angle[1] = RandomHeading();
        SpawnRidingRibbon(RIBBON_FLARE02, o, 12, 40.0f, 80);
    } else if (o->Type == 297) {
        o->BlendMesh = 0;
        o->Scale = 1.0f;
        SetVelocity(o, 0.0f, -70.0f, 0.0f);
        o->Angle[1] = RandomHeading();
        SpawnRidingRibbon(RIBBON_FLARE02, o, 15, 50.0f);
    }
    EffectMagicSerial(o) = HeroAttackSerial();
}

namespace {

// Stands in for CreateArrow for type 273, so a change to the common defaults there must be
// repeated here. The life of 40 is also the fuse, which UpdateBombBolt reads.
void CreateBombBolt(OBJECT* o) {
    EffectSpeed(o) = 1.0f;
    MoveToBow(o);
    o->BlendMesh = 0;
    o->Scale = 1.0f;
    SetVelocity(o, 0.0f, -30.0f, 0.0f);
    EffectGravity(o) = -10.0f;
    EffectLifeTime(o) = 40;
    if (o->Skin == 2) {
        EffectHitPause(o) = 0;
        EffectHitFlag(o) = 1;
    }
    EffectMagicSerial(o) = HeroAttackSerial();
}

void JitteredParticles(OBJECT* o, int count, int type, int hx, int hy, int hz, const float light[3], int sub,
                       float scale) {
    for (int i = 0; i < count; ++i) {
        float p[3];
        JitteredPoint(o, hx, hy, hz, p);
        SpawnParticle(type, p, o->Angle, light, sub, scale);
    }
}

bool UpdateWoodArrow(OBJECT* o, int, const EffectTickLights& l) {
    const float F = l.Flicker;
    const float burn[3] = {0.8f * F, 0.5f * F, 0.2f * F};
    LightTerrainAt(o, burn[0], burn[1], burn[2], 2);
    // Volley arrows are for show: this branch returns before ProcessEffectHit, so they strike
    // nobody.
    if (o->Skin == 3 || o->Skin == 4) {
        // Tips the arrow from climbing to diving. From -45 with a gravity of 5 it reaches the
        // limit of 50 after 19 ticks.
        if (o->Skin == 3) o->Angle[0] += EffectGravity(o);
        if (o->Angle[0] > 50.0f) o->Angle[0] = 50.0f;
        // Over a void tile there is no ground to stick in, so the arrow keeps falling.
        if (!OverVoidTile(o)) {
            const float ground = GetTerrainHeight(o->Position[0], o->Position[1]);
            if (ground > o->Position[2]) {
                // Set 10 above the ground, the arrow no longer passes the test above, and with no
                // velocity it stays where it landed.
                o->Position[2] = ground + 10.0f;
                SetVelocity(o, 0.0f, 0.0f, 0.0f);
            }
        }
        SpawnParticle(PARTICLE_FIRE01, o->Position, o->Angle, burn, 5, 1.0f);
        return true;
    }
    const float green[3] = {0.1f * F, 0.6f * F, 0.3f * F};
    // Skin 5 changes the flame alone; the light on the ground keeps the burning colour.
    SpawnParticle(PARTICLE_FIRE01, o->Position, o->Angle, o->Skin == 5 ? green : burn, 0, 1.0f);
    ProcessEffectHit(o);
    return true;
}

bool UpdatePlainBolt(OBJECT* o, int, const EffectTickLights&) {
    ProcessEffectHit(o);
    return true;
}

bool UpdateNatureArrow(OBJECT* o, int, const EffectTickLights& l) {
    const float F = l.Flicker;
    if (o->Skin == 1) {
        const float leaf[3] = {0.1f, 0.4f, 0.1f};
        SpinningSpritePair(o, kLightning2, 0.3f, 0.7f, leaf);
        LightTerrainAt(o, 0.2f * F, 0.8f * F, 0.2f * F, 2);
        o->Angle[1] += 60.0f;
        // Limits the flares to the start of the flight: of a life of 30, the ticks at 30, 28 and
        // 26.
        if (EffectLifeTime(o) >= 26 && EffectLifeTime(o) % 2 == 0) {
            const float glow[3] = {0.4f, 1.0f, 0.2f};
            JitteredParticles(o, 2, PARTICLE_FLARE, 16, 32, 16, glow, 5, 0.2f);
        }
    } else {
        SpinningSpritePair(o, kLightning2, 0.5f, 1.0f, o->Light);
        for (int i = 0; i < 4; ++i) {
            float p[3];
            JitteredPoint(o, 16, 32, 16, p);
            SpawnParticle(kFlower1 + Random() % 3, p, o->Angle, o->Light, 0, 1.0f);
        }
        o->Angle[1] += 30.0f;
        LightTerrainAt(o, 0.6f * F, 0.8f * F, 0.8f * F, 2);
    }
    ProcessEffectHit(o);
    return true;
}

bool UpdateBombBolt(OBJECT* o, int, const EffectTickLights& l) {
    const float F = l.Flicker;
    const float flare[3] = {1.0f, 0.6f, 0.4f};
    SpinningSpritePair(o, TEXTURE_FLARE01, 1.0f, 2.0f, flare);
    JitteredParticles(o, 4, PARTICLE_DROP01, 8, 8, 8, o->Light, 1, 1.0f);
    BounceEffectOnGround(o);
    // The fuse: a bolt still flying on its last tick bursts whoever owns it, but the area attack
    // is asked for only when it is the hero's and not Skin 99.
    if (EffectLifeTime(o) == 1) {
        SpawnExplosion(o->Position, true, 0);
        if (OwnedByHero(o) && o->Skin != 99) {
            // Starts as the serial stored at creation; RequestAreaAttack overwrites it with a
            // fresh one if it sends, and the packet carries the fresh one.
            uint8_t serial = static_cast<uint8_t>(EffectMagicSerial(o));
            RequestAreaAttack(EffectSkill(o), o->Position, 100.0f, &serial, EffectTargetKey(o), 0);
        }
    }
    LightTerrainAt(o, 0.6f * F, 0.8f * F, 0.8f * F, 2);
    ProcessEffectHit(o);
    return true;
}

bool UpdateWingBolt(OBJECT* o, int, const EffectTickLights& l) {
    const float F = l.Flicker;
    SpinningSpritePair(o, kLightning2, 0.5f, 1.0f, o->Light);
    JitteredParticles(o, 4, PARTICLE_DROP01, 8, 8, 8, o->Light, 1, 1.0f);
    SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 0, 1.0f);
    LightTerrainAt(o, 0.6f * F, 0.8f * F, 0.8f * F, 2);
    ProcessEffectHit(o);
    return true;
}

// Makes no call to ProcessEffectHit, so this arrow lights its way but strikes nobody from here.
bool UpdateTuskArrow(OBJECT* o, int, const EffectTickLights&) {
    o->Light[0] = 1.0f, o->Light[1] = 0.0f, o->Light[2] = 0.0f;
    LightTerrainAt(o, 1.0f, 0.0f, 0.0f, 2);
    return true;
}

bool UpdateSparkArrow(OBJECT* o, int, const EffectTickLights&) {
    o->Angle[1] += 35.0f;
    ProcessEffectHit(o);
    return true;
}

bool UpdateWaveBow(OBJECT* o, int, const EffectTickLights& l) {
    const float F = l.Flicker;
    VectorCopy(o->Position, EffectSecondSpare(o));
    o->Light[0] = 0.0f, o->Light[1] = 1.0f, o->Light[2] = 0.1f;
    SpawnCompanion(EFFECT_WAVES, o->Position, o->Angle, o->Light, 4, nullptr, 0);
    LightTerrainAt(o, 0.6f * F, 0.2f * F, 0.8f * F, 2);
    ProcessEffectHit(o);
    return true;
}

bool UpdateWingedArrow(OBJECT* o, int, const EffectTickLights&) {
    // Comes before the model lookup, so the arrow can still strike when there is no model to draw
    // from.
    ProcessEffectHit(o);
    BmdModel* model = GetModel(o->Type);
    if (!model) return true;
    model->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, o->Angle,
                        EffectSecondAngle(o), false, false);
    const float blue[3] = {0.6f, 0.7f, 0.9f};
    float p[3];
    if (model->TransformByObjectBone(p, o, 0)) {
        // Moves the flare one velocity step ahead of the bone, in the direction of flight.
        AddTurned(o->Angle, EffectVelocity(o), p);
        CreateBillboardSprite(TEXTURE_FLARE01, p, 3.0f, blue, o, 0.0f, 0);
        CreateBillboardSprite(TEXTURE_FLARE01, p, 2.0f, blue, o, 0.0f, 0);
    }
    const int life = EffectLifeTime(o);
    // Feathers fall on four ticks early in the flight. Each drops 0 to 2 pairs, one feather of
    // each sub-type, so an arrow sheds 16 at most.
    if (life != 30 && life != 28 && life != 26 && life != 24) return true;
    float q[3];
    if (!model->TransformByObjectBone(q, o, 1)) return true;
    const int n = Random() % 3;
    for (int i = 0; i < n; ++i) {
        SpawnCompanion(EFFECT_DARKWING_FEATHER, q, o->Angle, blue, 0, nullptr, -1, 0.6f);
        SpawnCompanion(EFFECT_DARKWING_FEATHER, q, o->Angle, blue, 1, nullptr, -1, 0.6f);
    }
    // Life 30 comes once, so the arrow gets a single ribbon. It is spawned here and not in
    // CreateArrow because it starts from the bone point q, worked out just above.
    if (life == 30) {
        const float ribbon[3] = {0.4f, 0.4f, 0.9f};
        SpawnRidingRibbon(RIBBON_FLARE02, o, 18, 90.0f, 40, ribbon, q);
    }
    return true;
}

bool UpdateLaceArrow(OBJECT* o, int, const EffectTickLights& l) {
    const float F = l.Flicker;
    o->Angle[1] += 60.0f;
    // Flares appear on every second tick for the whole flight, unlike the nature arrow's, which
    // stop early.
    if (EffectLifeTime(o) % 2 == 0) {
        const float violet[3] = {0.4f, 0.2f, 1.0f};
        JitteredParticles(o, 3, PARTICLE_FLARE, 16, 32, 16, violet, 5, 0.2f);
    }
    VectorCopy(o->Position, EffectSecondSpare(o));
    SpawnCompanion(EFFECT_WAVES, o->Position, o->Angle, o->Light, 3, nullptr, 0);
    LightTerrainAt(o, 0.6f * F, 0.2f * F, 0.8f * F, 2);
    ProcessEffectHit(o);
    return true;
}

bool UpdateFireDart(OBJECT* o, int, const EffectTickLights&) {
    o->Scale -= o->Type == EFFECT_FIRE_DART1 ? 0.04f : 0.14f;
    // Once under 0.1 the scale snaps to 0 and is held there on later ticks, so it never stays
    // negative.
    if (o->Scale < 0.1f) o->Scale = 0.0f;
    o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]) + 3.0f;
    // The flame shrinks with the dart: a first dart at 0.86 after one tick gives 0.46 * 3.5 =
    // 1.61.
    SpawnParticle(PARTICLE_FLAME01, o->Position, o->Angle, o->Light, 8, (o->Scale - 0.4f) * 3.5f);
    // The second dart type is for show and never tests for a hit.
    if (o->Type == EFFECT_FIRE_DART1) ProcessEffectHit(o);
    return true;
}

bool UpdateGambleArrow(OBJECT* o, int, const EffectTickLights& l) {
    const float F = l.Flicker;
    const float jade[3] = {0.2f, 0.8f, 0.5f};
    o->Angle[1] += 60.0f;
    JitteredParticles(o, 2, PARTICLE_SPARK03, 16, 32, 16, jade, 30, 1.0f);
    VectorCopy(o->Position, EffectSecondSpare(o));
    SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, jade, 24, 1.0f);
    LightTerrainAt(o, 0.2f * F, 0.8f * F, 0.5f * F, 2);
    ProcessEffectHit(o);
    return true;
}

}  // namespace

void RegisterArrowEffects() {
    RegisterEffectTypeBody(266, CreateArrow, UpdateWoodArrow);
    // These five share all their code here and differ only in the blend mesh that ArrowBlendMesh
    // picks by type.
    for (int type : {267, 268, 269, 270, 271}) RegisterEffectTypeBody(type, CreateArrow, UpdatePlainBolt);
    RegisterEffectTypeBody(272, CreateArrow, UpdateNatureArrow);
    // The one type with its own creator; the others pass through CreateArrow, whose switch must
    // know any type that needs more than the default values.
    RegisterEffectTypeBody(273, CreateBombBolt, UpdateBombBolt);
    RegisterEffectTypeBody(274, CreateArrow, UpdateWingBolt);
    RegisterEffectTypeBody(EFFECT_TUSK_ARROW, CreateArrow, UpdateTuskArrow);
    RegisterEffectTypeBody(296, CreateArrow, UpdateSparkArrow);
    RegisterEffectTypeBody(297, CreateArrow, UpdateWaveBow);
    RegisterEffectTypeBody(298, CreateArrow, UpdateWingedArrow);
    RegisterEffectTypeBody(335, CreateArrow, UpdateLaceArrow);
    RegisterEffectTypeBody(EFFECT_FIRE_DART1, CreateArrow, UpdateFireDart);
    RegisterEffectTypeBody(EFFECT_FIRE_DART2, CreateArrow, UpdateFireDart);
    RegisterEffectTypeBody(509, CreateArrow, UpdateGambleArrow);
}
