// The program's definitions of the world modules' upward calls, for test programs that do not link it.
#include "fakes/app/world_modules_calls.h"

#include "fakes/fake_calls.h"
#include "world_modules/upcalls.h"

namespace fakes {

// Records the world modules' calls by name and keeps printed portal labels a second time as
// structs, so a test can compare point and text without parsing the record. The list is created on
// first use, and the hook below empties it.
std::vector<PrintedPortalLabel>& PrintedPortalLabels() {
    static std::vector<PrintedPortalLabel> printed;
    return printed;
}

namespace {
const ResetHook s_Reset([] { PrintedPortalLabels().clear(); });
}  // namespace

}  // namespace fakes

// The label holds its own copy of the text, so the caller may reuse its buffer afterwards.
void PrintPortalLabel(int x, int y, const char* text) {
    fakes::Record("PrintPortalLabel", std::to_string(x) + "," + std::to_string(y) + " " + text);
    fakes::PrintedPortalLabels().push_back({x, y, text});
}

void MoveHuntingLogAside(int x, int y) {
    fakes::Record("MoveHuntingLogAside", std::to_string(x) + "," + std::to_string(y));
}
void ForgetZozAvuzTalk() { fakes::Record("ForgetZozAvuzTalk"); }
void MarkZozAvuzBattleClock() { fakes::Record("MarkZozAvuzBattleClock"); }
// Only whether a device was given is recorded; the object itself is not read.
void LinkZedivezEntranceDevice(OBJECT* device) {
    fakes::Record("LinkZedivezEntranceDevice", device ? "device" : "none");
}
void SendZedivezEnterRequestOnce() { fakes::Record("SendZedivezEnterRequestOnce"); }
void EndZedivezEntranceRun() { fakes::Record("EndZedivezEntranceRun"); }
