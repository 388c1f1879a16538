// The effect types outside the two type tables: world decoration (ornaments, butterflies, flyers, the
// circling dragon, clouds), snowman pieces, spears, the falling staff, the monk's multishot and cloud,
// flare embers and buff sparks, and the red fire.
#include "effects/world/decoration_effects.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "characters/character_actions.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/skills/arrow_effects.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"

namespace {

// RegisterDecorationEffects binds a set-up function to each effect type, and for most types a tick
// function as well. The two work together through the effect record. Its general fields, such as
// the speed, gravity, hit flag and target key, change meaning from type to type, so a set-up and
// its tick have to be changed together. Many set-ups and ticks branch on Skin, and a skin without
// a branch is mostly left as it is. A tick answers true to carry on; the falling staff answers
// false once it has removed itself.
constexpr int kFlyer = 181, kFlareRain = 191;
constexpr int kMonkCloud = 31764;
constexpr int kSpark02 = 32048, kExplosion01 = 32095, kShiny01 = 32113, kFlareRibbon = 32131, kJointEnergy = 32224;
constexpr int kCharacterScene = 4, kFestiveAction = 244;
constexpr int kBuffFlame = 8, kBuffLightning = 7, kBuffHidden = 18;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

float Distance(const float a[3], const float b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// --- the falling ornament of the Korvath worlds

void CreateOrnament(OBJECT* o) {
    EffectLifeTime(o) = 30;
    o->Scale = 0.6f + RandomFloat(3) / 10.0f;
    EffectSpeed(o) = 10.0f;
    SetEffectTargetKey(o, 0);
    SetVector(EffectVelocity(o), -0.1f, -0.1f, -0.5f);
}

bool UpdateOrnament(OBJECT* o, int, const EffectTickLights&) {
    const float* velocity = EffectVelocity(o);
    // The speed scales a fixed direction: the first tick drops 10 * 0.5 = 5 units, the next 13 *
    // 0.5 = 6.5. The spin below uses the same speed and so quickens with the fall.
    for (int c = 0; c < 3; ++c) o->Position[c] += EffectSpeed(o) * velocity[c];
    EffectSpeed(o) += 3.0f;
    o->Angle[0] += 5.0f * EffectSpeed(o);
    // The target key serves as a flag, so the ripple is made once, on the first tick below 350.
    if (o->Position[2] < 350.0f && EffectTargetKey(o) == 0) {
        SetEffectTargetKey(o, 1);
        AddWaterRipple(static_cast<int>(o->Position[0] / 100.0f), static_cast<int>(o->Position[1] / 100.0f), 2, -1000);
    }
    return true;
}

// Types 61 to 64 are registered with this set-up and no tick function.
void CreateShortLived(OBJECT* o) { EffectLifeTime(o) = 2; }

// --- butterflies

void CreateButterfly(OBJECT* o) {
    // The owner's scale is read below, so a butterfly without an owner gives its slot back at
    // once.
    if (!o->Owner) {
        o->Live = 0;
        return;
    }
    if (g_iSceneState == kCharacterScene) o->HiddenMesh = -2;
    EffectLifeTime(o) = 250;
    EffectSpeed(o) = 0.3f;
    o->TerrainLit = 0;
    // This picks the side the butterfly turns to for its whole life; the tick varies just the
    // amount.
    EffectHitFlag(o) = static_cast<uint8_t>(Random() % 2);
    SetVector(EffectVelocity(o), 0.0f, -5.0f * o->Owner->Scale, 0.0f);
    o->Scale = o->Skin == 3 ? 0.9f : 0.25f;
}

bool UpdateButterfly(OBJECT* o, int, const EffectTickLights&) {
    o->Angle[2] += EffectHitFlag(o) ? RandomFloat(10) : -RandomFloat(10);
    float* velocity = EffectVelocity(o);
    if (Random() % 32 == 0) velocity[2] = RandomFloat(15, -7);
    velocity[2] += RandomFloat(15, -7) * 0.2f;
    const float ground = GroundUnder(o);
    // These two lines keep it roughly 50 to 150 above the ground. Inside that band the velocity
    // wanders at random; outside it each tick keeps 0.8 and pushes by 1, which alone would settle
    // at 5 up or 5 down.
    if (ground + 50.0f > o->Position[2]) velocity[2] = velocity[2] * 0.8f + 1.0f;
    if (ground + 150.0f < o->Position[2]) velocity[2] = velocity[2] * 0.8f - 1.0f;
    o->Position[2] += RandomFloat(15, -7) * 0.3f;
    // One random brightness scales all three channels, so the glow flickers without changing its
    // hue.
    const float l = RandomFloat(32, 64) * 0.01f;
    float glow[3];
    switch (o->Skin) {
    case 0: SetVector(glow, 0.4f * l, 0.8f * l, 0.6f * l); break;
    case 1: SetVector(glow, 0.4f * l, 0.6f * l, 0.8f * l); break;
    case 2: SetVector(glow, 0.6f * l, 0.8f * l, 0.4f * l); break;
    case 3:
        SetVector(glow, 0.7f * l, 0.9f * l, 0.5f * l);
        if (Random() % 2 == 0) {
            float p[3];
            JitteredPoint(o, 8, 8, 8, p);
            SpawnParticle(kSpark02, p, o->Angle, o->Light, 7, 1.0f);
        }
        break;
    default: VectorCopy(kWhite, glow); break;
    }
    // A billboard sprite is freed once it is drawn, so the glow is queued again on every tick.
    CreateBillboardSprite(TEXTURE_FLARE01, o->Position, 1.0f, glow, o, 0.0f, 0);
    return true;
}

// --- the flyer of one world

void CreateFlyer(OBJECT* o) {
    EffectHitFlag(o) = 0;
    o->BlendMeshLight = 1.0f;
    EffectSpeed(o) = 1.0f;
    EffectLifeTime(o) = 1000;
    EffectGravity(o) = 1.0f;
    EffectSecondSpeed(o) = 1.0f;
    for (float& c : o->Position) c += RandomFloat(200, -100);
    o->Angle[2] += RandomHeading();
    SetVector(EffectVelocity(o), 0.0f, RandomFloat(8) * 0.1f - 5.0f, 0.0f);
    o->Scale += RandomFloat(5) / 40.0f;
    // The start is stored after the random shift, so the range of 500 in the tick is measured from
    // where the flyer really begins.
    VectorCopy(o->Position, EffectStartPosition(o));
    SetVector(o->Light, 0.01f, 0.01f, 0.03f);
}

bool UpdateFlyer(OBJECT* o, int, const EffectTickLights&) {
    float& speed = EffectSpeed(o);
    // Both tests flip the same speed, each about once in 40 ticks. Yaw and pitch therefore take
    // the sign the speed has at their own last flip, and may turn in different directions.
    if (Random() % 40 == 1) speed = -speed, EffectGravity(o) = RandomFloat(3, 5) * speed;
    if (Random() % 40 == 1) speed = -speed, EffectSecondSpeed(o) = RandomFloat(3, 1) * speed;
    // Out of range the flyer gets 50 more ticks. The flag lets this happen once; without it the
    // life would be set back to 50 on every tick spent out there.
    if (Distance(o->Position, EffectStartPosition(o)) >= 500.0f && EffectHitFlag(o) == 0) {
        EffectLifeTime(o) = 50;
        EffectHitFlag(o) = 1;
    }
    // The sine sees 0 to just under 1 radian, so it climbs from 0 to about 0.84 and drops back to
    // 0 every 10000 units of world time.
    const float s = std::sin(static_cast<float>(WorldTimeInt() % 10000) * 0.0001f);
    o->Angle[2] += s * EffectGravity(o);
    o->Angle[0] += s * EffectSecondSpeed(o) / 3.0f;
    const float b = o->BlendMeshLight;
    SetVector(o->Light, b / 10.0f, b / 10.0f, b * 0.25f);
    SpawnParticle(PARTICLE_FLARE01, o->Position, o->Angle, o->Light, 9, o->Scale);
    return true;
}

// --- the dragon circling high over the map

void CreateDragon(OBJECT* o) {
    EffectBlendFactor(o) = 1.0f;
    EffectHitFlag(o) = 0;
    EffectSpin(o) = 0.0f;
    EffectSpeed(o) = 1.0f;
    o->Angle[1] = 0.0f;
    EffectLifeTime(o) = 1000;
    EffectGravity(o) = 1.0f;
    EffectSecondSpeed(o) = 1.0f;
    // The lift comes before the start is stored, so the distance in the tick is measured from the
    // high point and not from the ground.
    o->Position[2] += 3400.0f;
    SetVector(EffectVelocity(o), 0.0f, -35.0f, 0.0f);
    VectorCopy(o->Position, EffectStartPosition(o));
    VectorCopy(kWhite, o->Light);
}

bool UpdateDragon(OBJECT* o, int, const EffectTickLights&) {
    const float d = Distance(o->Position, EffectStartPosition(o));
    for (int axis : {2, 1})
        if (o->Angle[axis] >= 360.0f || o->Angle[axis] <= -360.0f) o->Angle[axis] = 0.0f;
    const uint8_t side = EffectHitFlag(o);
    // The hit flag names the side to lean to: 0 is 30 degrees, 1 is -30 and 2 is level. At half a
    // degree a tick, going from level to a full lean takes 60 ticks.
    const float bank = side == 0 ? 30.0f : side == 1 ? -30.0f : 0.0f;
    if (o->Angle[1] < bank) o->Angle[1] += 0.5f;
    else if (o->Angle[1] > bank) o->Angle[1] -= 0.5f;
    // Within 800 of the start the dragon flies straight and level, and the blend factor is set to
    // 1 to arm the next turn.
    if (d <= 800.0f) {
        EffectHitFlag(o) = 2;
        EffectSecondSpeed(o) = 0.0f;
        EffectBlendFactor(o) = 1.0f;
    } else {
        // This runs on the first tick outside the circle alone: it notes the heading and reverses
        // the turning side, so successive turns alternate.
        if (EffectBlendFactor(o) != 0.0f) {
            EffectSpin(o) = o->Angle[2];
            EffectGravity(o) = -EffectGravity(o);
            EffectBlendFactor(o) = 0.0f;
        }
        o->Angle[2] += 1.5f * EffectGravity(o);
        // The lean changes once the heading has gained more than 60 degrees. At 1.5 a tick in the
        // positive direction that takes just over 40 ticks, unless the heading wraps to 0 first.
        EffectHitFlag(o) = o->Angle[2] <= EffectSpin(o) + 60.0f ? 1 : 0;
    }
    // The life is refilled before it can run out, so the dragon does not end by age.
    if (EffectLifeTime(o) < 11) EffectLifeTime(o) = 1000;
    if (o->AnimationFrame >= 40.0f) {
        o->AnimationFrame = o->PriorAnimationFrame = 0.0f;
        o->CurrentAction = 0;
    }
    return true;
}

void CreateCloud(OBJECT* o) {
    EffectLifeTime(o) = 2;
    o->BlendMesh = 0;
    o->Scale = 10.0f;
    o->Position[1] += 200.0f;
    o->Position[2] -= 190.0f;
    o->TerrainLit = 0;
}

// --- the flare rain over an owner

void CreateFlareRain(OBJECT* o) {
    if (o->Skin != 0) return;
    EffectLifeTime(o) = 50;
    for (int k = 0; k < 10; ++k) {
        // The ten ribbons start on a diagonal 300 below the effect, from x -90, y -30 for k = 0 to
        // x +18, y +78 for k = 9, and all lead to its position.
        const float from[3] = {o->Position[0] + static_cast<float>((k - 5) * 12 - 30),
                               o->Position[1] + static_cast<float>((k - 5) * 12 + 30), o->Position[2] - 300.0f};
        SpawnRibbon(kFlareRibbon, from, o->Position, o->Angle, 16, o->Owner, 120.0f, -1, 0, 0, -1, nullptr, -1);
    }
}

bool UpdateFlareRain(OBJECT* o, int, const EffectTickLights&) {
    // Sparkles stop for the last ten ticks, and without an owner there is no place to put them.
    if (o->Skin != 0 || !o->Owner || EffectLifeTime(o) < 11) return true;
    // One random value shifts both x and y, so the sparkles fall along a diagonal above the owner.
    const float r = RandomFloat(128, -114);
    const float* at = o->Owner->Position;
    const float p[3] = {at[0] + r, at[1] + r + 100.0f, at[2] + 360.0f};
    SpawnParticle(kShiny01, p, o->Angle, o->Light, 2, RandomFloat(30, 50) / 100.0f);
    return true;
}

// --- the festive figure, the stone dropper and the snowman pieces

void CreateFestiveFigure(OBJECT* o) {
    o->Scale = 4.0f + RandomFloat(10, -5) * 0.02f;
    EffectLifeTime(o) = 100;
}

bool UpdateFestiveFigure(OBJECT* o, int, const EffectTickLights&) {
    o->Angle[2] += 10.0f;
    // The figure ends as soon as its owner leaves the action; without an owner it keeps its life
    // of 100.
    if (o->Owner && o->Owner->CurrentAction != kFestiveAction) return EndEffect(o);
    return true;
}

void CreateStoneDropper(OBJECT* o) {
    if (o->Skin != 0) return;
    EffectLifeTime(o) = 20;
    o->HiddenMesh = 3;
    EffectSpeed(o) = 0.33f;
    SetAction(o, 2, true);
    SetVector(o->Angle, 0.0f, 0.0f, 0.0f);
}

bool UpdateStoneDropper(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0) return true;
    if (EffectLifeTime(o) % 5 == 0) {
        const float p[3] = {o->Position[0] + RandomFloat(100, -50), o->Position[1] - RandomFloat(30, 15), o->Position[2]};
        // Sub-type 2 of this stone is the tumbling fragment that the catapult stones set up and
        // move. One falls at each life value divisible by 5.
        SpawnCompanion(EFFECT_BIG_STONE1, p, o->Angle, o->Light, 2);
    }
    if (EffectLifeTime(o) < 5) o->Alpha /= 1.3f;
    return true;
}

void CreateSnowmanHead(OBJECT* o) {
    if (!o->Owner) {
        o->Live = 0;
        return;
    }
    EffectLifeTime(o) = 50;
    o->Scale = 1.3f;
    // The owner's heading must be in place before the push is turned by it below.
    o->Angle[2] = o->Owner->Angle[2];
    EffectGravity(o) = 5.0f;
    const float push[3] = {1.3f * RandomFloat(10, -5) * 0.1f, 1.3f * RandomFloat(60, -40) * 0.1f, 0.0f};
    float* velocity = EffectVelocity(o);
    SetVector(velocity, 0.0f, 0.0f, 0.0f);
    AddTurned(o->Angle, push, velocity);
    EffectStateCounter(o) = Random() % 3;
}

bool UpdateSnowmanHead(OBJECT* o, int, const EffectTickLights&) {
    // The life starts at 50, so the head rests for about the first five ticks before it moves.
    if (EffectLifeTime(o) >= 45) return true;
    const float* velocity = EffectVelocity(o);
    // The velocity is added again at the end of the tick, so the head covers 2.2 times its
    // velocity along x and y: 0.5 gives 1.1 units.
    o->Position[0] += 1.2f * velocity[0];
    o->Position[1] += 1.2f * velocity[1];
    o->Position[2] += 1.5f * EffectGravity(o);
    EffectGravity(o) -= 1.5f;
    const float ground = GroundUnder(o);
    if (ground > o->Position[2]) {
        o->Position[2] = ground;
        // Landing at -10 rebounds at 3, and each contact takes 2 off the life.
        EffectGravity(o) = -0.3f * EffectGravity(o);
        EffectLifeTime(o) -= 2;
    }
    for (int c = 0; c < 3; ++c) o->Position[c] += velocity[c];
    return true;
}

void CreateSnowmanBody(OBJECT* o) {
    if (!o->Owner) {
        o->Live = 0;
        return;
    }
    EffectLifeTime(o) = 50;
    o->Scale = 1.3f;
    EffectSpeed(o) = 1.2f;
    SetEffectTargetKey(o, -1);
    // The body carries on with its owner's velocity, which is why an effect without an owner is
    // dropped above.
    VectorCopy(EffectVelocity(o->Owner), EffectVelocity(o));
}

bool UpdateSnowmanBody(OBJECT* o, int, const EffectTickLights&) {
    if (BmdModel* model = GetModel(EFFECT_SNOWMAN_BODY))
        model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, EffectSpeed(o) / 5.0f);
    return true;
}

