// The colliders of a cloth: a point fixed to a bone of the owner, and the sphere that pushes vertices out.
#pragma once

class CPhysicsVertex;

class CPhysicsCollision {
public:
    virtual ~CPhysicsCollision() = default;
    virtual int GetType() const { return 0; }
    virtual void Collide(CPhysicsVertex& /*vertex*/) {}
    // Collide for each of the vertices in order.
    virtual void CollideAll(CPhysicsVertex* vertices, int count);
    void Clear();
    const float* GetOffset() const { return m_fOffset; }
    int GetBone() const { return m_iBone; }
    void SetCenter(float x, float y, float z);
    const float* GetCenter() const { return m_fCenter; }

protected:
    float m_fOffset[3] = {0.0f, 0.0f, 0.0f};  // in the bone's frame
    int m_iBone = 0;
    float m_fCenter[3] = {0.0f, 0.0f, 0.0f};  // world position of this step
};

class CPhysicsColSphere : public CPhysicsCollision {
public:
    int GetType() const override { return 1; }
    void SetSphere(float x, float y, float z, float radius, int bone);
    float GetRadius() const { return m_fRadius; }
    // A vertex inside the sphere gets the correction that puts it on the surface.
    void Collide(CPhysicsVertex& vertex) override;
    void CollideAll(CPhysicsVertex* vertices, int count) override;

private:
    float m_fRadius = 0.0f;
};
