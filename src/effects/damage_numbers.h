// The damage and experience numbers that pop up over characters, rise, shrink and fade.
#pragma once
#include <cstdint>

struct DamageNumber {
    uint8_t Live;
    int32_t Value;  // -1 and -2 are two pictures instead of digits
    float Size;     // of one digit, shrinking to 15
    float Position[3];
    float Colour[3];
    uint8_t Rising;
    float Speed;      // 10 at creation, 0.3 less each tick; gone at 0; alpha is speed x 0.4
    uint8_t Waiting;  // hidden until it has climbed above its target height
    float TargetHeight;
};

constexpr int MAX_DAMAGE_NUMBERS = 100;
extern DamageNumber g_DamageNumbers[MAX_DAMAGE_NUMBERS];

// Takes the first free slot, 140 units above the point; a full pool shows nothing.
void CreateDamageNumber(const float position[3], int value, const float colour[3], float size, uint8_t rising,
                        uint8_t waiting);
void UpdateDamageNumbers();
// Band 1 draws only numbers up to height 350, band 2 only those above 300, band 0 all.
void RenderDamageNumbers(int band);