// --- spears, the falling staff, the monk's multishot and cloud

void CreateSpear(OBJECT* o) { EffectLifeTime(o) = 10; }

bool UpdateSpear(OBJECT* o, int, const EffectTickLights&) {
    // Skin 1 gets the wider ribbon and skin 0 the narrower one; other skins leave no trail.
    if (o->Skin == 1 || o->Skin == 0)
        SpawnRidingRibbon(kFlareRibbon, o, o->Skin == 1 ? 12 : 4, o->Skin == 1 ? 100.0f : 50.0f, -1);
    return true;
}

void CreateSpearSparks(OBJECT* o) {
    SetVector(o->Angle, 0.0f, 0.0f, 0.0f);
    EffectLifeTime(o) = 5;
}

bool UpdateSpearSparks(OBJECT* o, int, const EffectTickLights&) {
    for (int i = 0; i < 3; ++i) {
        const float turn[3] = {RandomFloat(90), 0.0f, RandomHeading()};
        const float back[3] = {0.0f, 100.0f, 0.0f};
        float from[3];
        // AddTurned adds to its output, so the point must start at the centre. Each ribbon then
        // runs from 100 units out, in a random direction, back to the centre.
        VectorCopy(o->Position, from);
        AddTurned(turn, back, from);
        SpawnRibbon(kJointEnergy, from, o->Position, turn, 6, nullptr, 5.0f, -1, 0, 0, -1, nullptr, -1);
    }
    return true;
}

