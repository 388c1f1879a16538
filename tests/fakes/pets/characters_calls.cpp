// The pets' definitions of the character code's upward calls, for programs that do not link them.
#include "characters/upcalls.h"
#include "data/pet_info.h"
#include "fakes/character_text.h"
#include "fakes/fake_calls.h"

using fakes::CharacterText;

// Notes what the character code asks of the pets, each character written as text by CharacterText
// so a test can tell whose pet was meant. No pet is made, moved or drawn and nothing is answered,
// so the order and arguments of the calls are all a test can check.
void DeletePetDarkSpirit(CHARACTER* character) { fakes::Record("DeletePetDarkSpirit", CharacterText(character)); }
void CreatePetDarkSpirit(CHARACTER* character) { fakes::Record("CreatePetDarkSpirit", CharacterText(character)); }
void RemakePetDarkSpirit(CHARACTER* character) { fakes::Record("RemakePetDarkSpirit", CharacterText(character)); }
// A null info is noted as type -9, so handing over no record still shows in the text.
void SetPetInfo(CHARACTER* character, const PetInfoRecord* info) {
    fakes::Record("SetPetInfo", CharacterText(character) + " " + std::to_string(info ? info->type : -9));
}
void MovePetDarkSpirit(CHARACTER* character) { fakes::Record("MovePetDarkSpirit", CharacterText(character)); }
void RenderPetDarkSpirit(CHARACTER* character) { fakes::Record("RenderPetDarkSpirit", CharacterText(character)); }
// The position is left out of the entry; item type, helper model and owner follow in that order.
void CreatePet(int itemType, int helperModel, const float* /*position*/, CHARACTER* owner) {
    fakes::Record("CreatePet", std::to_string(itemType) + " " + std::to_string(helperModel) + " " + CharacterText(owner));
}
void DeletePets(CHARACTER* owner) { fakes::Record("DeletePets", CharacterText(owner)); }
void UpdateSummonEquipmentEffect(CHARACTER* character, int type, int level, int option) {
    fakes::Record("UpdateSummonEquipmentEffect", CharacterText(character) + " " + std::to_string(type) + " " +
                                                     std::to_string(level) + " " + std::to_string(option));
}
