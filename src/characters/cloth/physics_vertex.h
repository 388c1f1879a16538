// One particle of a cloth and the link between two particles of the same cloth.
#pragma once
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

// Gust factor of a vertex at a given grid distance from the gust vertex.
float GustFactor(int distance);

class CPhysicsVertex {
public:
    virtual ~CPhysicsVertex() = default;
    void Clear();
    void SetPosition(float x, float y, float z, bool pin);
    const float* GetPosition() const { return Position; }
    bool IsPinned() const { return (Flags & 1) != 0; }
    // Length of this position minus the other's; the difference goes to out.
    float GetDistance(const CPhysicsVertex& other, float out[3]) const;
    void AddForce(float fx, float fy, float fz);
    // Rewrites the force from the shared wind vector, the cloth's wind kind and gravity.
    void AddWindForce(int gustDistance, int clothFlags, float wind);
    void Integrate(float dt);
    void AddCorrection(const float v[3]);
    // Half the stretch of the link to other goes to each end's correction sum.
    void AddLinkCorrection(CPhysicsVertex& other, float restLength);
    void ApplyCorrection();
    // Holds this (the link's B end) between minimum and rest length from other; false when the link
    // is stretched past 20 times its rest length.
    bool LimitLength(const CPhysicsVertex& other, float minLength, float restLength);

    float Force[3];
    float Velocity[3];
    float Position[3];
    uint8_t Flags;
    int32_t CorrectionCount;
    float CorrectionSum[3];
};
