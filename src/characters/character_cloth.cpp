// Releasing the cloth objects of a character's body, of its body parts and of one given part.
#include "characters/character_cloth.h"

#include "characters/cloth/physics_cloth.h"
#include "data/object_records.h"

static void DeletePartCloth(CharacterPart& part) {
    if (!part.Cloths[0]) return;
    for (int i = 0; i < part.ClothCount && i < 2; ++i) {
        if (!part.Cloths[i]) continue;
        part.Cloths[i]->Release();
        delete part.Cloths[i];
        part.Cloths[i] = nullptr;
    }
}

void DeleteCharacterCloth(CHARACTER* character, OBJECT* object, CharacterPart* part) {
    if (object && object->Cloths) {
        for (int i = 0; i < object->ClothCount; ++i) object->Cloths[i].Release();
        delete[] object->Cloths;
        object->Cloths = nullptr;
        object->ClothCount = 0;
    }
    if (character)
        for (CharacterPart& p : character->BodyPart) DeletePartCloth(p);
    if (part) DeletePartCloth(*part);
}
