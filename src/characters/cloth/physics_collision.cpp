// The colliders of a cloth: a point fixed to a bone of the owner, and the sphere that pushes vertices out.
#include "characters/cloth/physics_collision.h"

#include <cmath>

#include "characters/cloth/physics_vertex.h"

void CPhysicsCollision::Clear() {
    for (int i = 0; i < 3; ++i) m_fOffset[i] = m_fCenter[i] = 0.0f;
    m_iBone = 0;
}

void CPhysicsCollision::SetCenter(float x, float y, float z) {
    m_fCenter[0] = x;
    m_fCenter[1] = y;
    m_fCenter[2] = z;
}

void CPhysicsColSphere::SetSphere(float x, float y, float z, float radius, int bone) {
    m_fOffset[0] = x;
    m_fOffset[1] = y;
    m_fOffset[2] = z;
    m_fRadius = radius;
    const double r = static_cast<double>(radius);
    m_fRadiusSquared = FloatAtOrAbove(r * r);
    m_iBone = bone;
}
