// One particle of a cloth: wind and gravity, integration, averaged corrections and the length limit.
#include "characters/cloth/physics_vertex.h"

#include <cmath>

#include "characters/cloth/physics_cloth.h"
#include "core/math_3d.h"
#include "core/scene_state.h"

namespace {
constexpr float GRAVITY = 9.8f;
constexpr float FORCE_SCALE = 0.0025f;
constexpr float ACCELERATION_SCALE = 400.0f;
constexpr float TEAR_STRETCH = 20.0f;

float SafeLength(const float d[3]) {
    const float len = VectorLength(d);
    return len < 0.001f ? 0.001f : len;
}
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

float CPhysicsVertex::GetDistance(const CPhysicsVertex& other, float out[3]) const {
    VectorSubtract(Position, other.Position, out);
    return VectorLength(out);
}

void CPhysicsVertex::AddForce(float fx, float fy, float fz) {
    Force[0] += fx;
    Force[1] += fy;
    Force[2] += fz;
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

void CPhysicsVertex::Integrate(float dt) {
    if (IsPinned()) return;
    for (int i = 0; i < 3; ++i) {
        Velocity[i] += Force[i] * ACCELERATION_SCALE * dt;
        Position[i] += Velocity[i] * dt;
    }
}

void CPhysicsVertex::AddCorrection(const float v[3]) {
    for (int i = 0; i < 3; ++i) CorrectionSum[i] += v[i];
    ++CorrectionCount;
}

void CPhysicsVertex::AddLinkCorrection(CPhysicsVertex& other, float restLength) {
    float d[3];
    VectorSubtract(Position, other.Position, d);
    const float len = SafeLength(d);
    const float k = (len - restLength) * 0.5f / len;
    for (int i = 0; i < 3; ++i) {
        CorrectionSum[i] -= d[i] * k;
        other.CorrectionSum[i] += d[i] * k;
    }
    ++CorrectionCount;
    ++other.CorrectionCount;
}

void CPhysicsVertex::ApplyCorrection() {
    if (!IsPinned() && CorrectionCount > 0)
        for (int i = 0; i < 3; ++i) Position[i] += CorrectionSum[i] / static_cast<float>(CorrectionCount);
    CorrectionSum[0] = CorrectionSum[1] = CorrectionSum[2] = 0.0f;
    CorrectionCount = 0;
}

bool CPhysicsVertex::LimitLength(const CPhysicsVertex& other, float minLength, float restLength) {
    if (IsPinned()) return true;
    float d[3];
    VectorSubtract(Position, other.Position, d);
    const float len = SafeLength(d);
    if (len > TEAR_STRETCH * restLength) return false;
    float target = len;
    if (len > restLength)
        target = restLength;
    else if (len < minLength)
        target = minLength;
    if (target != len)
        for (int i = 0; i < 3; ++i) Position[i] -= d[i] * (len - target) / len;
    return true;
}
