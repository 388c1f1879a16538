// The window system's definitions of the data code's upward calls, for programs that do not link it.
#include "fakes/ui_framework/data_calls.h"

#include <cstring>
#include <string>

#include "data/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

bool g_bWindowVisible[128] = {};
int g_iPersonalShopWindowKind = -1;

namespace {
const ResetHook s_Reset([] {
    std::memset(g_bWindowVisible, 0, sizeof g_bWindowVisible);
    g_iPersonalShopWindowKind = -1;
});
}  // namespace

}  // namespace fakes

void ShowWindow(int id) {
    fakes::Record("ShowWindow", std::to_string(id));
    fakes::g_bWindowVisible[id & 127] = true;
}

void HideWindow(int id) {
    fakes::Record("HideWindow", std::to_string(id));
    fakes::g_bWindowVisible[id & 127] = false;
}

// The windows 1 to 111, as the window system closes them.
void HideAllWindows() {
    fakes::Record("HideAllWindows");
    for (int id = 1; id < 112; ++id) fakes::g_bWindowVisible[id] = false;
}

bool IsWindowVisible(int id) { return fakes::g_bWindowVisible[id & 127]; }

int GetPersonalShopWindowKind() { return fakes::g_iPersonalShopWindowKind; }
