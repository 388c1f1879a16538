// The dark spirit pet of a character of base class 4: its flight, perch and attacks, the server's
// commands, and the calls that tie it to its character (declared in characters/upcalls.h).
#pragma once
#include <cstdint>

#include "data/object_records.h"
#include "data/pet_info.h"

class CSPetSystem {
public:
    virtual ~CSPetSystem() = default;
    virtual void MovePet() = 0;
    virtual void Unused() = 0;
    virtual void RenderPetHUD() = 0;
    virtual void RenderPet(int flags) = 0;
    virtual void ShowInfoEffect() = 0;
    virtual void ShowInfoEffectLarge() = 0;

    int GetPetType() const { return m_iPetType; }
    int GetModelType() const { return m_PetCharacter.Object.Type; }
    void SetPetInfo(const PetInfoRecord* info) { m_pPetInfo = info; }
    CHARACTER* Character() { return &m_PetCharacter; }
    // The aimed-at character while its record still holds it: one whose slot another character has
    // taken since is let go.
    CHARACTER* Target() {
        if (m_pPetTarget && !HeldFollowed(m_PetTargetObject)) m_pPetTarget = nullptr;
        return m_pPetTarget;
    }
    uint8_t Command() const { return m_byCommand; }

protected:
    CHARACTER* m_pPetOwner = nullptr;
    CHARACTER* m_pPetTarget = nullptr;
    FollowedObject m_PetTargetObject{};  // the target's object as it was when aimed at
    CHARACTER m_PetCharacter;
    int32_t m_iPetType = 0;
    const PetInfoRecord* m_pPetInfo = nullptr;
    uint8_t m_byCommand = 0;
};

class CSPetDarkSpirit : public CSPetSystem {
public:
    // Pet states: free flight (gliding, flapping), climbing after a dash, perched, flying back, dash, attack.
    enum State { kGlide = 0, kFly = 1, kClimb = 2, kPerched = 3, kReturn = 4, kDash = 5, kAttack = 6 };
    explicit CSPetDarkSpirit(CHARACTER* owner);
    ~CSPetDarkSpirit() override;
    void MovePet() override;
    void Unused() override {}
    // No window or pass calls the HUD slot, so the spirit keeps no HUD picture of its own: its state is
    // shown by the pet information window.
    void RenderPetHUD() override {}
    void RenderPet(int flags) override;
    void ShowInfoEffect() override;
    void ShowInfoEffectLarge() override;
    void SetCommand(int key, int command);
    void SetAttack(int key, int attackType);
    void SetState(int state);
    int GetState() const { return m_PetCharacter.Object.UserByte1; }

private:
    void RenderEffects();
    void FreeFlight(const float reference[3]);
    void ShowBurst(int count);
};

constexpr int MODEL_DARK_SPIRIT_PET = 227;

// The server's A7 command for the hero's spirit and the A8 attack of a character's spirit.
void SetPetCommand(CHARACTER* character, int targetKey, int command);
void SetPetAttack(CHARACTER* owner, int targetKey, int attackKind);
// The A9 answer: derives the record, copies it into the hero's worn pet when it is the hero's, and
// keeps it as the last answer.
void StorePetInfo(uint8_t windowCode, uint8_t slot, const PetInfoRecord& info);
// The pet command of skill slots 150 to 153 while the right button is pressed or held.
bool SendPetCommand(CHARACTER* character, int slot);
// The tooltip of a command slot; false outside 150..153 or for a hero not of base class 4.
bool BuildPetCommandTooltip(int x, int y, int slot);
// Forgets the last answer (the classic interface's reset).
void ResetPetInfo();
