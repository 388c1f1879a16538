// The pet registry's holder.
#include "pets/pet_process.h"

std::shared_ptr<PetProcess> g_PetProcess;

std::shared_ptr<PetProcess> MakePetProcess() { return std::make_shared<PetProcess>(); }

PetProcess* GetPetProcess() { return g_PetProcess.get(); }
