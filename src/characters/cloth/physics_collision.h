// The colliders of a cloth: a point fixed to a bone of the owner, and the sphere that pushes vertices out.
#pragma once

#include "characters/cloth/physics_vertex.h"

class CPhysicsCollision {
public:
    virtual ~CPhysicsCollision() = default;
    virtual int GetType() const { return 0; }
    virtual void Collide(CPhysicsVertex& /*vertex*/) {}
    void Clear();
    const float* GetOffset() const { return m_fOffset; }
    int GetBone() const { return m_iBone; }
    void SetCenter(float x, float y, float z);
    const float* GetCenter() const { return m_fCenter; }

protected:
    float m_fOffset[3] = {0.0f, 0.0f, 0.0f};  // in the bone's frame
    int m_iBone = 0;
    float m_fCenter[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // world position of this step; the last lane stays 0
};

class CPhysicsColSphere final : public CPhysicsCollision {
public:
    int GetType() const override { return 1; }
    void SetSphere(float x, float y, float z, float radius, int bone);
    float GetRadius() const { return m_fRadius; }
    float GetRadiusSquared() const { return m_fRadiusSquared; }
    // A vertex inside the sphere gets the correction that puts it on the surface.
    void Collide(CPhysicsVertex& vertex) override {
        __m128 d = _mm_sub_ps(clothsimd::Load(vertex.Position), _mm_loadu_ps(m_fCenter));
        const float squared = clothsimd::SquaredLength(d);
        // At or beyond the radius the root would only confirm it.
        if (squared >= m_fRadiusSquared) return;
        float len = std::sqrt(squared);
        if (len < 0.01f) {
            d = _mm_set_ss(0.01f);
            len = 0.01f;
        }
        if (len >= m_fRadius) return;
        vertex.AddCorrection(_mm_mul_ps(d, _mm_set1_ps((m_fRadius - len) / len)));
    }

private:
    float m_fRadius = 0.0f;
    float m_fRadiusSquared = 0.0f;  // the smallest float at or above the radius squared in double
};
