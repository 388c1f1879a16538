// The game-scene windows' definitions of the asset loaders' upward calls, for programs that do not link them.
#include "fakes/ui_windows/assets_calls.h"

#include <string>

#include "assets/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

OptionSettings g_OptionSettings = {};

namespace {
const ResetHook s_Reset([] { g_OptionSettings = OptionSettings{}; });
}  // namespace

}  // namespace fakes

void LoadMasterSkillTreeData(const char* path) { fakes::Record("LoadMasterSkillTreeData", path ? path : ""); }
void LoadMasterSkillTooltip(const char* path) { fakes::Record("LoadMasterSkillTooltip", path ? path : ""); }

void ReadOptionSettings(OptionSettings* settings) {
    fakes::Record("ReadOptionSettings");
    *settings = fakes::g_OptionSettings;
}
