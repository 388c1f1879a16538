// Setting a character object's action and choosing a character's stand action (least form).
#include "characters/character_actions.h"

#include "assets/bmd_model.h"
#include "data/class_rules.h"
#include "data/object_records.h"

void SetAction(OBJECT* object, int action, int blend) {
    if (!object || object->Type < 0 || object->Type >= MAX_MODELS) return;
    const BmdModel& model = g_ModelTable[object->Type];
    if (action < 0 || action >= model.ActionCount || object->CurrentAction == action) return;
    object->PriorAction = object->CurrentAction;
    object->CurrentAction = static_cast<uint16_t>(action);
    object->PriorAnimationFrame = object->AnimationFrame;
    object->AnimationFrame = 0.0f;
    if (blend == 0) object->PriorAnimationFrame = 0.0f;
}

void SetCharacterStandAction(CHARACTER* character) {
    if (!character) return;
    int action = 0;
    if (character->Object.Type == MODEL_PLAYER) {
        switch (CCharacterManager::GetBaseClass(character->Class)) {
            case 2: action = 2; break;
            case 5: action = 3; break;
            case 6: action = 283; break;
            default: action = 1; break;
        }
    }
    SetAction(&character->Object, action, 1);
}
