// The summoner's book ring, book spirits, buff marks and summoning circles, and the summoned creatures
// with their knives and ground marks.
#include "effects/skills/summon_effects.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "world/terrain_queries.h"

namespace {

// Gives the summoner's effect types a create step, which sets life, scale and fade, and an update
// step, which moves, fades and feeds them each tick; RegisterSummonEffects ties the two to the
// type numbers. Rings and spirits renew their short life while the owner lives, while beasts,
// throwers and storms run on a fixed life and read their stage from it or from the animation
// frame. Beasts and throwers are handed their target point in Light, so their create step must
// move it to the first spare vector before setting Light to white. Spirits and buff marks share
// type numbers and are told apart by Skin.
constexpr int kFirstSpirit = 433, kSecondSpirit = 434, kThirdSpirit = 435;
constexpr int kCircleFirst = 436, kCircleGrowing = 442;
constexpr int kKnifeFirst = 446, kKnifeLast = 448, kMarkFirst = 449, kMarkLast = 451;
constexpr int kSpiritRibbon = 322, kJointLaser = 32223;
constexpr int kFirehik = 32369, kCra = 32004, kClud = 32260, kSmoke01 = 32101, kWater = 32300;
constexpr int kTrampleSound = 796, kKnivesSound = 798;
constexpr int kBookBone = 37, kMarkLife = 100000;

// Where a spirit of phase p circles its owner at radius r.
void OrbitPoint(const OBJECT* owner, float p, float r, float out[3]) {
    // The height swings between 20 and 180 above the owner: (-1 + 2) * 80 - 60 and (1 + 2) * 80 -
    // 60. It moves at a third of the rate of the circling, so the path doesn't close after one
    // turn.
    const float t = g_fWorldTime;
    out[0] = owner->Position[0] + std::cos(t * 0.003f + p) * r;
    out[1] = owner->Position[1] + std::sin(t * 0.003f + p) * r;
    out[2] = owner->Position[2] + (std::sin(t * 0.001f + p) + 2.0f) * 80.0f - 60.0f;
}

// The skill field serves as a seat on the orbit: about 262 steps make a full turn (262 * 0.024 =
// 6.29). Different values keep the spirits of one owner apart and also shift the time at which
// each one leaves.
float SpiritPhase(OBJECT* o) { return EffectSkill(o) * 0.024f; }

// The third type is a spirit whatever its Skin; the first two are spirits only with Skin 0 and
// marks otherwise. Create and update must agree on this, as the two kinds end in different ways.
bool IsSpirit(const OBJECT* o) { return o->Type == kThirdSpirit || o->Skin == 0; }

// The circle layers' blend light: up to about half while the life lasts, down over the last 20 ticks.
void PulseCircleLight(OBJECT* o) {
    // The rise takes about ten ticks from 0 to 0.5. The fall takes off up to 0.6 in 20 ticks,
    // which is enough to use up the whole rise.
    if (EffectLifeTime(o) >= 20) {
        if (o->BlendMeshLight < 0.5f) o->BlendMeshLight += 0.05f;
    } else {
        o->BlendMeshLight -= 0.03f;
    }
}

// Knives and marks: out over the last 20 ticks, in by the step before.
void FadeInOut(OBJECT* o, float in, float out, float top) {
    // The limit is tested before the step, so Alpha can end above top: with a step of 0.3, 0.9
    // still counts as below 1.0 and becomes 1.2.
    if (EffectLifeTime(o) < 20)
        o->Alpha -= out;
    else if (o->Alpha < top)
        o->Alpha += in;
}

void CreateBookRing(OBJECT* o) {
    EffectLifeTime(o) = 100;
    o->Scale = 0.7f;
    o->Alpha = 1.0f;
    o->BlendMesh = -2;
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
}

bool UpdateBookRing(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (!owner) return true;
    BoneOrPosition(owner, kBookBone, o->Position);
    // The life is topped up only while the owner lives; after that the ring stays on the bone for
    // what is left of its 100 ticks.
    if (owner->Live) EffectLifeTime(o) = 100;
    if (BmdModel* model = GetModel(o->Type))
        model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, EffectSpeed(o) / 5.0f);
    return true;
}

