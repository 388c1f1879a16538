// The model effects of the character classes' skills: the mana rune, javelins, the arrow impact, the
// sword force, the guild emblem, the wave of force, the iron bolt and the blade tornado's arrow fan.
#include "data/effect_type_numbers.h"
#include "effects/skills/class_skill_models.h"

#include <algorithm>
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "characters/character_table.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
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

// Pairs of functions set up and step the effects, and RegisterClassSkillModels binds each pair to
// a type number. A set-up fills in life, size and speed; the per-tick step then reads the
// remaining life as a timeline, so life thresholds pick the phase. Skin is the sub-type, and the
// rune and the sword force spawn their own type again under another Skin as a fading echo. Fields
// such as gravity, speed and second angle are working storage whose meaning differs from effect to
// effect. A step that removes its effect returns false.
constexpr int kRune = 363, kJavelin = 364, kSwordForce = 366;
constexpr int kWaveForce = 380;
constexpr int kImpack01 = 32005;
constexpr int kSparkRibbon = 32049;
constexpr int kBowE = 32257;
constexpr int kEmblemBone = 20;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Skin 0 is the rune itself, which starts at size 0 and 300 units up; Skin 1 is the short echo
// that UpdateRune spawns. EffectGravity holds the change of size per tick here, not a fall.
void CreateRune(OBJECT* o) {
    if (o->Skin == 1) {
        EffectLifeTime(o) = 10, o->Scale = 1.1f;
        EffectGravity(o) = 0.1f;
        o->HiddenMesh = -1, o->BlendMesh = -2, o->BlendMeshLight = 0.4f;
        return;
    }
    EffectLifeTime(o) = 50, o->Scale = 0.0f;
    EffectGravity(o) = 0.1f;
    o->Alpha = 0.3f, o->HiddenMesh = 0;
    o->Position[2] += 300.0f;
    SetVector(o->Angle, 0.0f, 0.0f, 45.0f);
}

// The rune waits, grows while life is 40 to 31, holds its size, then shrinks, fades and sinks
// below life 15. The echo takes the early return and just settles from 1.1 to 1.0.
bool UpdateRune(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    float& rate = EffectGravity(o);
    if (o->Skin == 1) {
        o->Scale = std::max(1.0f, o->Scale - 0.02f);
        o->Alpha = EffectLife(o) / 20.0f;
        return true;
    }
    if (life > 43) {
        o->HiddenMesh = -2;
    } else if (life >= 41) {
        o->HiddenMesh = 0;
    } else if (life >= 31) {
        // The size runs 0.1, 0.35, 0.75, then 1.3, which is cut to 1.0. Resetting the rate to 0.01
        // makes the next tick reach 1.01, so another echo is spawned on every further tick of this
        // phase.
        o->Scale += rate;
        rate += 0.15f;
        if (o->Scale > 1.0f) {
            o->Scale = 1.0f, rate = 0.01f;
            SpawnCompanion(kRune, o->Position, o->Angle, o->Light, 1);
        }
    } else if (life < 15) {
        // The rate left at 0.01 by the growth phase makes the shrinking start gently: 0.99, 0.78,
        // 0.37, then 0.
        o->Scale = std::max(0.0f, o->Scale - rate);
        rate += 0.2f;
        o->Alpha = EffectLife(o) / 20.0f;
        o->Position[2] -= 10.0f;
    }
    return true;
}

// EffectSecondAngle is the flight direction, while Angle is free to spin for show; EffectGravity
// is that spin per tick. EffectSpeed feeds the turn towards home, and the distance flown comes
// from EffectVelocity.
void CreateJavelin(OBJECT* o) {
    EffectLifeTime(o) = 35;
    EffectGravity(o) = 2.0f;
    EffectSpeed(o) = 10.0f;
    o->Scale = 1.2f;
    SetVector(EffectVelocity(o), 0.0f, -5.0f, 0.0f);
    VectorCopy(o->Angle, EffectSecondAngle(o));
    VectorCopy(o->Owner ? o->Owner->Position : o->Position, EffectStartPosition(o));
    o->Position[2] += 150.0f;
    const int fan = Random() % 80 + 10;
    // Skin spreads the javelins: 0 turns by -fan, 1 flies straight and 2 turns by +fan. With a fan
    // of 40 that is -40, 0 and +40 degrees.
    EffectSecondAngle(o)[2] += static_cast<float>(fan * o->Skin - fan);
}

