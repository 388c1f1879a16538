// Effects bound to one or two characters: growing shield rings, sparks on bones, lightning and blood
// links from a caster to its target, fading ground marks and the hero's walk marker.
#include "effects/skills/shield_links.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "characters/character_table.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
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

// Seven effect types share one set-up and one step, CreateBound and UpdateBound, which choose by
// type and then by sub-type in Skin. The owner is the character an effect belongs to; the
// lightning link finds its target by a key in its extra word, the blood link through the caster's
// own owner field. Most of the picture is made of short-lived sprites, particles and ribbons
// spawned anew during the steps. Several events hang on exact life values, so the lives given at
// set-up and the tests in the steps must be changed together.
constexpr int kTwinRing = 219, kBloodLink = 220;
constexpr int kCra04 = 32004;
constexpr int kWater = 32300;
constexpr int kMarkerRibbon = 322;

const float kLinkBlue[3] = {0.4f, 0.4f, 1.0f};
const float kMarkerGold[3] = {1.0f, 0.7f, 0.3f};
const float kNoAngle[3] = {0.0f, 0.0f, 0.0f};

// Unlike SpawnRibbon, the light comes before the key and the last word is the link.
void Ribbon(int type, const float from[3], const float to[3], const float angle[3], int subType, OBJECT* target,
            float width, const float* light, int value = -1, int extra = -1) {
    SpawnRibbon(type, from, to, angle, subType, target, width, static_cast<int16_t>(value), 0, 0, extra, light, -1);
}

// The ring starts unseen, with alpha and mesh light at zero, because GrowingRing fades it in. The
// height of 100 matches the one GrowingRing sets from the owner on each step.
void CreateRingShape(OBJECT* o, int life, float scale) {
    EffectLifeTime(o) = life;
    o->Position[2] += 100.0f;
    EffectMarker(o) = 1;
    o->Alpha = 0.0f;
    o->BlendMeshLight = 0.0f;
    o->Angle[2] = 0.0f;
    o->Scale = scale;
}

void CreateWalkMarker(OBJECT* o) {
    EffectLifeTime(o) = 30;
    o->BlendMesh = 0;
    // Clears what an earlier marker left, so that one marker shows at a time. This must come
    // before the spawns below, which use the same types and sub-types and would otherwise be
    // removed too.
    RemoveEffectsOfTypeAndSubType(EFFECT_MAGIC_GROUND1, 11);
    RemoveEffectsOfTypeAndSubType(EFFECT_PULSING_PIN, 0);
    RemoveEffectsOfTypeAndSubType(EFFECT_SHRINKING_PIN, 0);
    RemoveRibbons(kMarkerRibbon, nullptr, 16);
    SpawnCompanion(EFFECT_MAGIC_GROUND1, o->Position, o->Angle, kMarkerGold, 11);
    SpawnCompanion(EFFECT_PULSING_PIN, o->Position, o->Angle, kMarkerGold, 0);
    const float at[3] = {o->Position[0], o->Position[1], o->Position[2] + 85.0f};
    for (int i = 0; i < 4; ++i) SpawnPointRibbon(kMarkerRibbon, at, o->Angle, 16, o, 5.0f);
}

// Sub-types without a case here keep the life and scale they arrive with.
void CreateBound(OBJECT* o) {
    const int sub = o->Skin;
    switch (o->Type) {
    case EFFECT_LIGHTNING_LINK:
        if (sub >= 0 && sub <= 2) EffectLifeTime(o) = 20;
        return;
    case EFFECT_SHIELD_RING:
        if (sub >= 0 && sub <= 2) CreateRingShape(o, 34, 0.1f);
        // The life of 100 is not a duration: BoneSparks sets it again on each step for as long as
        // the owner lives.
        if (sub == 3 || sub == 4) EffectLifeTime(o) = 100, o->Scale = sub == 3 ? 1.5f : 1.0f;
        return;
    case kTwinRing: CreateRingShape(o, 35, 0.15f); return;
    case kBloodLink:
        if (sub == 0) EffectLifeTime(o) = 70;
        return;
    case EFFECT_GRAND_CRACK:
        if (sub != 0) return;
        EffectLifeTime(o) = 40;
        o->Scale = SpawnScaleArgument() + 1.0f;
        o->Position[2] += 30.0f;
        o->Angle[2] = RandomHeading();
        return;
    case EFFECT_MAGIC_MARK:
        // UpdateBound takes 0.03 of alpha a tick, so a mark that starts at 1 uses up its alpha at
        // about the end of these 35 ticks.
        if (sub == 0) EffectLifeTime(o) = 35, o->Scale = SpawnScaleArgument();
        return;
    case EFFECT_WALK_MARKER:
        if (sub == 0) CreateWalkMarker(o);
        return;
    default: return;
    }
}