void CreateFallingStaff(OBJECT* o) {
    EffectLifeTime(o) = 30;
    o->BlendMesh = -2;
    o->Scale = 1.0f;
    o->Position[2] += 280.0f;
    o->Angle[0] += 20.0f;
    SetVector(EffectVelocity(o), 0.0f, -80.0f, -10.0f);
}

bool UpdateFallingStaff(OBJECT* o, int, const EffectTickLights& lights) {
    const float f = lights.Flicker;
    LightTerrainAt(o, 0.2f * f, 0.4f * f, 1.0f * f, 2);
    // Until the staff is below the ground a tick adds light and nothing else.
    if (!(GroundUnder(o) > o->Position[2])) return true;
    const float blast[3] = {o->Position[0], o->Position[1], o->Position[2] + 80.0f};
    SpawnParticle(kExplosion01, blast, o->Angle, kWhite, 0, 1.0f);
    for (int i = 0; i < 6; ++i)
        SpawnCompanion(RandomStone(), o->Position, o->Angle, o->Light, 0);
    // The removal comes last because the explosion and the stones still read the record. The false
    // answer tells the caller that the effect has been removed.
    RemoveEffect(o);
    return false;
}

bool UpdateMultishot(OBJECT* o, int, const EffectTickLights&) {
    static const float kGrowth[3] = {0.2f, 0.3f, 0.25f};
    // The index is valid just for the three multishot types, which must have consecutive numbers
    // in the order of this table.
    o->Scale += kGrowth[o->Type - EFFECT_MULTISHOT1];
    // Light and alpha follow the remaining life: 18 gives full strength, 9 gives half.
    o->BlendMeshLight = static_cast<float>(EffectLifeTime(o)) / 18.0f;
    o->Alpha = o->BlendMeshLight;
    return true;
}

