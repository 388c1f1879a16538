// Skill visuals shared by the skill messages: two skills' effects.
#include "receive/skill_visuals.h"

#include "assets/bmd_model.h"
#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"

// Both functions play fixed sets of effects on an object through SpawnRibbon and SpawnEffect,
// keeping no state of their own. The strike adds flares at random bones of the object's model,
// while the cast first sets the caster's action and then spawns glows and ribbons around it.
void PlaySkill234Strike(OBJECT* object) {
    for (int i = 0; i < 19; ++i)
        SpawnRibbon(32131, object->Position, object->Position, object->Angle, 47, object, 40.0f, 2, 0);
    const float dim[3] = {0.3f, 0.2f, 0.1f};
    SpawnEffect(EFFECT_SUMMON_GLOW, object->Position, object->Angle, dim);
    for (int sub = 0; sub < 3; ++sub) SpawnEffect(EFFECT_TWILIGHT_RING, object->Position, object->Angle, dim, sub);
    const BmdModel& model = g_ModelTable[object->Type];
    for (int i = 0; i < 2; ++i) {
        if (model.BoneCount <= 0) break;
        float point[3];
        // A bone whose position can't be worked out costs its flare; no other bone is tried in its
        // place.
        if (!g_ModelTable[object->Type].TransformByObjectBone(point, object, Random() % model.BoneCount)) continue;
        SpawnEffect(EFFECT_FLARE, point, object->Angle, dim, 3);
    }
}

// The object passed along ties the glows and ribbons to the caster.
void PlaySkill238Cast(CHARACTER* caster) {
    OBJECT* o = &caster->Object;
    if (o->Type == MODEL_PLAYER) SetAction(o, MountCastAction(caster), true);  // in a safe zone too
    else SetCharacterAttackAction(caster);
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    for (int i = 0; i < 5; ++i) SpawnEffect(EFFECT_GLITTER, o->Position, o->Angle, grey, 3, o, -1, 0, 0, 0, 0.5f);
    for (int i = 0; i < 8; ++i) {
        // Ribbons start up to about 120 units to either side in x, from -119 to +120, and 49 to
        // 108 units above the caster's position.
        const float start[3] = {o->Position[0] - 119.0f + Random() % 240, o->Position[1],
                                o->Position[2] + 49.0f + Random() % 60};
        SpawnRibbon(32403, start, o->Position, o->Angle, 0, o, 20.0f, EffectTargetKey(o), 0, EffectExtraByte(o));
    }
}
