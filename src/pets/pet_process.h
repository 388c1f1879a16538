// The registry of item pets: the seven shared actions, the pet records of pet.bmd and the live pets.
#pragma once
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "pets/pet_action.h"
#include "pets/pet_object.h"

struct PetFileRecord;

class PetInfo {
public:
    virtual ~PetInfo() = default;
    void SetBlendMesh(int mesh) { m_BlendMesh = mesh; }
    void SetScale(float scale) { m_Scale = scale; }
    // Nothing when count <= 0; otherwise the first count ids and speeds.
    void SetActions(int count, const int* ids, const float* speeds);
    int BlendMesh() const { return m_BlendMesh; }
    float Scale() const { return m_Scale; }
    int Count() const { return m_Count; }
    int ActionId(int slot) const { return m_ActionIds[slot]; }
    float Speed(int slot) const { return m_Speeds[slot]; }

private:
    int32_t m_BlendMesh = -1;
    float m_Scale = 0.0f;
    std::unique_ptr<int32_t[]> m_ActionIds;
    std::unique_ptr<float[]> m_Speeds;
    int32_t m_Count = 0;
};

class PetProcess {
public:
    virtual ~PetProcess();
    // Makes the seven actions, then reads the pet records.
    bool Init(const char* fileName = "Data\\Local\\pet.bmd");
    // The one instance of each action id 1..7.
    void CreateActions();
    bool LoadPetFile(const char* fileName);
    // The records of a parsed file, first record of an item type winning.
    void AddPetInfos(const std::vector<PetFileRecord>& records);
    bool IsPetItem(int itemType) const;
    std::shared_ptr<PetAction> FindAction(int id) const;
    const PetInfo* FindInfo(int itemType) const;
    bool CreatePet(int itemType, int model, const float position[3], CHARACTER* owner, int subType = 0, int extra = 0);
    // itemType -1: the owner's first pet; allOfType: every pet of the type.
    void DeletePet(CHARACTER* owner, int itemType = -1, bool allOfType = false);
    void UpdatePets();
    void RenderPets();
    const std::list<std::shared_ptr<PetObject>>& Pets() const { return m_Pets; }

private:
    std::list<std::shared_ptr<PetObject>> m_Pets;
    std::map<int32_t, std::shared_ptr<PetAction>> m_Actions;
    std::map<int32_t, std::shared_ptr<PetInfo>> m_Infos;
};

extern std::shared_ptr<PetProcess> g_PetProcess;

std::shared_ptr<PetProcess> MakePetProcess();
PetProcess* GetPetProcess();
