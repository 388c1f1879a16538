// The character code's definitions of the classic interface's upward calls (the photo viewer's
// figure), for programs that do not link it.
#include <string>

#include "data/object_records.h"
#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

void SetupCharacter(CHARACTER* character, int type, uint8_t x, uint8_t y, float) {
    character->Object.Type = type;
    character->Object.Live = 1;
    fakes::Record("SetupCharacter", std::to_string(type) + " " + std::to_string(x) + "," + std::to_string(y));
}
void RefreshDefaultBodyParts(CHARACTER* character) {
    fakes::Record("RefreshDefaultBodyParts", std::to_string(character->Class));
}
void ApplyViewportEquipment(int, const uint8_t bytes[17], CHARACTER*, OBJECT*) {
    fakes::Record("ApplyViewportEquipment", std::to_string(bytes[0]));
}
void SetCharacterAttackAction(CHARACTER*) { fakes::Record("SetCharacterAttackAction"); }
void SetCharacterStandAction(CHARACTER*) { fakes::Record("SetCharacterStandAction"); }
void SetCharacterWalkAction(CHARACTER*) { fakes::Record("SetCharacterWalkAction"); }
// The world code's fake defines it too where a program links the world and not the characters.
__attribute__((weak)) void SetAction(OBJECT* object, int action, bool keepPriorFrame) {
    fakes::Record("SetAction", std::to_string(action) + (keepPriorFrame ? " keep" : ""));
    object->CurrentAction = static_cast<uint16_t>(action);
    object->AnimationFrame = 0.0f;
}
void UpdateCharacterActions(CHARACTER*, OBJECT*) { fakes::Record("UpdateCharacterActions"); }
void UpdateCharacterVisuals(CHARACTER*, OBJECT*) { fakes::Record("UpdateCharacterVisuals"); }
void RenderCharacter(CHARACTER*, OBJECT*, bool) { fakes::Record("RenderCharacter"); }
void DeleteCharacterCloth(CHARACTER*, OBJECT*, CharacterPart*) { fakes::Record("DeleteCharacterCloth"); }
void DeleteCharacterMarks(CHARACTER*) { fakes::Record("DeleteCharacterMarks"); }