void MoveAlongSecondAngle(OBJECT* o) { AddTurned(EffectSecondAngle(o), EffectVelocity(o), o->Position); }

// The javelin drifts outward down to life 25, speeds up without steering until 20, then turns back
// to its home point. Home follows the owner, 150 units up; without an owner the point stored at
// set-up stays in use.
bool UpdateJavelin(OBJECT* o, int, const EffectTickLights&) {
    float* home = EffectStartPosition(o);
    if (o->Owner) SetVector(home, o->Owner->Position[0], o->Owner->Position[1], o->Owner->Position[2] + 150.0f);
    o->Scale += 0.015f;
    const int life = EffectLifeTime(o);
    if (life >= 25) {
        EffectGravity(o) += 10.0f;
        MoveAlongSecondAngle(o);
    } else {
        if (life < 20) {
            const float distance = FaceTarget(o->Position, EffectSecondAngle(o), home, EffectSpeed(o));
            const bool atHome = distance < 100.0f;
            // On arrival it is put exactly on home and swells, and its particles thin out to one
            // tick in three. The move further down still runs, so it is snapped back again on the
            // next tick.
            if (atHome) {
                VectorCopy(home, o->Position);
                o->Scale += 0.04f;
            }
            if (!atHome || life % 3 == 0)
                SpawnParticle(PARTICLE_POUNDING_BALL, o->Position, o->Angle, o->Light, 1, 1.0f);
        }
        EffectSpeed(o) += 1.5f;
        MoveAlongSecondAngle(o);
        EffectGravity(o) = RandomFloat(30, 30);
        // The forward speed goes -5, -13, -21 and so on, and stops at -53, the first value past
        // -50.
        if (EffectVelocity(o)[1] > -50.0f) EffectVelocity(o)[1] -= 8.0f;
    }
    o->Angle[2] += EffectGravity(o);
    o->BlendMeshLight = o->Alpha = EffectLife(o) / 10.0f;
    const float w = std::sin(EffectLife(o) * 0.1f) * 30.0f;
    // This must follow the moves, because it replaces their height: Skins 1 and 2 swing up to 30
    // units in opposite directions around home.
    if (o->Skin == 1) o->Position[2] = home[2] + w;
    if (o->Skin == 2) o->Position[2] = home[2] - w;
    LightTerrainAt(o, 1.0f, 0.6f, 0.3f, 2);
    return true;
}

// The offset is turned by the angle the effect was spawned with, so it has to be added before the
// pitch is set to -30. The ribbon then starts from the moved point with the new pitch.
void CreateArrowImpact(OBJECT* o) {
    EffectSpeed(o) = 1.0f;
    EffectLifeTime(o) = 20;
    o->Scale = 1.8f;
    o->BlendMesh = -2;
    EffectVelocity(o)[1] = -30.0f;
    SetVector(o->Light, 0.3f, 0.8f, 1.0f);
    const float offset[3] = {-10.0f, -80.0f, 200.0f};
    AddTurned(o->Angle, offset, o->Position);
    o->Angle[0] = -30.0f;
    SpawnPointRibbon(RIBBON_FLASHING, o->Position, o->Angle, 4, o, 40.0f, 50);
    EffectMagicSerial(o) = HeroAttackSerial();
}

// Near the end of its life the effect switches to Skin 1 and sends two ribbons from 1200 units
// above the owner. It returns true there, so it lives one more tick as their target object, and
// the next step removes it. Without an owner the switch never happens and the normal life count
// applies.
bool UpdateArrowImpact(OBJECT* o, int, const EffectTickLights&) {
    o->Angle[0] -= 5.0f;
    EffectVelocity(o)[1] -= 8.0f;
    if (EffectLifeTime(o) < 2 && o->Skin == 0 && o->Owner) {
        o->Angle[0] = 90.0f;
        o->Skin = 1;
        const float sky[3] = {o->Owner->Position[0] + RandomFloat(100, -50), o->Owner->Position[1] + RandomFloat(100, -50),
                              o->Owner->Position[2] + 1200.0f};
        SpawnPointRibbon(RIBBON_FLASHING, sky, o->Angle, 2, o, 50.0f);
        SpawnPointRibbon(RIBBON_FLASHING, sky, o->Angle, 3, o, 50.0f);
        return true;
    }
    if (o->Skin != 1) return true;
    RemoveEffect(o);
    return false;
}

