// The particle record and pool (least form: the creator's slot search and common defaults).
#pragma once
#include <cstdint>

struct OBJECT;

struct Particle {
    uint8_t Live;
    int32_t Type;
    int32_t TexType;
    int32_t SubType;
    float Scale;
    float Position[3];
    float Angle[3];
    float Light[3];
    float Alpha;
    int32_t LifeTime;
    OBJECT* Target;
    float Rotation;
    int32_t Frame;
    uint8_t EnableMove;
    float Gravity;
    float Velocity[3];
    float TurningForce[3];
    float StartPosition[3];
};

constexpr int MAX_PARTICLES = 3000;

extern Particle g_ParticlePool[MAX_PARTICLES];

// Takes the first free slot; a full pool creates nothing.
void SpawnParticle(int type, const float position[3], const float angle[3], const float light[3], int subType = 0,
                   float scale = 1.0f, OBJECT* owner = nullptr);
// Frees the first live particle of the type.
void RemoveParticleOfType(int type);
