// What the character code calls in the subsystems above it: the pets, the per-world modules and the
// world behaviours register their functions at start-up.
#pragma once

struct CHARACTER;
struct PET_INFO;

// A slot nobody registered keeps its default: no pet is made or deleted, no world module sets a
// monster's equipment, and no event armour is put on.
struct CharacterHooks {
    // Deletes the character's dark-spirit pet object and clears Pet.
    void (*DeletePetDarkSpirit)(CHARACTER* character);
    // Deletes any old pet object and, outside the Zivad Ivodov worlds, makes a new one.
    void (*CreatePetDarkSpirit)(CHARACTER* character);
    // Gives the character's pet object the record it shows and uses.
    void (*SetPetInfo)(CHARACTER* character, const PET_INFO* info);
    // Makes the pet of a pet item for the owner unless it already has one.
    void (*CreatePet)(int itemType, int helperModel, const float position[3], CHARACTER* owner);
    // Deletes every pet of the owner.
    void (*DeletePets)(CHARACTER* owner);
    // The per-world modules, asked in this order at set-up of a model outside the link-bone table;
    // true: the module set the equipment and link bones itself.
    bool (*KorvathSetMonsterEquipment)(CHARACTER* character, int model);
    bool (*CastleSiegeSetMonsterEquipment)(CHARACTER* character, int model);
    // In a Zivad Ivodov world the event armour of the character's class group.
    void (*SetChaosCastleArmour)(CHARACTER* character);
};

// Null fields keep their defaults.
void RegisterCharacterHooks(const CharacterHooks& hooks);
// Every field is set.
const CharacterHooks& GetCharacterHooks();
