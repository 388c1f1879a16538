// The effects' definitions of the world code's upward calls, for programs that do not link them.
#include "fakes/effects/world_calls.h"

#include <cstdio>
#include <string>

#include "fakes/fake_calls.h"
#include "world/upcalls.h"

namespace fakes {

std::vector<WorldSwingPoint>& SwingPoints() {
    static std::vector<WorldSwingPoint> points;
    return points;
}

namespace {
const ResetHook s_Reset([] { SwingPoints().clear(); });
}  // namespace

}  // namespace fakes

// The character code calls these two as well (both through world/upcalls.h); in a program that links
// it, the character calls' fake (with the character's record in its text) is the one used, so these are
// weak.
__attribute__((weak)) void SpawnPuffsAtObjectOffset(int kind, OBJECT*, float x, float y, float z) {
    char text[64];
    std::snprintf(text, sizeof(text), "kind %d at %g,%g,%g", kind, x, y, z);
    fakes::Record("SpawnPuffsAtObjectOffset", text);
}
void PushObjectAwayFromHero(OBJECT*) { fakes::Record("PushObjectAwayFromHero"); }
void RenderSmallParticles() { fakes::Record("RenderSmallParticles"); }
void ClearEffectPools() { fakes::Record("ClearEffectPools"); }

__attribute__((weak)) void AddWeaponSwingPoint(CHARACTER* owner, const float a[3], const float b[3],
                                               const float colour[3], int kind, bool isShort, int key) {
    fakes::Record("AddWeaponSwingPoint", "kind " + std::to_string(kind) + " key " + std::to_string(key));
    fakes::WorldSwingPoint p{owner, {a[0], a[1], a[2]}, {b[0], b[1], b[2]}, {colour[0], colour[1], colour[2]},
                        kind, isShort, key};
    fakes::SwingPoints().push_back(p);
}

void SpawnRingOfBursts(const float point[3], int kind) {
    char text[96];
    std::snprintf(text, sizeof(text), "%g,%g,%g kind %d", point[0], point[1], point[2], kind);
    fakes::Record("SpawnRingOfBursts", text);
}
