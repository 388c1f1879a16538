// The summon system's target effects.
#include "pets/summon_system.h"

#include "characters/combat_actions.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/ribbon_pool.h"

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

// STAND-IN (pets): the turn and the cast action only.
void CSummonSystem::CreateSkillEffect(int skill, CHARACTER* caster, OBJECT* object, int tileX, int tileY) {
    if (!caster || !object || skill < 223 || skill > 225) return;
    object->Angle[2] = CalcAngle(object->Position[0], object->Position[1], (tileX + 0.5f) * 100.0f,
                                 (tileY + 0.5f) * 100.0f);
    SetCharacterMagicAction(caster);
}
