// The castle siege's catapult stones: their arc, fire trail and shadow, the impact that dents the ground
// and knocks players back, the one landing report of a reported stone, and the tumbling fragments.
#include "effects/world/catapult_stones.h"

#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/upcalls.h"
#include "net/packet_builder.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Skin is the state of a stone: 0 or 1 in flight, 88 or 99 after the impact, while 2 is a separate
// tumbling fragment. CreateStone fills the record for the starting state, UpdateStone picks the
// step for the current one, and Impact moves a flying stone to its landed state. The arc's height
// is kept in the start position, because the drawn height may be capped. A reported stone owned by
// the hero's body also passes its position to the catapult camera in flight and after landing.
constexpr int kFire01 = 32071, kFi02 = 32264;
constexpr int kStoneHitSound = 491, kKnockBackAction = 141;
constexpr int kFlying = 0, kReported = 1, kFragment = 2, kLanded = 88, kLandedReported = 99;
// Hidden-mesh values of a stone: nothing drawn while it flies high, and the impact has run.
constexpr int kDrawnAll = -1, kTooHigh = -2, kImpactDone = 99;
constexpr float kCeiling = 1000.0f, kHeroStoneCeiling = 800.0f;
// The dent of an impact reaches only the rows below the castle.
constexpr int kDentRowLimit = 104;

const float kEmber[3] = {1.0f, 0.6f, 0.2f};
const float kGlow[3] = {1.0f, 0.3f, 0.1f};

float* TargetPoint(OBJECT* o) { return EffectThirdPosition(o); }

bool OwnedByHeroBody(const OBJECT* o) { return g_pHero && o->Owner == &g_pHero->Object; }

void ReportStonePosition(const OBJECT* o) { SetCatapultCameraTarget(o->Position[0], o->Position[1], o->Position[2]); }

void CreateFlyingStone(OBJECT* o) {
    EffectLifeTime(o) = 300;
    EffectSpeed(o) = RandomFloat(200) / 100.0f + 28.0f;
    EffectGravity(o) = 2.0f;
    o->Scale = 2.0f;
    float* target = TargetPoint(o);
    if (EffectTargetKey(o) == 1) {
        EffectSpeed(o) = 29.0f;
        // With target key 1 the landing point arrives in Angle. It has to be copied here because
        // Angle is cleared below.
        VectorCopy(o->Angle, target);
    } else {
        // Without a hero the target is scattered around x = 0.
        const float heroX = g_pHero ? g_pHero->Object.Position[0] : 0.0f;
        target[0] = heroX + RandomFloat(16, -8) * 100.0f;
        if (o->Type == EFFECT_BIG_STONE1)
            target[1] = Random() % 5 == 0 ? 11400.0f : RandomFloat(33, 98) * 100.0f;
        else
            target[1] = RandomFloat(30, 80) * 100.0f;
        target[2] = 100.0f;
    }
    o->Angle[0] = o->Angle[1] = o->Angle[2] = 0.0f;
    o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
    // From here on the third component of the start position is the running height of the arc, not
    // a fixed origin.
    VectorCopy(o->Position, EffectStartPosition(o));
    float* velocity = EffectVelocity(o);
    // The velocity is a thousandth of the way to the target and is multiplied by the speed in
    // flight: 3000 units at speed 29 give a first step of 3 * 29 = 87. The vertical part is then
    // replaced by a fixed starting climb.
    for (int c = 0; c < 3; ++c) velocity[c] = (target[c] - o->Position[c]) * 0.001f;
    velocity[2] = 5.0f;
    // A stone that strikes a world object in flight lands with every tick of sparks.
    EffectFadeCounter(o) = 0;
}

void CreateFragment(OBJECT* o) {
    EffectLifeTime(o) = 50;
    o->Scale = RandomFloat(8) / 20.0f + 0.7f;
    EffectGravity(o) = 10.0f;
    o->Angle[0] = RandomHeading();
    float* velocity = EffectVelocity(o);
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
    float* heading = EffectSecondAngle(o);
    heading[0] = heading[1] = 0.0f;
    heading[2] = RandomHeading();
}

void CreateStone(OBJECT* o) {
    if (o->Skin == kFlying || o->Skin == kReported) CreateFlyingStone(o);
    else if (o->Type == EFFECT_BIG_STONE1 && o->Skin == kFragment) CreateFragment(o);
}

void CastShadow(const OBJECT* o, const float light[3]) {
    AddTerrainLight(o->Position[0], o->Position[1], light, 4, g_TerrainFrameLight);
}

// The landing report C1 B7 04: the firing catapult's key, high byte then low byte; sent once.
void SendLandingReport(OBJECT* o) {
    CStreamPacketEngine request;
    request.Init(0xC1, 0xB7);
    // The hit flag carries the high byte of the key and the skill field the low byte. Clearing
    // both afterwards makes the test in UpdateFlyingStone fail, which keeps the report from going
    // out again.
    request.AddByte(0x04).AddByte(EffectHitFlag(o)).AddByte(static_cast<uint8_t>(EffectSkill(o) & 0xFF));
    request.Send(false, false);
    EffectHitFlag(o) = 0;
    EffectSkill(o) = 0;
}

