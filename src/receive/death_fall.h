// The fall of a dying character off an edge of the terrain.
#pragma once

struct CHARACTER;
struct OBJECT;

// A body dying on a falling tile starts its flight: in Zivad Ivodov on a tile of bit 0x08 it drops
// straight down; elsewhere on a tile of bit 0x20 it is thrown towards the neighbouring 0x08 tile.
void ApplyDeathFall(CHARACTER* character, OBJECT* object);
