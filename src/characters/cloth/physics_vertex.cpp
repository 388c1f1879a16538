// One particle of a cloth: clearing, placing, and the wind and gravity of a step.
#include "characters/cloth/physics_vertex.h"

#include <cmath>

#include "characters/cloth/physics_cloth.h"
#include "core/scene_state.h"

void CPhysicsVertex::Clear() {
    for (int i = 0; i < 3; ++i) Force[i] = Velocity[i] = Position[i] = CorrectionSum[i] = 0.0f;
    Flags = 0;
    CorrectionCount = 0;
}

void CPhysicsVertex::SetPosition(float x, float y, float z, bool pin) {
    Position[0] = x;
    Position[1] = y;
    Position[2] = z;
    if (pin) Flags |= 1;
}

void CPhysicsVertex::AddWindForce(int gustDistance, int flags, float w) {
    AddWind(GustFactor(gustDistance), flags, w, g_ClothWindVector, std::sin(0.003f * g_fWorldTime));
}
