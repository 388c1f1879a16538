// The decorations a character carries on a bone and their deletion.
#include "characters/decoration_parts.h"

void DeleteCharacterMarks(CHARACTER* character) {
    if (!character) return;
    if (character->MarkSprite) {
        delete character->MarkSprite;
        character->MarkSprite = nullptr;
        character->MarkKind = 0;
    }
    if (character->MarkModel) {
        delete character->MarkModel;
        character->MarkModel = nullptr;
    }
}
