// Setting a character object's action (least form: the action switch the handlers and data rules use).
#include "characters/character_actions.h"

#include "assets/bmd_model.h"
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
