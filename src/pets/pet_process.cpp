// The registry of item pets: its actions and records, the making and deleting of pets, and their
// tick and drawing.
#include "pets/pet_process.h"

#include <vector>

#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/table_file.h"
#include "pets/pet_file.h"

// Joins three collections: shared actions by id, pet records by item type, and the list of live
// pets. Init fills the first two; CreatePet then looks up a record, hands its actions to a new
// PetObject and adds that to the list, which UpdatePets and RenderPets walk. The owner's
// PetCreated flag goes with the list: CreatePet sets it and DeletePet clears it. The free
// functions at the end reach the registry through g_PetProcess and do nothing while it is empty.
std::shared_ptr<PetProcess> g_PetProcess;

// The result of Init is not passed on; after a failed load the process holds its actions but no
// records, and its CreatePet returns false.
std::shared_ptr<PetProcess> MakePetProcess() {
    auto process = std::make_shared<PetProcess>();
    process->Init();
    return process;
}

PetProcess* GetPetProcess() { return g_PetProcess.get(); }

void PetInfo::SetActions(int count, const int* ids, const float* speeds) {
    // A record that keeps no slots leaves the count at 0, so CreatePet sets no actions for it.
    if (count <= 0 || !ids || !speeds) return;
    m_ActionIds.reset(new int32_t[count]);
    m_Speeds.reset(new float[count]);
    for (int i = 0; i < count; ++i) {
        m_ActionIds[i] = ids[i];
        m_Speeds[i] = speeds[i];
    }
    m_Count = count;
}

PetProcess::~PetProcess() {
    for (auto& pet : m_Pets) pet->Release();
    m_Pets.clear();
    m_Actions.clear();
    m_Infos.clear();
}

bool PetProcess::Init(const char* fileName) {
    CreateActions();
    return LoadPetFile(fileName);
}

// The keys are the action ids used in the pet records. Pets share these instances, so an action
// must tell pets apart by the object it is handed.
void PetProcess::CreateActions() {
    m_Actions[1] = std::make_shared<PetActionStand>();
    m_Actions[2] = std::make_shared<PetActionRound>();
    m_Actions[3] = std::make_shared<PetActionDemon>();
    m_Actions[4] = std::make_shared<PetActionCollecter>();
    m_Actions[5] = std::make_shared<PetActionCollecterAdd>();
    m_Actions[6] = std::make_shared<PetActionUnicorn>();
    m_Actions[7] = std::make_shared<PetActionCollecterSkeleton>();
}

bool PetProcess::LoadPetFile(const char* fileName) {
    std::vector<uint8_t> file;
    if (!ReadTableFile(fileName, file)) return false;
    std::vector<PetFileRecord> records;
    if (!ParsePetFile(file.data(), file.size(), records)) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, fileName);
        return false;
    }
    AddPetInfos(records);
    return true;
}

void PetProcess::AddPetInfos(const std::vector<PetFileRecord>& records) {
    for (const PetFileRecord& rec : records) {
        auto info = std::make_shared<PetInfo>();
        info->SetBlendMesh(rec.blendMesh);
        info->SetScale(rec.scale);
        info->SetActions(static_cast<int>(rec.actions.size()), rec.actions.data(), rec.speeds.data());
        // Item index 4 becomes item type 6660.
        m_Infos.emplace(PET_ITEM_BASE + rec.itemIndex, info);  // an item type already present keeps its first
    }
}

bool PetProcess::IsPetItem(int itemType) const { return m_Infos.count(itemType) != 0; }

std::shared_ptr<PetAction> PetProcess::FindAction(int id) const {
    auto found = m_Actions.find(id);
    return found == m_Actions.end() ? nullptr : found->second;
}

const PetInfo* PetProcess::FindInfo(int itemType) const {
    auto found = m_Infos.find(itemType);
    return found == m_Infos.end() ? nullptr : found->second.get();
}

bool PetProcess::CreatePet(int itemType, int model, const float position[3], CHARACTER* owner, int subType,
                           int extra) {
    if (!owner || owner->PetCreated == 1) return false;
    auto pet = std::make_shared<PetObject>();
    if (!pet->Create(itemType, model, position, owner, subType, extra)) return false;
    const PetInfo* info = FindInfo(itemType);
    // Returning here drops the last reference, so the pet's destructor frees its object; the
    // owner's flag stays as it was.
    if (!info) return false;
    pet->SetScale(info->Scale());
    pet->SetBlendMesh(info->BlendMesh());
    // An unknown action id gives a null action, which SetAction skips, so that slot stays empty.
    for (int i = 0; i < info->Count(); ++i) pet->SetAction(i, FindAction(info->ActionId(i)), info->Speed(i));
    owner->PetCreated = 1;
    m_Pets.push_back(pet);
    return true;
}

void PetProcess::DeletePet(CHARACTER* owner, int itemType, bool allOfType) {
    if (!owner) return;
    // Cleared even when no pet matches, so that the owner can be given a new one.
    owner->PetCreated = 0;
    for (auto it = m_Pets.begin(); it != m_Pets.end();) {
        // The iterator moves on before the erase, which invalidates just the erased list element.
        auto current = it++;
        PetObject& pet = **current;
        // A pet whose object has died still belongs to its owner by the record it was made for.
        const bool owned = pet.Object() ? pet.IsOwner(&owner->Object) : pet.Owner() == owner;
        if (!owned || (itemType != -1 && pet.PetType() != itemType)) continue;
        pet.Release();
        m_Pets.erase(current);
        if (itemType == -1 || !allOfType) break;
    }
}

void PetProcess::UpdatePets() {
    // Pets that died stay in the list, and Update returns at once for them until DeletePet takes
    // them out.
    for (auto& pet : m_Pets) pet->Update(false);
}

void PetProcess::RenderPets() {
    for (auto& pet : m_Pets) pet->Render(false);
}

// The character code makes and deletes the pet of a worn pet item.
void CreatePet(int itemType, int helperModel, const float* position, CHARACTER* owner) {
    if (PetProcess* pets = GetPetProcess()) pets->CreatePet(itemType, helperModel, position, owner);
}

void DeletePets(CHARACTER* owner) {
    if (PetProcess* pets = GetPetProcess()) pets->DeletePet(owner);
}
