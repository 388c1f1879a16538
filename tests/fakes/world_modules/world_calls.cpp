// The world modules' definitions of the world code's upward calls, for programs that do not link them.
#include "fakes/world_modules/world_calls.h"

#include <string>

#include "fakes/fake_calls.h"
#include "world/upcalls.h"

namespace fakes {

// Records the world code's calls and answers them from globals that a test sets first. Nothing
// here touches the objects, models or references passed in, so what a test observes comes from the
// world code itself and from the answers it was given.
bool g_bCastleSiegeInProgress = false;
bool g_bWorldChainHandles = false;
int g_iOccupationState = 0;
bool g_bWaterSurface = false;
float g_fWaterHeight = 0.0f;
int g_iBoidTaken = 0;

namespace {
const ResetHook s_Reset([] {
    g_bCastleSiegeInProgress = false;
    g_bWorldChainHandles = false;
    g_iOccupationState = 0;
    g_bWaterSurface = false;
    g_fWaterHeight = 0.0f;
    g_iBoidTaken = 0;
});
}  // namespace

}  // namespace fakes

bool IsCastleSiegeInProgress() {
    fakes::Record("IsCastleSiegeInProgress");
    return fakes::g_bCastleSiegeInProgress;
}

// The five hooks that return g_bWorldChainHandles, from here to ObjectAmbientEffect, share that
// one flag: a test can't have one handle an object and another decline, but the recorded names
// tell them apart.
bool SetupWorldObject(OBJECT*) {
    fakes::Record("SetupWorldObject");
    return fakes::g_bWorldChainHandles;
}
bool TickWorldObject(OBJECT*) {
    fakes::Record("TickWorldObject");
    return fakes::g_bWorldChainHandles;
}
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) {
    fakes::Record("DrawWorldObjectEffects");
    return fakes::g_bWorldChainHandles;
}
void DrawWorldObjectOverlay(OBJECT*, BmdModel*) { fakes::Record("DrawWorldObjectOverlay"); }
// Both references keep the caller's values, even when the answer is true.
bool UpdateAmbientEffect(int&, int&) {
    fakes::Record("UpdateAmbientEffect");
    return fakes::g_bWorldChainHandles;
}
bool ObjectAmbientEffect(OBJECT*, int&, int&) {
    fakes::Record("ObjectAmbientEffect");
    return fakes::g_bWorldChainHandles;
}

void Zedivez3rdWorld::ClearState() { fakes::Record("Zedivez3rdWorld::ClearState"); }
// Fixed at false and unrecorded, so no global can open the tower.
bool Zedivez3rdWorld::IsTowerOpen() { return false; }
void CastleSiegeWorld::LoadWorld() { fakes::Record("CastleSiegeWorld::LoadWorld"); }
int ZozAvuz34::GetOccupationState() {
    fakes::Record("ZozAvuz34::GetOccupationState");
    return fakes::g_iOccupationState;
}
bool KorvathWorld::CreateWaterSurface() {
    fakes::Record("KorvathWorld::CreateWaterSurface");
    return fakes::g_bWaterSurface;
}
// The position is cut toward zero for the record, so 12.9 and -3.5 read "12,-3". The height is the
// same at every position.
float KorvathWorld::GetWaterHeight(float x, float y) {
    fakes::Record("KorvathWorld::GetWaterHeight", std::to_string(int(x)) + "," + std::to_string(int(y)));
    return fakes::g_fWaterHeight;
}
int KorvathWorld::CreateBoid(OBJECT*) {
    fakes::Record("KorvathWorld::CreateBoid");
    return fakes::g_iBoidTaken;
}
void KorvathWorld::MoveBoid(OBJECT*) { fakes::Record("KorvathWorld::MoveBoid"); }
void Zedivez2ndWorld::LoadEntranceNpcModel() { fakes::Record("Zedivez2ndWorld::LoadEntranceNpcModel"); }
// Only the texture and the whole-number position are recorded; calls that differ just in the other
// arguments look alike.
void KorvathWorld::RenderWaterEffect(int texture, float x, float y, float, float, const float*, float, float, float) {
    fakes::Record("KorvathWorld::RenderWaterEffect",
                  std::to_string(texture) + " at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
}
