// How the modules make their own monsters: the model opened, the character made, sized and unarmed.
#pragma once

#include <initializer_list>

struct CHARACTER;

struct ModuleBone {
    const char* name;
    int bone;
};

// Monster model n (the character's model 610 + n) at the tile, the server's key, facing the angle; both
// weapons taken away and the named bones registered. Null when no character could be made.
CHARACTER* MakeModuleMonster(int number, int tileX, int tileY, int key, float scale,
                             std::initializer_list<ModuleBone> bones = {}, float angle = 0.0f);