void CreateSpirit(OBJECT* o) {
    if (!IsSpirit(o)) {
        // A mark isn't renewed each tick like a spirit. It gets a very long life and relies on
        // UpdateMark to end it when the bearer is gone.
        EffectLifeTime(o) = kMarkLife;
        o->Alpha = 1.0f;
        return;
    }
    EffectLifeTime(o) = 100;
    o->Scale = 0.8f;
    o->Alpha = 0.0f;
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
    // The position must be set before the ribbon below is spawned, because the ribbon starts from
    // it.
    if (o->Owner) OrbitPoint(o->Owner, 0.0f, 40.0f, o->Position);
    if (o->Type == kSecondSpirit || o->Type == kThirdSpirit)
        SpawnRibbon(kSpiritRibbon, o->Position, o->Position, o->Angle, o->Type == kSecondSpirit ? 15 : 17, o, 40.0f);
}

// The particle colours are multiplied by Alpha, so the sparks and smoke fade in and out together
// with the spirit.
void SpiritCompanions(OBJECT* o) {
    const float a = o->Alpha;
    if (o->Type == kFirstSpirit) {
        const float l[3] = {0.3f * a, 0.3f * a, 0.3f * a};
        SpawnParticle(kFirehik, o->Position, o->Angle, l, 1, 1.0f, o->Owner);
    } else if (o->Type == kSecondSpirit) {
        const float l[3] = {a, a, a};
        SpawnParticle(kCra, o->Position, o->Angle, l, 3, 0.3f, o->Owner);
        if (Random() % 2 == 0) SpawnParticle(kCra, o->Position, o->Angle, l, 3, 0.3f, o->Owner);
    } else {
        const float l[3] = {0.7f * a, 0.3f * a, a};
        SpawnParticle(kClud, o->Position, o->Angle, l, 10, 1.0f, o->Owner);
        PulseCircleLight(o);
    }
}

// Places the spirit on its orbit, turns it along its path and runs its fade. The hit flag is the
// state: 0 while it appears or stays, 1 once it is leaving. This step never sets it back to 0, so
// a spirit that has begun to leave goes on to the end.
bool UpdateSpirit(OBJECT* o) {
    OBJECT* owner = o->Owner;
    if (!owner) return true;
    const float p = SpiritPhase(o);
    OrbitPoint(owner, p, 60.0f, o->Position);
    // The heading comes from the change of the offset to the owner, not of the world position, so
    // a walking owner doesn't turn the spirit. With an unchanged x the old heading is kept.
    float offset[3];
    VectorSubtract(o->Position, owner->Position, offset);
    float* stored = EffectStartPosition(o);
    if (offset[0] != stored[0]) o->Angle[2] = CalcAngle(stored[0], stored[1], offset[0], offset[1]);
    VectorCopy(offset, stored);
    if (EffectHitFlag(o) == 1) {
        if (o->Alpha <= 0.0f) {
            // Reached once Alpha has run down, about 34 ticks after leaving starts at full
            // strength (1.0 / 0.03).
            RemoveEffectsOf(o->Type, owner, -1);
            return false;
        }
        o->Alpha -= 0.03f;
    } else {
        const bool safe = g_pHero && g_pHero->SafeZone;
        // The sine has a period of about 15700 units of world time and is above 0.3 for some 40
        // percent of it; outside that stretch, or when the hero is in a safe zone, the spirit
        // starts to leave.
        if (safe || std::sin(g_fWorldTime * 0.0004f + p) < 0.3f) EffectHitFlag(o) = 1;
        if (o->Alpha < 1.0f) o->Alpha += 0.03f;
    }
    if (owner->Live) EffectLifeTime(o) = 100;
    SpiritCompanions(o);
    return true;
}