// Skins 0 and 2 are the force itself, starting at size 0; Skins 1 and 3 are their echoes, already
// at 3.5 and lasting 5.
void CreateSwordForce(OBJECT* o) {
    EffectSpeed(o) = 0.25f;
    if (o->Skin == 0 || o->Skin == 2) {
        EffectLifeTime(o) = 15, o->Scale = 0.0f;
        o->Position[2] += 100.0f;
        SetVector(EffectVelocity(o), 0.0f, -10.0f, 0.0f);
    } else if (o->Skin == 1 || o->Skin == 3) {
        EffectLifeTime(o) = 5, o->Scale = 3.5f;
    }
    o->BlendMesh = 0;
    o->BlendMeshLight = 1.0f;
}

void FadeTo(OBJECT* o, float f) {
    o->BlendMeshLight = o->Alpha = f;
    o->Light[0] = o->Light[1] = o->Light[2] = f;
}

}  // namespace

// The sub-type is a parameter and not read from Skin, so another effect can run the same step
// under its own numbering. Sub-type 0 leaves echoes of 1 and sub-type 2 echoes of 3, and echoes
// spawn nothing themselves.
void SwordForceStep(OBJECT* o, int sub) {
    if (sub == 1 || sub == 3) {
        FadeTo(o, EffectLife(o) / 10.0f);
        return;
    }
    if (sub != 0 && sub != 2) return;
    if (EffectLifeTime(o) > 12) {
        o->Scale += 0.9f;
        EffectVelocity(o)[1] -= 2.0f;
        SpawnCompanion(kSwordForce, o->Position, o->Angle, o->Light, sub == 2 ? 3 : 1, o);
    } else {
        o->Scale -= 0.05f;
        FadeTo(o, EffectLife(o) / 18.0f);
        EffectVelocity(o)[1] -= 2.0f;
        // Subtracting 100 undoes the lift given at set-up, so the fire and sparks start low while
        // the model hangs higher. All four pairs of a tick share this point and differ in their
        // angle.
        const float at[3] = {o->Position[0] + RandomFloat(30, -15), o->Position[1] + RandomFloat(30, -15), o->Position[2] - 100.0f};
        for (int i = 0; i < 4; ++i) {
            const float a[3] = {RandomFloat(60, 150), 0.0f, o->Angle[2]};
            SpawnPointRibbon(RIBBON_SPARK01, at, a, 0, nullptr, 10.0f);
            SpawnParticle(PARTICLE_FIRE01, at, a, o->Light, sub == 2 ? 18 : 2, 1.5f);
        }
    }
    LightTerrainAt(o, 1.0f, 0.8f, 0.6f, 1);
}