// The dent, its relit tiles and the shake of an impact on high ground.
void ShakeAndDent(const OBJECT* o, float ground) {
    if (!(ground > 150.0f)) return;
    float shake = RandomFloat(8, -8) * 0.1f;
    // A tile is 100 units wide, so x = 5250 lies in tile 52.
    const int tileX = static_cast<int>(o->Position[0] / 100.0f), tileY = static_cast<int>(o->Position[1] / 100.0f);
    if (tileY < kDentRowLimit && o->Visible) {
        // The height changes first, so that the normals and the light are rebuilt from the dented
        // ground.
        AddTerrainHeight(o->Position[0], o->Position[1], -30.0f, 2, g_TerrainHeight);
        CreateTerrainNormalsLocal(tileX, tileY);
        CreateTerrainLightLocal(tileX, tileY);
        shake *= 0.5f;
    }
    SetCameraShake(shake);
}

void Impact(OBJECT* o, float ground) {
    o->Position[2] = ground - 5.0f;
    if (o->Skin == kFlying) {
        // The new skin sends later ticks to UpdateLandedStone. Sparks run while the life is above
        // the fade counter, so both kinds of landing get a window of 15: from 15 down to 0 here,
        // from 40 down to 25 below.
        o->Skin = kLanded;
        EffectLifeTime(o) = 15;
        EffectFadeCounter(o) = 0;
    } else {
        o->Skin = kLandedReported;
        EffectLifeTime(o) = 40;
        EffectFadeCounter(o) = 25;
    }
    bool glows = false;
    // A stone that is not visible skips the crater, the sound and the strikes, yet it still
    // changes state and may shake the camera.
    if (o->HiddenMesh != kImpactDone && o->Visible) {
        SpawnCompanion(EFFECT_CRATER, o->Position, o->Angle, o->Light, 0);
        PlaySoundEffect(kStoneHitSound, o);
        if (o->Type == EFFECT_BIG_STONE1) CastleSiegeWorld::HitObjectsInBlock(o, 350.0f, 250.0f, true);
        // The skin has already been changed at this point. A plain stone without an owner strikes
        // the hero once, here; one with an owner does so on its sparking ticks in
        // UpdateLandedStone.
        if (o->Skin == kLanded && !o->Owner) {
            CastleSiegeWorld::ApplySkillToHero(o->Position, 350.0f, kKnockBackAction);
        } else {
            SpawnCompanion(EFFECT_SHOCK_WAVE, o->Position, o->Angle, kGlow, 7);
            glows = o->Type == MODEL_BIG_STONE2;
        }
    }
    o->HiddenMesh = kImpactDone;
    ShakeAndDent(o, ground);
    static const float kShadow[3] = {-0.5f, -0.5f, -0.5f};
    // Negative light darkens the ground as a shadow; the glow replaces it for a MODEL_BIG_STONE2
    // that made the shock wave.
    CastShadow(o, glows ? kGlow : kShadow);
}

void UpdateFlyingStone(OBJECT* o, const EffectTickLights& lights) {
    const float* velocity = EffectVelocity(o);
    float* start = EffectStartPosition(o);
    o->Position[0] += velocity[0] * EffectSpeed(o);
    o->Position[1] += velocity[1] * EffectSpeed(o);
    // The arc runs on here whatever cap the position gets. A hero's stone whose arc is at 950 is
    // shown at 800 and comes down once the arc falls below 800.
    start[2] += velocity[2];
    if (o->Position[2] > kCeiling) {
        o->Position[2] = kCeiling;
        o->HiddenMesh = kTooHigh;
    } else {
        o->HiddenMesh = kDrawnAll;
        const float b = lights.Flicker;
        if (o->Type == EFFECT_BIG_STONE1) {
            const float fire[3] = {b, b * 0.5f, b * 0.1f};
            SpawnParticle(kFire01, o->Position, o->Angle, fire, 5, 2.0f);
        } else if (Random() % 2 == 0) {
            SpawnParticle(kFi02, o->Position, o->Angle, lights.White, 1, 2.0f);
        }
    }
    // The ground speed falls to a floor of 5; a stone that starts at 29 gets there on the 54th
    // tick.
    EffectSpeed(o) = EffectSpeed(o) - 0.45f < 5.0f ? 5.0f : EffectSpeed(o) - 0.45f;
    // Gravity is added, and itself starts at 2 and loses 0.1 a tick. The climb therefore grows
    // from 5 to about 26 over the first twenty ticks, and only then slows and turns into a fall.
    EffectVelocity(o)[2] += EffectGravity(o);
    EffectGravity(o) -= 0.1f;
    o->Angle[0] += 5.0f;
    o->Angle[1] += 5.0f;
    if (o->Skin == kFlying) {
        o->Position[2] = start[2];
    } else if (OwnedByHeroBody(o)) {
        o->Position[2] = start[2] > kHeroStoneCeiling ? kHeroStoneCeiling : start[2];
        ReportStonePosition(o);
    }
    const float ground = GroundUnder(o);
    // This test comes before the impact, because Impact changes the skin and the report would no
    // longer match. The life limit keeps an EFFECT_BIG_STONE1 silent just after launch, when it
    // may still be within 300 of the ground.
    if (o->Skin == kReported && EffectHitFlag(o) != 0 && EffectSkill(o) != 0 && ground + 300.0f > o->Position[2] &&
        (o->Type != EFFECT_BIG_STONE1 || EffectLifeTime(o) < 250))
        SendLandingReport(o);
    if (ground > o->Position[2]) {
        Impact(o, ground);
        return;
    }
    // The strike is tested first so that it also runs for a stone out of view; visibility decides
    // the sound alone.
    if (o->Type == EFFECT_BIG_STONE1 && CastleSiegeWorld::HitObjectsInBlock(o, 200.0f, 250.0f, false) && o->Visible)
        PlaySoundEffect(kStoneHitSound, o);
    static const float kShadow[3] = {-0.5f, -0.5f, -0.5f};
    CastShadow(o, kShadow);
}