// Lightning from a bone of the caster to the target at two angles, a thick and a thin bolt each.
void BoneLightning(OBJECT* owner, int bone, OBJECT* target, float turn) {
    float from[3];
    // Without the bone there is no start point, so none of the four bolts is drawn.
    if (!BoneOf(owner, bone, from)) return;
    const float down[3] = {-60.0f, 0.0f, owner->Angle[2]};
    const float side[3] = {0.0f, 0.0f, owner->Angle[2] + turn};
    for (const float* angle : {down, side})
        for (float width : {50.0f, 10.0f})
            Ribbon(RIBBON_THUNDER_JOINT, from, target->Position, angle, 0, target, width, kLinkBlue);
}

// Draws the bolts afresh on each step from where both characters now stand. The target is looked
// up by key each time and not kept as a pointer, and the link ends when either side is dead or the
// target is dying.
bool LightningLink(OBJECT* o) {
    const int sub = o->Skin;
    if (sub < 0 || sub > 2) return true;
    CHARACTER& c = g_Characters[FindCharacterByKey(EffectExtraWord(o))];
    OBJECT* target = &c.Object;
    OBJECT* owner = o->Owner;
    if (!owner || !owner->Live || !target->Live || c.Dying) {
        EffectLifeTime(o) = 0;
        RemoveEffect(o);
        return false;
    }
    if (sub != 0) {
        // A link to oneself has no length to draw; leaving here also skips the flares at life 15.
        if (owner == target) return true;
        const float from[3] = {owner->Position[0], owner->Position[1], owner->Position[2] + 80.0f};
        for (float width : {50.0f, 10.0f})
            Ribbon(RIBBON_THUNDER_JOINT, from, target->Position, target->Angle, 0, target, width, kLinkBlue);
    } else {
        VectorCopy(kLinkBlue, o->Light);
        BoneLightning(owner, 37, target, 60.0f);
        BoneLightning(owner, 28, target, -60.0f);
    }
    // The life starts at 20, so this happens once, five ticks in: one flare on each bone of the
    // target, with a size from 2.0 to 3.9.
    if (EffectLifeTime(o) != 15) return true;
    const BmdModel* model = GetModel(target->Type);
    const float angle[3] = {0.0f, 0.0f, owner->Angle[2] - 60.0f};
    const float blue[3] = {0.2f, 0.2f, 0.8f};
    for (int bone = 0; model && bone < model->BoneCount; ++bone) {
        float at[3];
        if (BoneOf(target, bone, at))
            SpawnParticle(PARTICLE_FLARE01, at, angle, blue, 5, static_cast<float>(Random() % 20 - 10) * 0.1f + 3.0f);
    }
    return true;
}

// The colours of the ring's sprites and ribbons by sub-type, at the ring's alpha.
void RingColours(int sub, float a, float flare[3], float shine[3], float ribbon[3]) {
    switch (sub) {
    case 0:
        SetVector(flare, 0.8f * a, 0.1f * a, 0.9f * a);
        SetVector(shine, 0.7f * a, 0.6f * a, 0.9f * a);
        SetVector(ribbon, 0.7f, 0.5f, 0.7f);
        return;
    case 1:
        SetVector(flare, a, a, a);
        SetVector(shine, a, a, a);
        SetVector(ribbon, 1.0f, 1.0f, 1.0f);
        return;
    default:
        SetVector(flare, 0.8f * a, 0.5f * a, 0.2f * a);
        SetVector(shine, 0.8f * a, 0.5f * a, 0.2f * a);
        SetVector(ribbon, 0.8f, 0.5f, 0.2f);
        return;
    }
}

