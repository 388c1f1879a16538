// The particle record shared by the particle pools and the per-world weather that fills them.
#pragma once
#include <cstdint>

#include "data/object_records.h"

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
    FollowedObject Target;
    float Rotation;
    int32_t Frame;
    uint8_t EnableMove;
    float Gravity;
    float Velocity[3];
    float TurningForce[3];
    float StartPosition[3];
};
