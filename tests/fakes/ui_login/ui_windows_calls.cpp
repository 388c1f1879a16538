// The login interface's definitions of the windows' upward calls, for programs that do not link it.
#include "fakes/ui_login/ui_windows_calls.h"

#include <cstring>

#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

namespace fakes {

bool g_bClassicWindowOpen[32] = {};
int g_iSelectedServerGroup = -1;
int g_iChosenServerFlag = 0;
std::string g_sServerInUseLine;

namespace {
const ResetHook s_Reset([] {
    std::memset(g_bClassicWindowOpen, 0, sizeof g_bClassicWindowOpen);
    g_iSelectedServerGroup = -1;
    g_iChosenServerFlag = 0;
    g_sServerInUseLine = "Server 1";
});
}  // namespace

}  // namespace fakes

bool IsClassicUiWindowOpen(int type) { return fakes::g_bClassicWindowOpen[type & 31]; }

void EndGuildMakeDialog() { fakes::Record("EndGuildMakeDialog"); }

int GetSelectedServerGroup() { return fakes::g_iSelectedServerGroup; }

int GetChosenServerFlag() { return fakes::g_iChosenServerFlag; }

std::string GetServerInUseLine() { return fakes::g_sServerInUseLine; }
