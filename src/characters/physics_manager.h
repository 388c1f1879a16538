// The cloth physics manager: the shared cloth wind and a list of cloths stepped and drawn together.
#pragma once
#include <list>

struct OBJECT;
class CPhysicsCloth;

class CPhysicsManager {
public:
    CPhysicsManager() = default;
    virtual ~CPhysicsManager();
    CPhysicsManager(const CPhysicsManager&) = delete;
    CPhysicsManager& operator=(const CPhysicsManager&) = delete;

    // The wind step, then one step of every listed cloth (their results are not looked at).
    void Move(float dt);
    // Draws every listed cloth without a colour.
    void Render();
    // The manager takes the cloth and releases and deletes it when it is removed or at exit.
    void Add(CPhysicsCloth* cloth);
    // Releases, deletes and unlists the first listed cloth of that owner; later ones stay.
    void Remove(OBJECT* owner);
    int GetCount() const { return static_cast<int>(m_Cloths.size()); }

private:
    std::list<CPhysicsCloth*> m_Cloths;
};

// One step of the bounded random walk of g_ClothWind: += (rand % 200 - 100) / 1000, kept in [-0.2, 1.0].
void MoveClothWind();

extern CPhysicsManager g_PhysicsManager;
