// The dark spirit pet of a character: its calls from the character code are declared in characters/upcalls.h.
#pragma once
#include <cstdint>

#include "data/pet_info.h"

struct CHARACTER;

// STAND-IN (pets): the dark spirit's commands and attacks reach no pet object until the pet is built;
// the pet info the server sends for an item is kept as the last one stored.
void SetPetCommand(CHARACTER* hero, int targetKey, int command);
void SetPetAttack(CHARACTER* owner, int targetKey, int attackKind);
void StorePetInfo(uint8_t request, uint8_t slot, const PET_INFO& info);
// The pet command of a skill slot (150 to 153) while the right button is pressed or held; true when the
// slot was a command that the pet took.
bool SendPetCommand(CHARACTER* hero, int slot);
// Forgets the last pet info stored and its request key (the classic interface's reset).
void ResetPetInfo();

// The last pet info stored and the two bytes that addressed its item.
struct StoredPetInfo {
    uint8_t request;
    uint8_t slot;
    PET_INFO info;
};
extern StoredPetInfo g_LastStoredPetInfo;