void CreateMonkCloud(OBJECT* o) {
    o->Scale = SpawnScaleArgument();
    EffectLifeTime(o) = 30;
}

bool UpdateMonkCloud(OBJECT* o, int, const EffectTickLights&) {
    const float cap = o->Skin == 1 ? 5.0f : 3.0f;
    // Growth is 8 percent a tick up to the cap; from scale 1 the cap of 3 is reached on the 15th
    // tick.
    o->Scale = std::fmin(o->Scale * 1.08f, cap);
    // The angle comes from the world clock and not from the record, so clouds alive together turn
    // in step.
    o->Angle[0] = -static_cast<float>(WorldTimeInt()) * 0.5f;
    for (float& c : o->Light) c *= 0.9f;
    return true;
}

// --- flare embers, buff sparks and the red fire

void CreateFlare(OBJECT* o) {
    switch (o->Skin) {
    case 0: {
        SetVector(o->Light, 0.3f, 0.3f, 0.3f);
        // The launch is 70 degrees above the ground and turned 30 degrees aside, so about 0.94 of
        // the speed goes upwards and 0.34 along the ground.
        const float r = RandomFloat(5, 9) * 0.5f, a = 1.2217305f, b = 30.0f * 3.14159265f / 180.0f;
        SetVector(EffectVelocity(o), std::cos(a) * r * std::sin(b), std::cos(a) * r * std::cos(b), std::sin(a) * r);
        o->Scale = 3.0f;
        EffectLifeTime(o) = 400;
        break;
    }
    case 1:
    case 2:
        // This value hardly matters, because UpdateBuffSparks writes the life anew on every tick.
        EffectLifeTime(o) = 1000;
        EffectSpeed(o) = 0.0f;
        break;
    case 3:
        EffectLifeTime(o) = 30;
        EffectSpeed(o) = 0.0f;
        break;
    default: break;
    }
}

