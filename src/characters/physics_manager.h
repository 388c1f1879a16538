// The cloth physics manager: the wind that capes use and every cloth (least form: the wind).
#pragma once

class CPhysicsManager {
public:
    // Moves the wind and every cloth by the time step.
    void Move(float step);
    // Draws every cloth.
    void Render();
    float GetWindTime() const { return m_fWindTime; }
    void Reset() { m_fWindTime = 0.0f; }

private:
    float m_fWindTime = 0.0f;
};

extern CPhysicsManager g_PhysicsManager;