// A buff mark: sparks on the bearer while it lives.
bool UpdateMark(OBJECT* o) {
    OBJECT* owner = o->Owner;
    if (o->Type == kFirstSpirit) {
        // Half the ticks return here before the owner is looked at, so this mark can outlast its
        // bearer by a few ticks.
        if (Random() % 2 != 0) return true;
        if (!owner || !owner->Live) return EndEffect(o);
        const BmdModel* model = GetModel(owner->Type);
        // The count falls back to 1 when there is no model or it has no bones, since the remainder
        // by 0 below would be undefined.
        const int bones = model && model->BoneCount > 0 ? model->BoneCount : 1;
        SpawnEffect(EFFECT_FIRE_PIECES, owner->Position, owner->Angle, owner->Light, 0, owner, -1, Random() % bones,
                    0, 0, 0.0f, -1);
        return true;
    }
    if (!owner || !owner->Live) return EndEffect(o);
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnParticle(kCra, owner->Position, owner->Angle, white, 5, 0.1f, owner);
    return true;
}

bool UpdateSpiritOrMark(OBJECT* o, int, const EffectTickLights&) {
    return IsSpirit(o) ? UpdateSpirit(o) : UpdateMark(o);
}

void CreateCircle(OBJECT* o) {
    EffectLifeTime(o) = o->Type == kCircleGrowing ? 25 : 40;
    // For the other circles with a Skin other than 0, the scale they already have is left as it
    // is.
    if (o->Type == kCircleGrowing || o->Skin == 0) o->Scale = 1.0f;
    o->Alpha = 1.0f;
    o->BlendMesh = 0;
    o->BlendMeshLight = 0.0f;
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
}

// Even and odd layers turn against each other by 3 degrees a tick. The default case is the growing
// circle, which gains 0.6 a tick: over its 25 ticks it goes from 1 to about 16.
bool UpdateCircle(OBJECT* o, int, const EffectTickLights&) {
    PulseCircleLight(o);
    switch (o->Type) {
    case 436: case 438: case 440: o->Angle[2] -= 3.0f; break;
    case 437: case 439: case 441: o->Angle[2] += 3.0f; break;
    default: o->Scale += 0.6f; break;
    }
    return true;
}

void CreateBeast(OBJECT* o) {
    EffectLifeTime(o) = 80;
    static const float kScales[3] = {0.35f, 0.5f, 0.7f};
    // A Skin outside 0..2 keeps the scale it came with, and the test also keeps the index inside
    // the table.
    if (o->Skin >= 0 && o->Skin <= 2) o->Scale = kScales[o->Skin];
    o->Alpha = 0.0f;
    EffectSpeed(o) = 0.5f;
    // Light arrives holding the target point, so it has to be saved before the next line
    // overwrites it with white.
    VectorCopy(o->Light, EffectFirstSpare(o));
    SetVector(o->Light, 1.0f, 1.0f, 1.0f);
}

// Stores the flat distance in the second speed field; ChargeBeast divides it into steps, so an aim
// must come before the first step.
void AimBeast(OBJECT* o) {
    const float* target = EffectFirstSpare(o);
    o->Angle[2] = CalcAngle(o->Position[0], o->Position[1], target[0], target[1]);
    EffectSecondSpeed(o) = std::hypot(target[0] - o->Position[0], target[1] - o->Position[1]);
}

// Runs the charge by animation frame: fade in below 3, aim up to 4, run between 4 and 12, fade out
// from 11. The aim stops at frame 4, so the distance stays fixed during the run. A target 1300
// away gives steps of 100, and of about 29 from frame 10 on.
void ChargeBeast(OBJECT* o) {
    SetAction(o, 1, true);
    // Holding the frame at 12 also ends the run, as the step below needs a frame under 12.
    if (o->AnimationFrame >= 12.0f) o->AnimationFrame = 12.0f;
    const float frame = o->AnimationFrame;
    if (frame < 11.0f) {
        if (frame < 3.0f && o->Alpha < 0.7f) o->Alpha += 0.05f;
    } else {
        o->Alpha -= 0.3f;
        if (o->Alpha < 0.0f) o->Alpha = 0.0f;
    }
    if (frame > 4.0f && frame < 12.0f) {
        const float d = EffectSecondSpeed(o) / (frame >= 10.0f ? 45.0f : 13.0f);
        // Forward is negative y in the model's own axes; AddTurned turns the step by the beast's
        // angle.
        const float step[3] = {0.0f, -d, 0.0f};
        AddTurned(o->Angle, step, o->Position);
    }
    if (frame <= 4.0f) AimBeast(o);
}

