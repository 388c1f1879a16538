// The world behaviours' definitions of the world code's upward calls, for programs that do not link them.
#include "fakes/world_behaviours/world_calls.h"

#include <string>

#include "fakes/fake_calls.h"
#include "world/upcalls.h"

namespace fakes {

// Writes calls made by the world code into the fake call record, name first and with arguments
// where they help a test tell calls apart. Two functions also answer from the globals here, which
// a test sets before running the code and the reset hook restores.
bool g_bZedivezEarlyState = false;
float g_fCameraTourPitch = 0.0f;

namespace {
const ResetHook s_Reset([] {
    g_bZedivezEarlyState = false;
    g_fCameraTourPitch = 0.0f;
});
}  // namespace

}  // namespace fakes

void ChaosCastleWorld::CreateRandomEffect(int column, int row) {
    fakes::Record("ChaosCastleWorld::CreateRandomEffect", std::to_string(column) + "," + std::to_string(row));
}
void UpdateGateSwing(OBJECT*) { fakes::Record("UpdateGateSwing"); }
void ResetDirection() { fakes::Record("ResetDirection"); }
void ClearZedivezDirection() { fakes::Record("ClearZedivezDirection"); }
void LoadCameraTour(const char* path) { fakes::Record("LoadCameraTour", path); }
// The adjustment reaches only the record, with six decimals (1.5 reads "1.500000"); it never
// changes the answer.
float AdjustCameraTourDistance(float adjust) {
    fakes::Record("AdjustCameraTourDistance", std::to_string(adjust));
    return fakes::g_fCameraTourPitch;
}
bool IsZedivezEarlyState() {
    fakes::Record("IsZedivezEarlyState");
    return fakes::g_bZedivezEarlyState;
}
