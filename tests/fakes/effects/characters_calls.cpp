// The effects' definitions of the character code's upward calls, for programs that do not link them.
#include "fakes/effects/characters_calls.h"

#include "characters/upcalls.h"
#include "world/upcalls.h"
#include "fakes/character_text.h"
#include "fakes/fake_calls.h"

namespace fakes {

// Replaces the blood, spark, puff, explosion and swing trail calls with log lines that describe
// their arguments. Swing points and explosions are also stored as structures, because a test that
// measures them needs the exact floats and the text rounds or omits them. The reset hook empties
// both lists before each test.
std::vector<SwingPoint> g_SwingPoints;
std::vector<Explosion> g_Explosions;

namespace {
const ResetHook s_Reset([] {
    g_SwingPoints.clear();
    g_Explosions.clear();
});
}  // namespace

}  // namespace fakes

using fakes::CharacterText;
using fakes::PointText;

// The object must not be null, because its type is read for the log.
void SpawnBloodAtBone(OBJECT* object) { fakes::Record("SpawnBloodAtBone", std::to_string(object->Type)); }

void UpdateSwingTrails() { fakes::Record("UpdateSwingTrails"); }

void AddWeaponSwingPoint(CHARACTER* owner, const float a[3], const float b[3], const float colour[3], int kind,
                         bool isShort, int key) {
    fakes::Record("AddWeaponSwingPoint", CharacterText(owner) + " kind " + std::to_string(kind) +
                                             (isShort ? " short" : "") + " key " + std::to_string(key));
    // Stores the owner's table index rather than its pointer, so a test can compare plain numbers;
    // no owner, or one outside the table, becomes -1. The three points start as zeros because
    // array parameters arrive as pointers and cannot initialise the arrays directly.
    fakes::SwingPoint p{fakes::CharacterIndex(owner), {}, {}, {}, kind, isShort, key};
    for (int k = 0; k < 3; ++k) {
        p.a[k] = a[k];
        p.b[k] = b[k];
        p.colour[k] = colour[k];
    }
    fakes::g_SwingPoints.push_back(p);
}

void SpawnHitSparkBurst(int first, CHARACTER* character, const float hitPoint[3], const float /*angle*/[3]) {
    fakes::Record("SpawnHitSparkBurst", std::to_string(first) + " " + CharacterText(character) + " " +
                                            PointText(hitPoint));
}

void SpawnPuffsAtObjectOffset(int kind, OBJECT* object, float x, float y, float z) {
    // Gathers the three floats into an array because PointText takes a point, not separate values.
    const float offset[3] = {x, y, z};
    fakes::Record("SpawnPuffsAtObjectOffset",
                  std::to_string(kind) + " " + std::to_string(object->Type) + " " + PointText(offset));
}

void SpawnExplosion(const float point[3], bool flash, int kind) {
    // Point 1,2,3 with flash and kind 0 logs "SpawnExplosion 1,2,3 flash kind 0"; without flash
    // the word is left out.
    fakes::Record("SpawnExplosion", PointText(point) + (flash ? " flash" : "") + " kind " + std::to_string(kind));
    fakes::g_Explosions.push_back({{point[0], point[1], point[2]}, flash, kind});
}

void SpawnSmallParticle(int type, const float position[3], float /*angleZ*/, const float /*light*/[3], float scale) {
    // The scale goes through std::to_string and so has six decimals: 0.5 reads "0.500000", while
    // the same value in the position reads "0.5". Expected strings must follow both forms.
    fakes::Record("SpawnSmallParticle", std::to_string(type) + " " + PointText(position) + " scale " +
                                            std::to_string(scale));
}

void SpawnEnergyRibbonsAt(OBJECT* target, const float point[3]) {
    // A null target is accepted and logged as type -1.
    fakes::Record("SpawnEnergyRibbonsAt", std::to_string(target ? target->Type : -1) + " " + PointText(point));
}