// Fire at the beast's legs and body, the bones of its model.
void BeastFire(OBJECT* o, const float shift[3]) {
    BmdModel* model = GetModel(o->Type);
    if (!model) return;
    // The matrices go into a shared buffer, so they must be read before another model is animated.
    model->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, o->Angle,
                        EffectSecondAngle(o), false, false);
    const float a = o->Alpha;
    const float l[3] = {0.3f * a, 0.3f * a, 0.3f * a};
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    for (int bone : {13, 23, 39, 49, 3, 4, 5, 61}) {
        // Skips bones that the model lacks or that would lie beyond the matrix buffer.
        if (bone >= model->BoneCount || bone >= MAX_BONES) continue;
        float p[3];
        model->TransformPosition(g_SharedBoneMatrices[bone], zero, p, false);
        VectorAdd(p, shift, p);
        for (float scale : {5.0f, 4.0f, 3.0f}) SpawnParticle(kFirehik, p, o->Angle, l, 2, scale, o);
    }
}

bool UpdateBeast(OBJECT* o, int, const EffectTickLights&) {
    float start[3];
    VectorCopy(o->Position, start);
    if (EffectLifeTime(o) < 20) {
        SetAction(o, 0, true);
        // The last 20 ticks come first in the chain, so they override a charge that is still going
        // on. Before the charge, the beast fades in to 0.3 while it aims; after that, the action
        // test keeps it charging even when Alpha drops to 0.
        o->Alpha -= 0.05f;
    } else if (o->CurrentAction != 0 || o->Alpha >= 0.3f) {
        ChargeBeast(o);
    } else {
        o->Alpha += 0.05f;
        AimBeast(o);
    }
    // The charge moves only along the ground, so the height is taken from the terrain afterwards.
    // The shift is measured after this and therefore includes the change of height; it sets the
    // fire back by this tick's move.
    o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]);
    float shift[3];
    VectorSubtract(start, o->Position, shift);
    if (o->AnimationFrame >= 11.0f) {
        SpawnFireSparks(o->Position, o->Skin, 1.0f);
        if (Random() % 2 == 0) PlaySoundEffect(kTrampleSound);
    }
    BeastFire(o, shift);
    return true;
}

void CreateThrower(OBJECT* o) {
    EffectLifeTime(o) = 80;
    o->Scale = 1.0f;
    o->Alpha = 0.0f;
    EffectSpeed(o) = 0.35f;
    // The skill field is the stage here: 0 before the throw, 1 after the knives, 2 after the
    // marks.
    EffectSkill(o) = 0;
    o->Position[2] += 10.0f;
    VectorCopy(o->Light, EffectFirstSpare(o));
    SetVector(o->Light, 1.0f, 1.0f, 1.0f);
}

bool UpdateThrower(OBJECT* o, int, const EffectTickLights&) {
    if (EffectLifeTime(o) < 20)
        o->Alpha -= 0.05f;
    else if (o->Alpha < 0.7f)
        o->Alpha += 0.04f;
    const float* target = EffectFirstSpare(o);
    const int grade = o->Skin;
    // The stage lets each throw happen once although the frame stays past the limit for many
    // ticks. If the frame jumps from below 8 to above 10, both blocks run in the same tick, knives
    // first.
    if (o->AnimationFrame > 8.0f && EffectSkill(o) == 0) {
        EffectSkill(o) = 1;
        for (int k = 0; k <= 2; ++k)
            if (k == 0 || grade >= k) SpawnCompanion(kKnifeFirst + k, target, o->Angle, o->Light, grade);
    }
    if (o->AnimationFrame > 10.0f && EffectSkill(o) == 1) {
        EffectSkill(o) = 2;
        float front[3];
        VectorCopy(o->Position, front);
        const float ahead[3] = {0.0f, -60.0f, 0.0f};
        AddTurned(o->Angle, ahead, front);
        SpawnCompanion(kMarkFirst, front, o->Angle, o->Light, grade, o);
        for (int k = 0; k <= 2; ++k)
            if (k == 0 || grade >= k) SpawnCompanion(kMarkFirst + k, target, o->Angle, o->Light, grade);
        PlaySoundEffect(kKnivesSound);
    }
    return true;
}