// Moves the ring with its owner, turns and widens it, and spawns its glow for the tick. A ring
// that has faded out or lost its living owner is only flagged at first and removed at the end, so
// it still draws once more.
bool GrowingRing(OBJECT* o) {
    OBJECT* owner = o->Owner;
    // Without an owner there is nothing to grow around.
    if (!owner) {
        RemoveEffect(o);
        return false;
    }
    if (!owner->Live) o->Live = 0;
    SetVector(o->Position, owner->Position[0], owner->Position[1], owner->Position[2] + 100.0f);
    // Alpha rises by 0.05 a tick down to life 21, then falls by the same. Starting at life 34 that
    // is 14 steps up to 0.70 and about 14 down again, so the ring goes out as its life does. A
    // longer life at set-up gives a brighter peak.
    if (EffectLifeTime(o) < 21) {
        o->Alpha -= 0.05f;
        o->BlendMeshLight -= 0.05f;
        if (o->Alpha < 0.0f) o->Live = 0;
    } else {
        o->Alpha += 0.05f;
        o->BlendMeshLight += 0.05f;
    }
    // The two ring types turn in opposite directions, as do the two shine sprites below.
    o->Angle[2] += o->Type == EFFECT_SHIELD_RING ? 8.0f : -8.0f;
    o->Scale += 0.035f;
    const int sub = o->Skin;
    const int blend = sub == 1 ? 1 : 0;
    float flare[3], shine[3], ribbon[3];
    RingColours(sub, o->Alpha, flare, shine, ribbon);
    for (int i = 0; i < 2; ++i) CreateBillboardSprite(TEXTURE_FLARE01, o->Position, 5.0f, flare, o, 0.0f, blend);
    const float spin = g_fWorldTime * 0.0006f * 360.0f;
    CreateBillboardSprite(TEXTURE_SHINY04, o->Position, 2.0f, shine, o, spin, blend);
    CreateBillboardSprite(TEXTURE_SHINY04, o->Position, 1.0f, shine, o, -spin, blend);
    for (int i = 0; i < 3; ++i) {
        // Each ribbon starts 200 from the centre in a random direction and runs inwards.
        const float turn[3] = {static_cast<float>(Random() % 90), 0.0f, RandomHeading()};
        const float out[3] = {0.0f, 200.0f, 0.0f};  // minus (0, -200, 0)
        float from[3];
        VectorCopy(o->Position, from);
        AddTurned(turn, out, from);
        Ribbon(RIBBON_ENERGY_JOINT, from, o->Position, turn, sub == 1 ? 16 : 15, o, 5.0f, ribbon, 0, 0);
    }
    if (o->Live) return true;
    RemoveEffect(o);
    return false;
}

// Lasts as long as the owner lives. Sub-type 3 throws one or two particles a tick from random
// bones; sub-type 4 throws one on about half the ticks, 20 below the bone.
bool BoneSparks(OBJECT* o) {
    OBJECT* owner = o->Owner;
    if (!owner || !owner->Live) {
        RemoveEffect(o);
        return false;
    }
    EffectLifeTime(o) = 100;
    BmdModel* model = GetModel(owner->Type);
    // A bone count of zero would make the random draw below divide by zero.
    if (!model || model->BoneCount < 1) return true;
    const int bone = Random() % model->BoneCount;
    if (!model->Bones || model->Bones[bone].Dummy) return true;
    float at[3];
    if (!BoneOf(owner, bone, at)) return true;
    if (o->Skin == 3) {
        SpawnParticle(kCra04, at, o->Angle, o->Light, 6, o->Scale);
        if (BoneOf(owner, Random() % model->BoneCount, at)) SpawnParticle(kCra04, at, o->Angle, o->Light, 6, o->Scale);
        return true;
    }
    if (Random() % 2 != 0) return true;
    at[2] -= 20.0f;
    SpawnParticle(kWater, at, o->Angle, o->Light, 2, 1.0f);
    return true;
}

// 0, 1 or 2 blood drops over the body, mostly one.
void BloodAround(const OBJECT* body, int count) {
    const float red[3] = {1.0f, 0.2f, 0.2f};
    for (int i = 0; i < count; ++i) {
        const float at[3] = {body->Position[0] + static_cast<float>(Random() % 80 - 40),
                             body->Position[1] + static_cast<float>(Random() % 60 - 30),
                             body->Position[2] + static_cast<float>(Random() % 180 - 100 + 80)};
        SpawnParticle(kCra04, at, body->Angle, red, 7, 1.8f);
    }
}

void GhostMarks(OBJECT* o, OBJECT* caster, OBJECT* target) {
    // The table weights the draw: no mark or four in 1 case of 10 each, two in 2, one or three in
    // 3 each, which averages two marks a tick.
    static const int kCounts[10] = {0, 1, 1, 1, 2, 2, 3, 3, 3, 4};
    const int n = kCounts[Random() % 10];
    const float light[3] = {0.8f, 0.1f, 0.2f};
    for (int i = 0; i < n; ++i) {
        float bone[3];
        // The bone is the same for each mark, so one failure ends the loop.
        if (!BoneOf(caster, 18, bone)) return;
        mat34_t m;
        EulerToMatrix(caster->Angle, m);
        // The second column of the matrix is the caster's own Y axis in world space. The marks
        // start 100 along it from the bone, with up to 45 of scatter on each axis.
        float d[3] = {m[0][1], m[1][1], m[2][1]};
        VectorNormalize(d);
        const float from[3] = {bone[0] + d[0] * 100.0f + 5.0f * static_cast<float>(Random() % 10),
                               bone[1] + d[1] * 100.0f + 5.0f * static_cast<float>(Random() % 10),
                               bone[2] + 5.0f * static_cast<float>(Random() % 10)};
        // The far end lies between 80 and 116 above the target's position.
        const float to[3] = {target->Position[0], target->Position[1],
                             target->Position[2] + 100.0f + 4.0f * static_cast<float>(Random() % 10) - 20.0f};
        Ribbon(RIBBON_GHOST_MARK, from, to, o->Angle, 0, caster, 40.0f, light, 0);
    }
}

