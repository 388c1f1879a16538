// The pet registry's holder and the making and deleting of item pets.
#include "pets/pet_process.h"

#include "characters/upcalls.h"

std::shared_ptr<PetProcess> g_PetProcess;

std::shared_ptr<PetProcess> MakePetProcess() { return std::make_shared<PetProcess>(); }

PetProcess* GetPetProcess() { return g_PetProcess.get(); }

// STAND-IN (pets): the registry makes no pet yet, so none is made for a pet item or deleted.
void CreatePet(int /*itemType*/, int /*helperModel*/, const float* /*position*/, CHARACTER* /*owner*/) {}
void DeletePets(CHARACTER* /*owner*/) {}
