// The registry of item pets (least form: the shared holder start-up fills).
#pragma once
#include <memory>

class PetProcess {
public:
    virtual ~PetProcess() = default;
    // One tick of every live pet, and their drawing (least form: no pet is made yet, so there is
    // nothing to move or draw).
    void UpdatePets() {}
    void RenderPets() {}
};

extern std::shared_ptr<PetProcess> g_PetProcess;

std::shared_ptr<PetProcess> MakePetProcess();
PetProcess* GetPetProcess();
