// The key-state table's definitions of the classic controls' upward calls, for programs that do not link it.
#include "fakes/ui_framework/ui_classic_calls.h"

#include <cstring>
#include <string>

#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

namespace fakes {

bool g_bKeyReleased[256] = {};
bool g_bKeyHeld[256] = {};

namespace {
const ResetHook s_Reset([] {
    std::memset(g_bKeyReleased, 0, sizeof g_bKeyReleased);
    std::memset(g_bKeyHeld, 0, sizeof g_bKeyHeld);
});
}  // namespace

}  // namespace fakes

bool IsKeyReleased(int virtualKey) {
    fakes::Record("IsKeyReleased", std::to_string(virtualKey));
    return virtualKey >= 0 && virtualKey < 256 && fakes::g_bKeyReleased[virtualKey];
}

bool IsKeyHeld(int virtualKey) {
    fakes::Record("IsKeyHeld", std::to_string(virtualKey));
    return virtualKey >= 0 && virtualKey < 256 && fakes::g_bKeyHeld[virtualKey];
}