namespace {

bool UpdateSwordForce(OBJECT* o, int, const EffectTickLights&) {
    SwordForceStep(o, o->Skin);
    return true;
}

// The point over the owner's bone 20 where the emblem hangs; false without an owner or the bone.
bool EmblemPoint(OBJECT* o, float out[3]) { return o->Owner && BoneOf(o->Owner, kEmblemBone, out); }

// The emblem starts invisible. If the bone can't be found it stays at the spawn position, and the
// ring of ten sparks is laid around whichever point was used.
void CreateGuildEmblem(OBJECT* o) {
    o->Alpha = 0.0f;
    o->Angle[2] = 45.0f;
    float b[3];
    if (EmblemPoint(o, b)) SetVector(o->Position, b[0], b[1], b[2] + 60.0f);
    EffectLifeTime(o) = 130;
    o->Scale = 3.2f;
    VectorCopy(kWhite, o->Light);
    VectorCopy(o->Position, EffectStartPosition(o));
    for (int i = 0; i < 10; ++i) {
        const float a = RandomFloat(360);
        const float r = RandomFloat(20, 15);
        const float at[3] = {o->Position[0] + std::sin(a) * r, o->Position[1] + std::cos(a) * r, o->Position[2]};
        SpawnParticle(PARTICLE_SPARK03, at, o->Angle, o->Light, 4, 0.6f, o);
    }
}

// Life is the script: sparks at 124 to 121, fade-in from 120 (0.4, 0.8, 1.0), fade-out below 50 in
// steps of 0.1. It turns only while fully opaque. Losing the owner sets life to 0 so that the
// effect ends.
bool UpdateGuildEmblem(OBJECT* o, int, const EffectTickLights&) {
    if (!o->Owner) {
        EffectLifeTime(o) = 0;
        return true;
    }
    if (o->Alpha >= 1.0f) o->Angle[2] += 5.0f;
    const int life = EffectLifeTime(o);
    if (life >= 121 && life <= 124)
        for (int i = 0; i < 5; ++i) SpawnParticle(PARTICLE_SPARK02, o->Position, o->Angle, o->Light, 6, 1.5f, o);
    else if (life >= 96 && life <= 120)
        o->Alpha = std::min(1.0f, o->Alpha + 0.4f);
    else if (life < 50)
        o->Alpha = std::max(0.0f, o->Alpha - 0.1f);
    float b[3];
    if (EmblemPoint(o, b)) {
        o->Position[0] = b[0], o->Position[1] = b[1];
        // The height closes part of the gap per tick: 40 units too low moves it up 20, 40 too high
        // moves it down 4.
        const float t = b[2] + 60.0f;
        // It rises quickly to its place and sinks slowly.
        o->Position[2] += (t - o->Position[2]) * (o->Position[2] > t ? 0.1f : 0.5f);
    }
    if (life < 40 || life > 59) return true;
    const float a = RandomFloat(360);
    const float r = RandomFloat(26, -13);
    // As life falls from 59 to 40 the height offset climbs from about -11 to 8, so the sparks rise
    // through the emblem while it fades.
    const float at[3] = {o->Position[0] + std::sin(a) * r, o->Position[1] + std::cos(a) * r,
                         o->Position[2] + 48.0f - EffectLife(o) + RandomFloat(5)};
    SpawnParticle(PARTICLE_SPARK02, at, o->Angle, o->Light, 5, 2.0f, o);
    return true;
}

void CreateWaveForce(OBJECT* o) {
    o->BlendMesh = 0;
    EffectLifeTime(o) = 20;
    o->Scale = 1.0f;
}

bool UpdateWaveForce(OBJECT* o, int, const EffectTickLights& l) {
    o->BlendMeshLight = EffectLife(o) * 0.1f;
    if (BmdModel* model = GetModel(o->Type)) {
        // The model belongs to the type, so its current action must be set from this object before
        // playing. The frame and prior action are kept in the object, which lets several waves run
        // at different points.
        model->CurrentAction = o->CurrentAction;
        model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, EffectSpeed(o) * 2.0f);
    }
    LightTerrainAt(o, l.Flicker * 0.3f, l.Flicker * 0.6f, l.Flicker, 3);
    return true;
}

void CreateIronBolt(OBJECT* o) {
    EffectLifeTime(o) = 12;
    o->Scale = 0.5f;
    EffectSpeed(o) = 70.0f;
    SetVector(o->Light, 0.8f, 1.0f, 0.8f);
    float* v = EffectVelocity(o);
    // AddTurned adds to its target, so the velocity must be cleared first. It ends up as a unit
    // direction in world space, which is why UpdateIronBolt multiplies it by the speed without
    // turning it again.
    SetVector(v, 0.0f, 0.0f, 0.0f);
    const float ahead[3] = {0.0f, -1.0f, 0.0f};
    AddTurned(o->Angle, ahead, v);
    SpawnPointRibbon(RIBBON_ENERGY_JOINT, o->Position, o->Angle, 14, o, 30.0f);
}

// The bolt covers 70 units per tick and grows by 5 percent. Its light fades below life 5, and as
// the sprites and sparks take that light, they dim with it.
bool UpdateIronBolt(OBJECT* o, int, const EffectTickLights&) {
    o->Scale *= 1.05f;
    if (EffectLifeTime(o) < 5)
        for (float& c : o->Light) c *= 0.7f;
    for (int c = 0; c < 3; ++c) o->Position[c] += EffectVelocity(o)[c] * EffectSpeed(o);
    CreateBillboardSprite(kImpack01, o->Position, 4.0f, o->Light, o, 0.0f, 0);
    CreateBillboardSprite(kBowE, o->Position, 2.5f, o->Light, o, 0.0f, 0);
    SpawnParticle(PARTICLE_SPARK03, o->Position, o->Angle, o->Light, 10, 3.0f);
    VectorCopy(o->Position, EffectSecondSpare(o));
    SpawnCompanion(EFFECT_WAVES, o->Position, o->Angle, o->Light, 3, nullptr, 0);
    return true;
}

