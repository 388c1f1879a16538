// One particle of a cloth, the link between two particles of the same cloth, and the cloth flags.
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
constexpr float CLOTH_GRAVITY = 9.8f;
constexpr float CLOTH_FORCE_SCALE = 0.0025f;
// Cloth flags; each group is read with its mask (0x3 edge, 0xC shape, 0x30, 0x300 wind, 0xC00
// weight, 0x3000 blend, 0xE000 wind mode), so two groups can share a bit.
constexpr int CLOTH_FLAG_CURVED = 0x1;
constexpr int CLOTH_FLAG_FLAT = 0x2;
constexpr int CLOTH_FLAG_TRAPEZOID = 0x4;
constexpr int CLOTH_FLAG_ARCH = 0x8;
constexpr int CLOTH_FLAG_SHIFTED = 0x10;
constexpr int CLOTH_FLAG_STIFF = 0x100;
constexpr int CLOTH_FLAG_GUSTY = 0x200;
constexpr int CLOTH_FLAG_HEAVY = 0x400;
constexpr int CLOTH_FLAG_ALPHA = 0x1000;
constexpr int CLOTH_FLAG_ADDITIVE = 0x2000;
constexpr int CLOTH_FLAG_KEEP_BLEND = 0x3000;
constexpr int CLOTH_FLAG_FLUTTER = 0x4000;
constexpr int CLOTH_FLAG_PUSH_MINUS_X = 0x8000;
constexpr int CLOTH_FLAG_PUSH_PLUS_X = 0xC000;
constexpr int CLOTH_FLAG_GRID = 0x10000000;
constexpr int CLOTH_FLAG_SOFT = 0x20000000;
constexpr int CLOTH_FLAG_GLITTER = 0x40000000;

// Gust factor of a vertex at a given grid distance from the gust vertex.
inline float GustFactor(int distance) {
    // A ring of weaker wind around the gust vertex; beyond it the wind is full again.
    static constexpr float kFactors[7] = {6.0f, 6.0f, 5.0f, 4.0f, 3.0f, 0.0f, 6.0f};
    if (distance < 0) distance = -distance;
    return kFactors[distance > 6 ? 6 : distance];
}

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
    // The same with the gust factor, the wind vector and the flutter's sine of the world time taken
    // once per step by the caller.
    void AddWind(float gust, int flags, float w, const float windVector[3], float flutterSine) {
        if (IsPinned()) {
            Force[0] = Force[1] = Force[2] = 0.0f;
            return;
        }
        const float d = gust;
        for (int i = 0; i < 3; ++i) Force[i] = d * windVector[i] - 0.01f * Velocity[i];
        if ((flags & 0x300) == CLOTH_FLAG_STIFF) Force[2] += (w + 0.1f) * d;
        if ((flags & 0x300) == CLOTH_FLAG_GUSTY) Force[2] += d * w;
        switch (flags & 0xE000) {
        case CLOTH_FLAG_FLUTTER:
            Force[0] -= 0.5f * d * w;
            Force[2] += 0.5f * (w + 0.1f) * d * 5.0f * flutterSine;
            Force[2] -= CLOTH_GRAVITY * CLOTH_FORCE_SCALE * 50.0f;
            break;
        case CLOTH_FLAG_PUSH_MINUS_X: Force[0] -= 0.8f * d * w; break;
        case CLOTH_FLAG_PUSH_PLUS_X: Force[0] += 0.8f * d * w; break;
        default: break;
        }
        const float weight = (flags & 0xC00) == CLOTH_FLAG_HEAVY ? 180.0f : 100.0f;
        Force[2] -= CLOTH_GRAVITY * CLOTH_FORCE_SCALE * weight;
    }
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
