// The dark spirit pet of a character: making, moving, drawing and deleting it.
#include "pets/dark_spirit_pet.h"

#include "characters/upcalls.h"

// STAND-IN (pets): the dark spirit pet is not built yet, so no pet object is made, moved, drawn or deleted.
void DeletePetDarkSpirit(CHARACTER* /*character*/) {}
void CreatePetDarkSpirit(CHARACTER* /*character*/) {}
void SetPetInfo(CHARACTER* /*character*/, const PET_INFO* /*info*/) {}
void MovePetDarkSpirit(CHARACTER* /*character*/) {}
void RenderPetDarkSpirit(CHARACTER* /*character*/) {}

StoredPetInfo g_LastStoredPetInfo = {};

// STAND-IN (pets): no pet object takes the command or the attack yet.
void SetPetCommand(CHARACTER* /*hero*/, int /*targetKey*/, int /*command*/) {}
void SetPetAttack(CHARACTER* /*owner*/, int /*targetKey*/, int /*attackKind*/) {}

// STAND-IN (pets): the least form keeps only the last record.
void StorePetInfo(uint8_t request, uint8_t slot, const PET_INFO& info) { g_LastStoredPetInfo = {request, slot, info}; }

// STAND-IN (pets): with no pet object the hero has no pet, so no command is taken.
bool SendPetCommand(CHARACTER*, int) { return false; }

void ResetPetInfo() { g_LastStoredPetInfo = {}; }