void UpdateLandedStone(OBJECT* o) {
    if (o->Skin == kLandedReported && OwnedByHeroBody(o)) ReportStonePosition(o);
    const int life = EffectLifeTime(o);
    if (life > EffectFadeCounter(o)) {
        if (o->Type == EFFECT_BIG_STONE1) {
            SpawnParticle(kFi02, o->Position, o->Angle, kEmber, 0, 1.0f);
            SpawnParticle(kFire01, o->Position, o->Angle, kEmber, 2, 2.0f);
        } else {
            SpawnParticle(kFi02, o->Position, o->Angle, o->Light, 0, 1.0f);
        }
        // The reach widens as the life runs down: 350 at life 15, and (15 - 5) * 20 + 350 = 550 at
        // life 5.
        if (o->Skin == kLanded && o->Owner)
            CastleSiegeWorld::ApplySkillToHero(o->Position, static_cast<float>((15 - life) * 20 + 350),
                                               kKnockBackAction);
        // The same widening at a slower rate: life 30 gives (40 - 30) * 7 + 350 = 420.
        if (o->Skin == kLandedReported)
            CastleSiegeWorld::SetActionInRange(o->Position, static_cast<float>((40 - life) * 7 + 350),
                                               kKnockBackAction);
    }
    static const float kShadow[3] = {-0.5f, -0.5f, -0.5f};
    CastShadow(o, kShadow);
}

void UpdateFragment(OBJECT* o) {
    // For a fragment the gravity field is the downward speed, so it is subtracted from the height
    // and grows by 1.9 a tick.
    o->Position[2] -= EffectGravity(o);
    EffectGravity(o) += 1.9f;
    o->Angle[0] += RandomFloat(20, 20);
    o->Angle[1] += RandomFloat(5);
    const float ground = GroundUnder(o);
    float* velocity = EffectVelocity(o);
    if (ground > o->Position[2]) {
        o->Position[2] = ground + 50.0f;
        // The sign flips so that the fragment rises: landing at 30 gives -6, which lifts it by 6
        // on the next tick.
        EffectGravity(o) = -EffectGravity(o) * 0.2f;
        EffectLifeTime(o) -= 5;
        o->Angle[0] -= o->Scale * 128.0f;
        // Until the first contact the velocity is zero and the fragment drops straight down. From
        // then on it moves 5 a tick along the heading drawn in its set-up.
        velocity[0] = 0.0f, velocity[1] = 5.0f, velocity[2] = 0.0f;
    } else {
        o->Angle[0] -= o->Scale * 16.0f;
    }
    AddTurned(EffectSecondAngle(o), velocity, o->Position);
    if (EffectLifeTime(o) < 10) o->Alpha /= 1.5f;
    if (EffectLifeTime(o) % 3 == 0) SpawnParticle(kFi02, o->Position, o->Angle, kEmber, 1, 0.2f);
}

bool UpdateStone(OBJECT* o, int, const EffectTickLights& lights) {
    switch (o->Skin) {
    case kFlying:
    case kReported: UpdateFlyingStone(o, lights); break;
    case kLanded:
    case kLandedReported: UpdateLandedStone(o); break;
    case kFragment:
        // The other stone type has neither a set-up nor a step for this skin.
        if (o->Type == EFFECT_BIG_STONE1) UpdateFragment(o);
        break;
    default: break;
    }
    return true;
}

}  // namespace

void RegisterCatapultStones() {
    RegisterEffectTypeBody(EFFECT_BIG_STONE1, CreateStone, UpdateStone);
    RegisterEffectTypeBody(MODEL_BIG_STONE2, CreateStone, UpdateStone);
}
