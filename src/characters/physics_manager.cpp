// The cloth physics manager: the shared cloth wind and a list of cloths stepped and drawn together.
#include "characters/physics_manager.h"

#include "characters/cloth/physics_cloth.h"
#include "core/random.h"

// Owns the listed cloths through raw pointers: they are kept from Add until Remove or the
// destructor releases and deletes them. A tick moves the shared wind first, then steps the cloths
// in the order they were added.
CPhysicsManager g_PhysicsManager;

void MoveClothWind() {
    // The remainder 0 to 199 becomes a step of -0.1 to +0.099, which the two limits below then
    // clamp.
    g_ClothWind += static_cast<float>(Random() % 200 - 100) * 0.001f;
    if (g_ClothWind < -0.2f) g_ClothWind = -0.2f;
    if (g_ClothWind >= 1.0f) g_ClothWind = 1.0f;
}

CPhysicsManager::~CPhysicsManager() {
    for (CPhysicsCloth* cloth : m_Cloths) {
        cloth->Release();
        delete cloth;
    }
    m_Cloths.clear();
}

void CPhysicsManager::Move(float dt) {
    MoveClothWind();
    for (CPhysicsCloth* cloth : m_Cloths) cloth->Move(dt);
}

void CPhysicsManager::Render() {
    for (CPhysicsCloth* cloth : m_Cloths) cloth->Render(nullptr, 0);
}

void CPhysicsManager::Add(CPhysicsCloth* cloth) {
    // Null is ignored; a pointer may be listed only once, because each entry is deleted.
    if (cloth) m_Cloths.push_back(cloth);
}

void CPhysicsManager::Remove(OBJECT* owner) {
    for (auto it = m_Cloths.begin(); it != m_Cloths.end(); ++it)
        if ((*it)->GetOwner() == owner) {
            (*it)->Release();
            delete *it;
            m_Cloths.erase(it);
            return;
        }
}
