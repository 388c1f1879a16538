// One particle of a cloth and the link between two particles of the same cloth.
#pragma once
#include <cmath>
#include <cstdint>

// Bits of a link's flags.
constexpr uint8_t LINK_RELAX = 1;   // moved towards the rest length each step
constexpr uint8_t LINK_SPRING = 2;  // pulls its ends together when stretched
constexpr uint8_t LINK_LIMIT = 4;   // holds vertex B between minimum and rest; tears past 20 x rest

struct PhysicsLink {
    int16_t VertexA;
    int16_t VertexB;
    float MinLength;
    float RestLength;
    uint8_t Flags;
};

constexpr float CLOTH_ACCELERATION_SCALE = 400.0f;
constexpr float CLOTH_TEAR_STRETCH = 20.0f;

// Gust factor of a vertex at a given grid distance from the gust vertex.
float GustFactor(int distance);

// A plain record without a vtable: the step runs over arrays of them, and the hot operations below are
// inline so a step's loops stay in one place.
class CPhysicsVertex {
public:
    void Clear();
    void SetPosition(float x, float y, float z, bool pin);
    const float* GetPosition() const { return Position; }
    bool IsPinned() const { return (Flags & 1) != 0; }
    // Squared length of this position minus the other's; the difference goes to out.
    float GetSquaredDistance(const CPhysicsVertex& other, float out[3]) const {
        for (int i = 0; i < 3; ++i) out[i] = Position[i] - other.Position[i];
        return out[0] * out[0] + out[1] * out[1] + out[2] * out[2];
    }
    // Length of this position minus the other's; the difference goes to out.
    float GetDistance(const CPhysicsVertex& other, float out[3]) const {
        return std::sqrt(GetSquaredDistance(other, out));
    }
    void AddForce(float fx, float fy, float fz) {
        Force[0] += fx;
        Force[1] += fy;
        Force[2] += fz;
    }
    // Rewrites the force from the shared wind vector, the cloth's wind kind and gravity.
    void AddWindForce(int gustDistance, int clothFlags, float wind);
    void Integrate(float dt) {
        if (IsPinned()) return;
        for (int i = 0; i < 3; ++i) {
            Velocity[i] += Force[i] * CLOTH_ACCELERATION_SCALE * dt;
            Position[i] += Velocity[i] * dt;
        }
    }
    void AddCorrection(const float v[3]) {
        for (int i = 0; i < 3; ++i) CorrectionSum[i] += v[i];
        ++CorrectionCount;
    }
    // Half the stretch of the link to other goes to each end's correction sum.
    void AddLinkCorrection(CPhysicsVertex& other, float restLength) {
        float d[3];
        float len = GetDistance(other, d);
        if (len < 0.001f) len = 0.001f;
        const float k = (len - restLength) * 0.5f / len;
        for (int i = 0; i < 3; ++i) {
            CorrectionSum[i] -= d[i] * k;
            other.CorrectionSum[i] += d[i] * k;
        }
        ++CorrectionCount;
        ++other.CorrectionCount;
    }
    void ApplyCorrection() {
        if (!IsPinned() && CorrectionCount > 0)
            for (int i = 0; i < 3; ++i) Position[i] += CorrectionSum[i] / static_cast<float>(CorrectionCount);
        CorrectionSum[0] = CorrectionSum[1] = CorrectionSum[2] = 0.0f;
        CorrectionCount = 0;
    }
    // Holds this (the link's B end) between minimum and rest length from other; false when the link
    // is stretched past 20 times its rest length.
    bool LimitLength(const CPhysicsVertex& other, float minLength, float restLength) {
        if (IsPinned()) return true;
        float d[3];
        const float squared = GetSquaredDistance(other, d);
        // Strictly between the two lengths nothing moves, and the root is not needed.
        const double lo = static_cast<double>(minLength < 0.001f ? 0.001f : minLength);
        const double hi = static_cast<double>(restLength);
        if (squared > lo * lo && squared < hi * hi) return true;
        float len = std::sqrt(squared);
        if (len < 0.001f) len = 0.001f;
        if (len > CLOTH_TEAR_STRETCH * restLength) return false;
        float target = len;
        if (len > restLength)
            target = restLength;
        else if (len < minLength)
            target = minLength;
        if (target != len)
            for (int i = 0; i < 3; ++i) Position[i] -= d[i] * (len - target) / len;
        return true;
    }

    float Force[3];
    float Velocity[3];
    float Position[3];
    uint8_t Flags;
    int32_t CorrectionCount;
    float CorrectionSum[3];
};
