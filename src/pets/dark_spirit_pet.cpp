// Re-making the dark spirit pet of a character that carries it.
#include "pets/dark_spirit_pet.h"

#include "characters/character_hooks.h"
#include "data/object_records.h"

void CreatePetDarkSpiritIfEquipped(CHARACTER* character) {
    if (!character || character->Weapon[1].Type != MODEL_DARK_SPIRIT_PART) return;
    GetCharacterHooks().CreatePetDarkSpirit(character);
}
