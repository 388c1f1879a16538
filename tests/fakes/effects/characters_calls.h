// The effects as the character code's upward calls meet them in a program that does not link them.
#pragma once
#include <vector>

namespace fakes {

// The points of every AddWeaponSwingPoint call, for tests that measure the trail.
struct SwingPoint {
    int index;  // the owner's record, -1 for none
    float a[3];
    float b[3];
    float colour[3];
    int kind;
    bool isShort;
    int key;
};
extern std::vector<SwingPoint> g_SwingPoints;

// The point and arguments of every SpawnExplosion call.
struct Explosion {
    float point[3];
    bool flash;
    int kind;
};
extern std::vector<Explosion> g_Explosions;

}  // namespace fakes
