// The world modules' definitions of the upward calls of the character code's model and skill passes,
// for programs that do not link them.
#include "fakes/world_modules/characters_calls_passes.h"

#include <string>

#include "characters/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

// Notes what the model and skill passes ask of the world modules. The mesh hooks all funnel into
// MeshHook, which records the place asked and lets one chosen place claim the object. Pulsing
// lights are kept as full entries besides their short record, so a test can check positions and
// colours.
std::vector<PulsingLight> g_PulsingLights;
float g_fPulse = 0.5f;
int g_iMeshHookThatDraws = -1;

namespace {
const ResetHook s_Reset([] {
    g_PulsingLights.clear();
    g_fPulse = 0.5f;
    g_iMeshHookThatDraws = -1;
});
}  // namespace

// Records before answering, so the call list shows how far the asking went. With
// g_iMeshHookThatDraws at 2, place 2 answers true and the others false; -1 matches none of the
// places 0 to 13.
bool MeshHook(int place, int value) {
    Record("DrawWorldObjectMesh", std::to_string(place) + " " + std::to_string(value));
    return place == g_iMeshHookThatDraws;
}

}  // namespace fakes

void AddWaterRipple(int x, int y, int radius, int strength) {
    fakes::Record("AddWaterRipple", std::to_string(x) + "," + std::to_string(y) + " radius " + std::to_string(radius) +
                                        " strength " + std::to_string(strength));
}

void CastleSiegeWorld::RenderPulsingLight(int texture, int mode, float x, float y, float width, float height,
                                          float light[3]) {
    fakes::Record("RenderPulsingLight", std::to_string(texture) + " mode " + std::to_string(mode));
    // Copied before the scaling below, which writes into the caller's own array. In mode 64 with a
    // pulse of 0.5, a light of 0.8 is kept here as 0.8 and goes back as 0.4; other modes hand it
    // back unchanged.
    fakes::g_PulsingLights.push_back({texture, mode, x, y, width, height, {light[0], light[1], light[2]}});
    if (mode == 64)
        for (int k = 0; k < 3; ++k) light[k] *= fakes::g_fPulse;
}

// The first number is the hook's fixed place, which tests rely on. Places 0, 1 and 3 take no extra
// argument and report 0.
bool KorvathWorld::DrawWorldObjectMesh(OBJECT*, BmdModel*) { return fakes::MeshHook(0, 0); }
bool CastleSiegeWorld::DrawWorldObjectMesh(OBJECT*, BmdModel*) { return fakes::MeshHook(1, 0); }
bool HuntingGroundWorld::DrawWorldObjectMesh(OBJECT*, BmdModel*, int set) { return fakes::MeshHook(2, set); }
bool ZozAvuz35::DrawWorldObjectMesh(OBJECT*, BmdModel*) { return fakes::MeshHook(3, 0); }
bool EdrinWorld::DrawWorldObjectMesh(OBJECT*, BmdModel*, int set) { return fakes::MeshHook(4, set); }
bool ZozAvuz34::DrawWorldObjectMesh(OBJECT*, BmdModel*, int extra) { return fakes::MeshHook(5, extra); }
bool Zedivez1stWorld::DrawWorldObjectMesh(OBJECT*, BmdModel*, int value) { return fakes::MeshHook(6, value); }
bool Zedivez2ndWorld::DrawWorldObjectMesh(OBJECT*, BmdModel*, int value) { return fakes::MeshHook(7, value); }
bool Zedivez3rdWorld::DrawWorldObjectMesh(OBJECT*, BmdModel*, int set) { return fakes::MeshHook(8, set); }
bool DrawGM3rdChangeUpWorldObjectMesh(OBJECT*, BmdModel*, int value) { return fakes::MeshHook(9, value); }
bool DrawCursedTempleWorldObjectMesh(OBJECT*, BmdModel*, int set) { return fakes::MeshHook(10, set); }
bool GMNewTown::DrawWorldObjectMesh(OBJECT*, BmdModel*, int set) { return fakes::MeshHook(11, set); }
bool GMSwampOfQuiet::DrawWorldObjectMesh(OBJECT*, BmdModel*, int set) { return fakes::MeshHook(12, set); }
bool DrawMapProcessWorldObjectMesh(OBJECT*, BmdModel*, int value) { return fakes::MeshHook(13, value); }