void CreateBladeTornado(OBJECT* o) {
    EffectLifeTime(o) = o->Skin == 1 ? 14 : 10;
    o->Scale = o->Skin == 1 ? 1.0f : 1.5f;
}

// One arrow of the fan: the caster turned by a turn it did not take last time, with glitter on it.
void ArrowVolley(OBJECT* o) {
    static const float kTurns[6] = {7.0f, 21.0f, 35.0f, -7.0f, -21.0f, -35.0f};
    OBJECT* owner = o->Owner;
    CHARACTER* caster = GetCharacterByIndex(EffectTargetKey(o));
    if (!owner || !caster) return;
    const float kept = owner->Angle[2];
    int k = Random() % 6;
    // -1 means no turn has been taken yet. Otherwise the draw repeats until it differs from the
    // last index, so two volleys in a row never share a heading.
    if (EffectExtraWord(o) != -1)
        while (k == EffectExtraWord(o)) k = Random() % 6;
    EffectExtraWord(o) = static_cast<int16_t>(k);
    // The owner itself is turned because the ribbons and the arrow take it as their source. With a
    // heading of 90 and k = 2 it faces 125 until the end of the function, so no return may be
    // added before the angle is put back.
    owner->Angle[2] = kept + kTurns[k];
    const float blue[3] = {0.2f, 0.3f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        const float at[3] = {o->Position[0], o->Position[1] + RandomFloat(200, -100), o->Position[2] + RandomFloat(200, -100)};
        // Size and turn are drawn into locals because C++ doesn't fix the order in which call
        // arguments are evaluated; this keeps the random sequence the same.
        const float blueScale = RandomFloat(8, 8) * 0.2f;
        const float blueTurn = RandomFloat(360);
        CreateBillboardSprite(TEXTURE_SHINY02, at, blueScale, blue, owner, blueTurn, 0);
        const float whiteScale = RandomFloat(8, 8) * 0.07f;
        const float whiteTurn = RandomFloat(360);
        CreateBillboardSprite(TEXTURE_SHINY02, at, whiteScale, kWhite, owner, whiteTurn, 0);
        const float above[3] = {owner->Position[0], owner->Position[1], owner->Position[2] + RandomFloat(80, 160)};
        SpawnPointRibbon(kSparkRibbon, above, owner->Angle, 1, owner, 18.7f);
    }
    FireArrow(caster, owner, nullptr, FindHeroSkillSlot(EffectSkill(o)), 1, EffectSkill(o));
    owner->Angle[2] = kept;
}

// Skin 0 shrinks from 1.5 to 0.8. Skin 1 fades and fires a volley at even lives down to 4, so a
// life of 14 allows at most six.
bool UpdateBladeTornado(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin == 0) {
        o->Scale = std::max(0.8f, o->Scale - 0.1f);
        return true;
    }
    if (o->Skin != 1) return true;
    o->BlendMesh = -2;
    o->BlendMeshLight = o->Alpha = EffectLife(o) / 14.0f;
    const int life = EffectLifeTime(o);
    if (life >= 3 && life % 2 == 0) ArrowVolley(o);
    return true;
}

}  // namespace

void RegisterClassSkillModels() {
    // The first function of a pair prepares a new effect and the second steps it; a type number
    // must match the one its spawners use.
    RegisterEffectTypeBody(kRune, CreateRune, UpdateRune);
    RegisterEffectTypeBody(kJavelin, CreateJavelin, UpdateJavelin);
    RegisterEffectTypeBody(EFFECT_ARROW_IMPACT, CreateArrowImpact, UpdateArrowImpact);
    RegisterEffectTypeBody(kSwordForce, CreateSwordForce, UpdateSwordForce);
    RegisterEffectTypeBody(EFFECT_GUILD_EMBLEM, CreateGuildEmblem, UpdateGuildEmblem);
    RegisterEffectTypeBody(kWaveForce, CreateWaveForce, UpdateWaveForce);
    RegisterEffectTypeBody(EFFECT_IRON_BOLT, CreateIronBolt, UpdateIronBolt);
    RegisterEffectTypeBody(EFFECT_BLADE_TORNADO, CreateBladeTornado, UpdateBladeTornado);
}
