// The cloth physics manager. No cloth object exists before capes are built, so only the wind moves.
#include "characters/physics_manager.h"

CPhysicsManager g_PhysicsManager;

void CPhysicsManager::Move(float step) { m_fWindTime += step; }

void CPhysicsManager::Render() {}
