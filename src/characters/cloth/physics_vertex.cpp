// One particle of a cloth: clearing, placing, and the wind and gravity of a step.
#include "characters/cloth/physics_vertex.h"

#include <cmath>

#include "characters/cloth/physics_cloth.h"
#include "core/scene_state.h"

namespace {
constexpr float GRAVITY = 9.8f;
constexpr float FORCE_SCALE = 0.0025f;
}  // namespace

float GustFactor(int distance) {
    // A ring of weaker wind around the gust vertex; beyond it the wind is full again.
    static const float kFactors[7] = {6.0f, 6.0f, 5.0f, 4.0f, 3.0f, 0.0f, 6.0f};
    if (distance < 0) distance = -distance;
    return kFactors[distance > 6 ? 6 : distance];
}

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
    if (IsPinned()) {
        Force[0] = Force[1] = Force[2] = 0.0f;
        return;
    }
    const float d = GustFactor(gustDistance);
    for (int i = 0; i < 3; ++i) Force[i] = d * g_ClothWindVector[i] - 0.01f * Velocity[i];
    if ((flags & 0x300) == CLOTH_FLAG_STIFF) Force[2] += (w + 0.1f) * d;
    if ((flags & 0x300) == CLOTH_FLAG_GUSTY) Force[2] += d * w;
    switch (flags & 0xE000) {
    case CLOTH_FLAG_FLUTTER:
        Force[0] -= 0.5f * d * w;
        Force[2] += 0.5f * (w + 0.1f) * d * 5.0f * std::sin(0.003f * g_fWorldTime);
        Force[2] -= GRAVITY * FORCE_SCALE * 50.0f;
        break;
    case CLOTH_FLAG_PUSH_MINUS_X: Force[0] -= 0.8f * d * w; break;
    case CLOTH_FLAG_PUSH_PLUS_X: Force[0] += 0.8f * d * w; break;
    default: break;
    }
    const float weight = (flags & 0xC00) == CLOTH_FLAG_HEAVY ? 180.0f : 100.0f;
    Force[2] -= GRAVITY * FORCE_SCALE * weight;
}

