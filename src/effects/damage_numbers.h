// The damage numbers floating over characters (least form: their pool).
#pragma once
#include <cstdint>

struct DamageNumber {
    uint8_t Live;
    int32_t Value;
    float Position[3];
    float Colour[3];
    float Alpha;
};

constexpr int MAX_DAMAGE_NUMBERS = 100;
extern DamageNumber g_DamageNumbers[MAX_DAMAGE_NUMBERS];