void CreateKnife(OBJECT* o) {
    EffectLifeTime(o) = 50;
    o->Scale = 1.0f;
    o->Alpha = o->Type <= kKnifeLast ? 1.0f : 0.0f;
}

bool UpdateKnife(OBJECT* o, int, const EffectTickLights&) {
    // Knives start fully visible and marks start at 0, so only the marks show a fade in, at 0.3 a
    // tick. Both lose 0.05 a tick at the end.
    if (o->Type <= kKnifeLast)
        FadeInOut(o, 0.05f, 0.05f, 1.0f);
    else
        FadeInOut(o, 0.3f, 0.05f, 1.0f);
    return true;
}

// Skin 0 is the storm's centre, which keeps its starting point for the bursts. The others drop
// their owner and get six ribbons that follow the effect itself.
void CreateStorm(OBJECT* o) {
    EffectLifeTime(o) = 160;
    if (o->Skin == 0) {
        o->Scale = 1.0f;
        o->Alpha = 1.0f;
        EffectSpeed(o) = 0.5f;
        VectorCopy(o->Position, EffectFirstSpare(o));
        return;
    }
    o->Alpha = 0.0f;
    EffectSpeed(o) = 0.3f;
    o->Owner = nullptr;
    for (int sub = 48; sub <= 53; ++sub) SpawnRibbon(kJointLaser, o->Position, o->Position, o->Angle, sub, o, 10.0f);
}

bool UpdateStorm(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin == 1) {
        SetAction(o, 0, true);
        const int life = EffectLifeTime(o);
        // Alpha is worked out from the life instead of being stepped, and the ramps nearly meet
        // the 0.75 between them: life 29 gives 0.725, 145 gives 0.75 and 150 gives 0.5.
        if (life < 30)
            o->Alpha = life / 40.0f;
        else if (life > 144)
            o->Alpha = (160 - life) / 20.0f;
        else
            o->Alpha = 0.75f;
        return true;
    }
    // The bursts are random per tick, with a chance set by the grade held in the target key. The
    // cloud patch and the water share one point, while the smoke gets its own.
    if (o->Skin != 0 || Random() % StormBurstChance(EffectTargetKey(o)) != 0) return true;
    const float* centre = EffectFirstSpare(o);
    const float white[3] = {1.0f, 1.0f, 1.0f};
    const float smoke[3] = {centre[0] + RandomFloat(500, -250), centre[1] + RandomFloat(500, -250), centre[2]};
    SpawnParticle(kSmoke01, smoke, o->Angle, white, 57, 3.5f);
    const float p[3] = {centre[0] + RandomFloat(400, -200), centre[1] + RandomFloat(400, -200), centre[2]};
    const float violet[3] = {0.6f, 0.1f, 1.0f};
    SpawnCompanion(EFFECT_CLOUD_PATCH, p, o->Angle, violet, 0, nullptr, -1, 2.0f);
    SpawnParticle(kWater, p, o->Angle, violet, 1, 1.0f);
    return true;
}

}  // namespace

int StormBurstChance(int grade) {
    // The entries must stay above 0, because UpdateStorm takes a remainder by the result.
    static const int kChances[3] = {5, 4, 3};
    return kChances[grade < 0 ? 0 : grade > 2 ? 2 : grade];
}

void RegisterSummonEffects() {
    RegisterEffectTypeBody(EFFECT_BOOK_RING, CreateBookRing, UpdateBookRing);
    // The loops depend on the type numbers of each family being consecutive.
    for (int type = kFirstSpirit; type <= kThirdSpirit; ++type)
        RegisterEffectTypeBody(type, CreateSpirit, UpdateSpiritOrMark);
    for (int type = kCircleFirst; type <= kCircleGrowing; ++type) RegisterEffectTypeBody(type, CreateCircle, UpdateCircle);
    RegisterEffectTypeBody(EFFECT_BEAST, CreateBeast, UpdateBeast);
    RegisterEffectTypeBody(EFFECT_THROWER, CreateThrower, UpdateThrower);
    RegisterEffectTypeBody(EFFECT_SUMMON_STORM, CreateStorm, UpdateStorm);
    for (int type = kKnifeFirst; type <= kMarkLast; ++type) RegisterEffectTypeBody(type, CreateKnife, UpdateKnife);
}
