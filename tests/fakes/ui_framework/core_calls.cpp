// The key-state table's definitions of the core code's upward calls, for programs that do not link it.
#include "fakes/ui_framework/core_calls.h"

#include <cstring>
#include <string>

#include "core/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

bool g_bKeyPressed[256] = {};
bool g_bKeyUp[256] = {};

namespace {
const ResetHook s_Reset([] {
    std::memset(g_bKeyPressed, 0, sizeof g_bKeyPressed);
    std::memset(g_bKeyUp, 0, sizeof g_bKeyUp);
});

bool Answer(const bool (&keys)[256], int virtualKey) { return virtualKey >= 0 && virtualKey < 256 && keys[virtualKey]; }
}  // namespace

}  // namespace fakes

bool IsKeyPressed(int virtualKey) {
    fakes::Record("IsKeyPressed", std::to_string(virtualKey));
    return fakes::Answer(fakes::g_bKeyPressed, virtualKey);
}

bool IsKeyUp(int virtualKey) {
    fakes::Record("IsKeyUp", std::to_string(virtualKey));
    return fakes::Answer(fakes::g_bKeyUp, virtualKey);
}
