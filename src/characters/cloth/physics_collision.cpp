// The colliders of a cloth: a point fixed to a bone of the owner, and the sphere that pushes vertices out.
#include "characters/cloth/physics_collision.h"

#include <cmath>

#include "characters/cloth/physics_vertex.h"
#include "core/math_3d.h"

void CPhysicsCollision::Clear() {
    for (int i = 0; i < 3; ++i) m_fOffset[i] = m_fCenter[i] = 0.0f;
    m_iBone = 0;
}

void CPhysicsCollision::CollideAll(CPhysicsVertex* vertices, int count) {
    for (int n = 0; n < count; ++n) Collide(vertices[n]);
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
    m_iBone = bone;
}

void CPhysicsColSphere::Collide(CPhysicsVertex& vertex) {
    float d[3];
    VectorSubtract(vertex.Position, m_fCenter, d);
    const float squared = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    // At or beyond the radius the root would only confirm it.
    const double r = static_cast<double>(m_fRadius);
    if (squared >= r * r) return;
    float len = std::sqrt(squared);
    if (len < 0.01f) {
        d[0] = 0.01f, d[1] = 0.0f, d[2] = 0.0f;
        len = 0.01f;
    }
    if (len >= m_fRadius) return;
    float correction[3];
    VectorScale(d, (m_fRadius - len) / len, correction);
    vertex.AddCorrection(correction);
}

void CPhysicsColSphere::CollideAll(CPhysicsVertex* vertices, int count) {
    for (int n = 0; n < count; ++n) CPhysicsColSphere::Collide(vertices[n]);
}
