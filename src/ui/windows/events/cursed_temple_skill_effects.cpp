// The visible part of the Durizi Ridazi event skills on a character: 210's shield, 211's binding ribbons
// and 213's strike on the target and its cast on the caster.
#include <cmath>

#include "assets/skill_models.h"
#include "assets/upcalls.h"
#include "characters/effects/skill_visual_timing.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "ui/windows/events/cursed_temple_system.h"

namespace {

// Spawns the effects, ribbons and particles that make three event skills visible on a character.
// CreateEventSkillEffect picks a routine by skill number, and the routines build on small helpers
// that place things at the object or at one of its bones. The shield and the binding first remove
// their earlier marker effect, so a repeated cast starts afresh instead of stacking. Nothing here
// changes buffs or actions; the caller does that.
constexpr int kRing = 393, kGlow = 32278;
constexpr float kPi = 3.14159265f;

// A whole number in [low, low + span).
float RandomIn(int low, int span) { return static_cast<float>(low + Random() % span); }

// With own false the effect gets a null owner but still takes its place and angle from o.
void Effect(int type, OBJECT* o, const float light[3], int subType, bool own, int targetKey = -1) {
    SpawnEffect(type, o->Position, o->Angle, light, subType, own ? o : nullptr, targetKey, 0, 0, 0, 0.0f, -1);
}

void AtBone(OBJECT* o, int bone, float out[3]) {
    const float offset[3] = {150.0f, 0.0f, 0.0f};
    GetBoneWorldPosition(o, bone, offset, out);
}

// The old shield goes before the Live test, so an object that is not live loses its shield and
// gets no new one. The object's own Light is overwritten with the shield's blue, and nothing here
// puts it back.
void Shield(OBJECT* o) {
    RemoveEffectsOf(EFFECT_CARRIED_SHIELD, o, -1);
    if (!o->Live || HasEffect(EFFECT_CARRIED_SHIELD, o, -1)) return;
    const float light[3] = {0.3f, 0.3f, 0.8f};
    for (int i = 0; i < 3; ++i) o->Light[i] = light[i];
    Effect(EFFECT_CARRIED_SHIELD, o, o->Light, 0, true);
    Effect(kRing, o, o->Light, 1, true);
    Effect(kGlow, o, o->Light, 10, true);
}

void Binding(OBJECT* o) {
    RemoveEffectsOf(EFFECT_ROOF, o, -1);
    if (!o->Live || HasEffect(EFFECT_ROOF, o, -1)) return;
    const float light[3] = {0.4f, 1.0f, 0.8f};
    Effect(kGlow, o, light, 5, false);
    Effect(kRing, o, light, 1, true);
    const float ribbonLight[3] = {0.7f, 1.0f, 0.4f};
    // Steps of 10 degrees from 10 to 390, so the last three overlap the first three directions.
    // Separate radii for x and y scatter the starts over a band rather than a circle.
    for (int i = 1; i < 40; ++i) {
        const float a = i * 10.0f * kPi / 180.0f;
        const float r1 = RandomIn(140, 240), r2 = RandomIn(140, 240), r3 = RandomIn(100, 200);
        const float start[3] = {o->Position[0] + std::cos(a) * r1, o->Position[1] + std::sin(a) * r2,
                                o->Position[2] + r3};
        const float zero[3] = {0, 0, 0};
        float end[3];
        GetBoneWorldPosition(o, Random() % 50, zero, end);
        // About half of the 39 candidates become ribbons, each running from its scattered start to
        // a random bone.
        if (Random() % 2 != 0) continue;
        const float heading[3] = {0, 0, i * 22.5f};
        SpawnRibbon(RIBBON_LASER_JOINT, start, end, heading, 44, o, 15.0f, -1, 0, 0, -1, ribbonLight, -1);
    }
}

void StrikeGlow(OBJECT* o) {
    const float red[3] = {0.8f, 0.3f, 0.3f}, blue[3] = {0.3f, 0.3f, 0.8f};
    Effect(MODEL_INFERNO, o, red, 8, true, 10);
    Effect(kRing, o, red, 2, true);
    Effect(kGlow, o, blue, 5, true);
}

void StrikeTarget(OBJECT* o) {
    StrikeGlow(o);
    const float red[3] = {0.8f, 0.3f, 0.3f}, zero[3] = {0, 0, 0};
    float p[3];
    AtBone(o, 20, p);
    SpawnParticle(31759, p, o->Angle, red, 0, 1.5f, nullptr);
    for (int i = 1; i < 40; ++i) {
        const float a = i * 10.0f * kPi / 180.0f;
        const float r = RandomIn(20, 50), r2 = RandomIn(20, 50);
        const float at[3] = {o->Position[0] + std::cos(a) * r, o->Position[1] + std::sin(a) * r2, o->Position[2] - 120};
        // Keeps about one candidate in three, some 13 motes of 39, each blue or pink with equal
        // chance.
        if (Random() % 3 != 0) continue;
        const float blue[3] = {0.3f, 0.3f, 0.8f}, pink[3] = {1.0f, 0.5f, 0.5f};
        SpawnParticle(PARTICLE_LIGHT_MOTE, at, zero, Random() % 2 == 0 ? blue : pink, 2, 1.0f, nullptr);
    }
}

void StrikeCaster(OBJECT* o) {
    StrikeGlow(o);
    const float dark[3] = {0.6f, 0.0f, 0.0f};
    const struct {
        int bone, sparks;
    } hands[] = {{31, 3}, {40, 4}};
    for (const auto& h : hands) {
        float p[3];
        AtBone(o, h.bone, p);
        // Calls SpawnEffect directly because Effect would place the lightning at the object's
        // position instead of at the hand.
        for (int k = 0; k < h.sparks; ++k) SpawnEffect(EFFECT_LIGHTNING, p, o->Angle, dark, 2, o, -1, 0, 0, 0, 0.0f, -1);
        SpawnParticle(32260, p, o->Angle, dark, 4, 1.0f, nullptr);
    }
}

}  // namespace

// The result tells whether the skill has a visible part, not whether anything was spawned: 210 on
// an object that is not live still gives true, while 212 gives false.
bool CNewUICursedTempleSystem::CreateEventSkillEffect(CHARACTER* character, int skill, bool casterSide) {
    if (!character) return false;
    OBJECT* o = &character->Object;
    switch (skill) {
    case 210: Shield(o); return true;
    case 211: Binding(o); return true;
    case 213: casterSide ? StrikeCaster(o) : StrikeTarget(o); return true;
    default: return false;
    }
}
