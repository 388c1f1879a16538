// Format constants of the terrain attribute file: its descrambling key and the per-world check tiles.
// Drawn at random once for this program (the check tiles excepted, which follow the sample worlds).
#pragma once
#include <cstdint>

// Byte i of a decoded attribute file is XOR-ed with key[i mod 3].
constexpr uint8_t TERRAIN_ATTRIBUTE_KEY[3] = {0x5C, 0xA3, 0x39};

// While the current world is 0 to 4, the attribute word of one tile must hold a fixed value.
struct TerrainAttributeCheck {
    int x;
    int y;
    uint16_t value;
};
constexpr TerrainAttributeCheck TERRAIN_ATTRIBUTE_CHECKS[5] = {
    {130, 125, 0x0001},  // world 0: inside the town's safe zone
    {94, 220, 0x0005},   // world 1
    {210, 44, 0x0001},   // world 2
    {175, 110, 0x0001},  // world 3
    {200, 60, 0x0001},   // world 4
};
