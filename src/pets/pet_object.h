// One live item pet: its own model instance bound to the owner and the actions of its slots.
#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "pets/pet_action.h"

class PetObject {
public:
    PetObject();
    virtual ~PetObject();
    PetObject(const PetObject&) = delete;
    PetObject& operator=(const PetObject&) = delete;

    bool Create(int petType, int model, const float position[3], CHARACTER* owner, int subType, int extra);
    bool IsOwner(const OBJECT* owner) const;
    bool IsOwnerAndType(const OBJECT* owner, int type) const;
    void SetAction(int slot, const std::shared_ptr<PetAction>& action, float speed);
    void SetScale(float scale);
    void SetBlendMesh(int mesh);
    void SetCommand(int command, int slot);
    void Update(bool flag);
    void Render(bool flag);
    void Release();
    uint32_t ElapsedMs() const;

    OBJECT* Object() const { return m_pObject; }
    CHARACTER* Owner() const { return m_pOwner; }
    int PetType() const { return m_PetType; }
    int CurrentSlot() const { return m_CurrentSlot; }

private:
    void CreateObject();
    PetAction* ActionOf(int slot) const;

    std::map<int32_t, std::shared_ptr<PetAction>> m_Actions;
    std::map<int32_t, float> m_Speeds;
    CHARACTER* m_pOwner = nullptr;
    OBJECT* m_pObject = nullptr;
    int32_t m_Command = -1;
    int32_t m_PetType = -1;
    uint32_t m_CreationTime = 0;
    int32_t m_CurrentSlot = 0;
    int32_t m_PriorSlot = 6;  // no slot: the first move applies slot 0's speed
};
