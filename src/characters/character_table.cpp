// Creating, finding and deleting the records of the character table (least form: the deletion a
// world change needs; pets, cloth and marks come with their code and have nothing to free yet).
#include "characters/character_table.h"

#include <cstdint>

#include "data/object_records.h"

int DeleteCharactersExcept(int key) {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER& c = g_Characters[i];
        if (!c.Object.Live) continue;
        if (key != -1 && c.Key == static_cast<int16_t>(key)) continue;
        c.Object.Live = 0;
    }
    return MAX_CHARACTERS;
}

void ReleaseAllCharacters() {
    for (CHARACTER& c : g_Characters) {
        delete[] c.Object.BoneTransform;
        c.Object.BoneTransform = nullptr;
        c.Object.Live = 0;
    }
}