// The spark ribbon that circles the owner at the radius and height, the angle taking a step first.
void CircleOwner(OBJECT* o, float step, float radius, float height, float width) {
    o->Angle[2] += step;
    const float* at = o->Owner->Position;
    SetVector(o->Position, at[0] + std::sin(o->Angle[2] * 0.1f) * radius, at[1] + std::cos(o->Angle[2] * 0.1f) * radius,
              at[2] + height);
    SpawnRibbon(kJointEnergy, o->Position, o->Position, o->Angle, 9, o->Owner, width, -1, 0, 0, -1, nullptr, -1);
}

void UpdateBuffSparks(OBJECT* o) {
    OBJECT* owner = o->Owner;
    const int buff = o->Skin == 1 ? kBuffFlame : kBuffLightning;
    // The life is held at 10 while the owner is live and has the buff, and falls to 0 on the first
    // tick when either fails.
    EffectLifeTime(o) = owner && owner->Live && owner->Buffs.IsBuffed(buff) ? 10 : 0;
    // The hiding buff stops the sparks but leaves the life alone, so they return when it ends.
    if (!owner || owner->Buffs.IsBuffed(kBuffHidden)) return;
    if (o->Skin == 1) {
        static const int kBones[7] = {25, 26, 27, 20, 34, 35, 36};
        const int k = Random() % 7;
        const float light[3] = {1.0f, 0.5f, 0.1f}, none[3] = {0.0f, 0.0f, 0.0f};
        // For this particle the scale argument carries a bone number. The list is read from both
        // ends, so k = 0 lights bones 25 and 36, while k = 3 lights bone 20 twice.
        SpawnParticle(PARTICLE_FLARE01, o->Position, none, light, 4, static_cast<float>(kBones[k]), owner);
        SpawnParticle(PARTICLE_FLARE01, o->Position, none, light, 4, static_cast<float>(kBones[6 - k]), owner);
        return;
    }
    EffectSpeed(o) += 1.0f;
    // The speed field is a plain tick counter here, so a ribbon appears on every 50th tick.
    if (static_cast<int>(EffectSpeed(o)) % 50 == 0) CircleOwner(o, 50.0f, 80.0f, 50.0f, 15.0f);
}

