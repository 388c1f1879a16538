// The ground-mark pool: flat squares that turn, rise and fade out within 18 ticks, drawn additively.
#pragma once
#include <cstdint>

struct GroundMark {
    uint8_t Live;
    int32_t Type;  // texture id
    int32_t LifeTime;
    float Scale;  // half the side of the square
    float Light[3];
    float Velocity[3];
    float Position[3];
    float Angle[3];  // degrees; only the third turns the square
};

constexpr int MAX_GROUND_MARKS = 100;

extern GroundMark g_GroundMarks[MAX_GROUND_MARKS];

// Takes the first free slot; a full pool creates nothing.
void CreateGroundMark(int texture, const float position[3], float angle);
void UpdateGroundMarks();
void RenderGroundMarks();
// One additive square of side 2 x halfSize about the vertical axis through the position.
void RenderGroundMark(int texture, const float position[3], float halfSize, float angle);