// The life of 70 sets the order: ghost marks from 70 to 66, one burst of ribbons at 64, and blood
// on the target from 60 on, while the caster bleeds throughout. If either side is missing or dead
// the link only idles and is not removed here.
bool BloodLink(OBJECT* o) {
    OBJECT* caster = o->Owner;
    OBJECT* target = caster ? caster->Owner.Object : nullptr;
    if (o->Skin != 0 || !target || !caster->Live || !target->Live) return true;
    const int pick = Random() % 10;
    // No drops in 1 case of 10, one in 7 and two in 2. Both bodies use the same count in a tick.
    const int n = pick == 0 ? 0 : pick >= 8 ? 2 : 1;
    const int life = EffectLifeTime(o);
    BloodAround(caster, n);
    if (life < 61) BloodAround(target, n);
    if (life >= 66 && life <= 70) GhostMarks(o, caster, target);
    if (life != 64) return true;
    const BmdModel* model = GetModel(target->Type);
    const float to[3] = {caster->Position[0], caster->Position[1], caster->Position[2] + 80.0f};
    const float red[3] = {1.0f, 0.0f, 0.1f};
    // Ribbons run from about half of the target's bones to a point 80 above the caster's position.
    for (int bone = 0; model && bone < model->BoneCount; ++bone) {
        float from[3];
        if (Random() % 2 == 0 && BoneOf(target, bone, from))
            Ribbon(RIBBON_LASER_JOINT, from, to, target->Angle, 45, caster, 10.0f, red);
    }
    return true;
}

void WalkMarker(OBJECT* o) {
    const float above[3] = {o->Position[0], o->Position[1], o->Position[2] + 110.0f};
    SpawnParticle(PARTICLE_SPARK03, above, o->Angle, kMarkerGold, 24, 1.0f, o);
    // From a life of 30 this gives a new pin at 30 and again at 15.
    if (EffectLifeTime(o) % 15 == 0) SpawnCompanion(EFFECT_SHRINKING_PIN, o->Position, kNoAngle, kMarkerGold, 0);
    if (EffectLifeTime(o) >= 11) return;
    o->BlendMeshLight -= 0.05f;
    // The light is multiplied by a factor that itself shrinks, so the fade speeds up. With both at
    // 1 the light goes 0.95, 0.855, 0.727 over three ticks.
    for (float& c : o->Light) c *= o->BlendMeshLight;
}

// In the steps of this file false is returned only after RemoveEffect has been called; true means
// the effect goes on, even when its sub-type has nothing to do.
bool UpdateBound(OBJECT* o, int, const EffectTickLights&) {
    const int sub = o->Skin;
    switch (o->Type) {
    case EFFECT_LIGHTNING_LINK: return LightningLink(o);
    case EFFECT_SHIELD_RING:
        if (sub == 3 || sub == 4) return BoneSparks(o);
        return sub >= 0 && sub <= 2 ? GrowingRing(o) : true;
    case kTwinRing: return sub >= 0 && sub <= 2 ? GrowingRing(o) : true;
    case kBloodLink: return BloodLink(o);
    case EFFECT_GRAND_CRACK:
    case EFFECT_MAGIC_MARK:
        if (sub == 0) o->Alpha -= 0.03f;
        return true;
    case EFFECT_WALK_MARKER:
        if (sub == 0) WalkMarker(o);
        return true;
    default: return true;
    }
}

}  // namespace

void RegisterShieldLinks() {
    // A type added to this list also needs its cases in CreateBound and UpdateBound, whose
    // defaults do nothing.
    for (int type : {EFFECT_LIGHTNING_LINK, EFFECT_SHIELD_RING, kTwinRing, kBloodLink, EFFECT_GRAND_CRACK, EFFECT_MAGIC_MARK, EFFECT_WALK_MARKER})
        RegisterEffectTypeBody(type, CreateBound, UpdateBound);
}