bool UpdateFlare(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 0: {
        float* velocity = EffectVelocity(o);
        for (int c = 0; c < 3; ++c) o->Position[c] += velocity[c];
        velocity[2] -= 0.01f;
        SpawnParticle(PARTICLE_FLARE01, o->Position, o->Angle, o->Light, 1, o->Scale);
        // The climb loses 0.01 a tick, so going from 1 to below -2 takes about 300 ticks. The life
        // of 400 may end the ember earlier.
        if (velocity[2] < -2.0f) EffectLifeTime(o) = 0;
        break;
    }
    case 1:
    case 2: UpdateBuffSparks(o); break;
    case 3:
        EffectSpeed(o) += 1.0f;
        // With a starting life of 30 this spawns a ribbon at each multiple of 15, always on a new
        // side of the owner.
        if (EffectLifeTime(o) % 15 == 0 && o->Owner) CircleOwner(o, 180.0f, 50.0f, 20.0f, 10.0f);
        break;
    default: break;
    }
    return true;
}

void CreateRedFire(OBJECT* o) { EffectLifeTime(o) = 40; }

bool UpdateRedFire(OBJECT* o, int, const EffectTickLights&) {
    const float p[3] = {o->Position[0] + RandomFloat(32, -16), o->Position[1] + RandomFloat(32, -16), o->Position[2]};
    const float light[3] = {1.0f, 0.4f, 0.4f};
    SpawnParticle(PARTICLE_FIRE_RED, p, o->Angle, light, 0, o->Scale);
    return true;
}

}  // namespace

