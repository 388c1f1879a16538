// The summon system's target effects.
#include "pets/summon_system.h"

#include "characters/combat_actions.h"
#include "characters/upcalls.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/ribbon_pool.h"
#include "world/terrain_queries.h"

CSummonSystem g_SummonSystem;

namespace {

// Effect type and sub-type of a curse skill's mark; type 0 for other skills.
void TargetEffectOf(int skill, int& type, int& subType) {
    type = skill == 223 ? 433 : skill == 224 ? 434 : 0;
    subType = skill == 224 ? 1 : 0;
}

}  // namespace

void CSummonSystem::AddTargetEffect(int skill, OBJECT* object) {
    int type, subType;
    TargetEffectOf(skill, type, subType);
    if (!object || type == 0) return;
    for (const OBJECT& e : g_EffectPool)
        if (e.Live && e.Type == type && e.Owner == object) return;
    SpawnEffect(type, object->Position, object->Angle, object->Light, subType, object);
}

void CSummonSystem::RemoveTargetEffect(int skill, OBJECT* object) {
    int type, subType;
    TargetEffectOf(skill, type, subType);
    if (object && type != 0) RemoveEffectsOf(type, object, -1);
}

void CSummonSystem::RemoveEquipmentEffect(CHARACTER* character) {
    RemoveBookEffect(character);
    RemoveSummonEffects(character);
}

void CSummonSystem::RemoveBookEffect(CHARACTER* character) {
    if (!character) return;
    RemoveRibbons(322, &character->Object, 14);
    RemoveEffectsOf(432, &character->Object, -1);
}

void CSummonSystem::RemoveSummonEffects(CHARACTER* character) {
    if (!character) return;
    for (int type : {433, 434, 435}) RemoveEffectsOf(type, &character->Object, 0);
}

// The character effect renderers ask for the curse marks by the skill, on every drawn frame.
void AddSummonTargetEffect(int skill, OBJECT* object) { g_SummonSystem.AddTargetEffect(skill, object); }
void RemoveSummonTargetEffect(int skill, OBJECT* object) { g_SummonSystem.RemoveTargetEffect(skill, object); }

// STAND-IN (pets): the summoner's weapon effects are not built yet; none is made.
void UpdateSummonEquipmentEffect(CHARACTER* /*character*/, int /*type*/, int /*level*/, int /*option*/) {}

namespace {

// The circle layers under the caster, coloured by the skill.
void CreateCastEffect(const float position[3], const float angle[3], int skill) {
    const int k = skill - 223;
    static const float kInner[3][3] = {{1.0f, 0.5f, 0.0f}, {0.0f, 0.7f, 1.0f}, {0.6f, 0.3f, 0.9f}};
    static const float kMiddle[3][3] = {{1.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.8f, 0.1f, 0.6f}};
    static const float kOuter[3][3] = {{1.0f, 0.5f, 0.8f}, {0.8f, 0.5f, 1.0f}, {0.9f, 0.1f, 1.0f}};
    static const float kGround[3][3] = {{1.0f, 0.6f, 0.4f}, {0.7f, 0.7f, 1.0f}, {0.6f, 0.6f, 0.9f}};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnEffect(32140, position, angle, white, 10);
    SpawnEffect(32140, position, angle, kGround[k], 9);
    for (int type = 436; type <= 438; ++type) SpawnEffect(type, position, angle, kInner[k], 0);
    for (int type = 439; type <= 441; ++type) SpawnEffect(type, position, angle, kMiddle[k], 0);
    SpawnEffect(442, position, angle, kOuter[k], 0);
}

// The book's level sets how strong the creature comes.
int SummonGrade(const CHARACTER* caster) {
    const int level = caster->Weapon[1].Level;
    return level >= 11 ? 2 : level >= 7 ? 1 : 0;
}

// One side of the beast's start: 150 to 449 units off in plus, 150 to 399 in minus.
float BeastOffset() {
    if (Random() % 2 == 0) return static_cast<float>(Random() % 300 + 150);
    return -static_cast<float>(Random() % 250 + 150);
}

void CreateSummonedCreature(int skill, CHARACTER* caster, OBJECT* object, float x, float y) {
    const int grade = SummonGrade(caster);
    const float target[3] = {x, y, GetTerrainHeight(x, y)};
    float start[3];
    VectorCopy(object->Position, start);
    switch (skill) {
    case 223:
        start[0] += BeastOffset();
        start[1] += BeastOffset();
        SpawnEffect(443, start, object->Angle, target, grade);
        PlaySoundEffect(795);
        break;
    case 224: {
        mat34_t m;
        EulerToMatrix(object->Angle, m);
        const float ahead[3] = {0.0f, -100.0f, 0.0f};
        vec3_t step;
        RotateVector(ahead, m, step);
        VectorAdd(start, step, start);
        SpawnEffect(444, start, object->Angle, target, grade);
        PlaySoundEffect(797);
        break;
    }
    default: {
        const float ones[3] = {1.0f, 1.0f, 1.0f};
        SpawnEffect(445, target, ones, ones, 0, nullptr, grade);
        const int pairs = grade == 0 ? 1 : grade == 1 ? 2 : 4;
        for (int i = 0; i < pairs; ++i) {
            const float angle[3] = {0.0f, 0.0f, 90.0f * i};
            for (float width : {100.0f, 20.0f}) SpawnRibbon(32220, target, target, angle, 24, nullptr, width);
        }
        PlaySoundEffect(799);
        break;
    }
    }
}

}  // namespace

// STAND-IN (pets): the cast action is the plain magic action; the mounts' cast actions wait for the mounts.
void CSummonSystem::CreateSkillEffect(int skill, CHARACTER* caster, OBJECT* object, int tileX, int tileY) {
    if (!caster || !object || skill < 223 || skill > 225) return;
    const float x = tileX * 100.0f, y = tileY * 100.0f;
    object->Angle[2] = CalcAngle(object->Position[0], object->Position[1], x, y);
    SetCharacterMagicAction(caster);
    CreateCastEffect(object->Position, object->Angle, skill);
    RemoveSummonEffects(caster);
    CreateSummonedCreature(skill, caster, object, x, y);
}
