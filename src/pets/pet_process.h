// The registry of item pets (least form: the shared holder start-up fills).
#pragma once
#include <memory>

class PetProcess {
public:
    virtual ~PetProcess() = default;
};

extern std::shared_ptr<PetProcess> g_PetProcess;

std::shared_ptr<PetProcess> MakePetProcess();
PetProcess* GetPetProcess();