void RegisterDecorationEffects() {
    RegisterEffectTypeBody(EFFECT_ORNAMENT, CreateOrnament, UpdateOrnament);
    // These types have no tick function, so nothing here changes them after the set-up.
    for (int type = 61; type <= 64; ++type) RegisterEffectTypeBody(type, CreateShortLived, nullptr);
    RegisterEffectTypeBody(EFFECT_BUTTERFLY, CreateButterfly, UpdateButterfly);
    RegisterEffectTypeBody(kFlyer, CreateFlyer, UpdateFlyer);
    RegisterEffectTypeBody(EFFECT_DRAGON, CreateDragon, UpdateDragon);
    RegisterEffectTypeBody(EFFECT_CLOUD, CreateCloud, nullptr);
    RegisterEffectTypeBody(kFlareRain, CreateFlareRain, UpdateFlareRain);
    RegisterEffectTypeBody(EFFECT_FESTIVE_FIGURE, CreateFestiveFigure, UpdateFestiveFigure);
    RegisterEffectTypeBody(EFFECT_STONE_DROPPER, CreateStoneDropper, UpdateStoneDropper);
    RegisterEffectTypeBody(EFFECT_SNOWMAN_HEAD, CreateSnowmanHead, UpdateSnowmanHead);
    RegisterEffectTypeBody(EFFECT_SNOWMAN_BODY, CreateSnowmanBody, UpdateSnowmanBody);
    RegisterEffectTypeBody(EFFECT_SPEAR, CreateSpear, UpdateSpear);
    RegisterEffectTypeBody(EFFECT_SPEAR_SPARKS, CreateSpearSparks, UpdateSpearSparks);
    RegisterEffectTypeBody(EFFECT_FALLING_STAFF, CreateFallingStaff, UpdateFallingStaff);
    // The three types borrow the arrow set-up; only their growth and fading are defined here.
    for (int type = EFFECT_MULTISHOT1; type <= EFFECT_MULTISHOT3; ++type) RegisterEffectTypeBody(type, CreateArrow, UpdateMultishot);
    RegisterEffectTypeBody(kMonkCloud, CreateMonkCloud, UpdateMonkCloud);
    RegisterEffectTypeBody(EFFECT_FLARE01, CreateFlare, UpdateFlare);
    RegisterEffectTypeBody(EFFECT_RED_FIRE, CreateRedFire, UpdateRedFire);
}
