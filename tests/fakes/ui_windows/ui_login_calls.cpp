// The game windows' definitions of the login windows' upward calls, for programs that do not link them.
#include <string>

#include "fakes/fake_calls.h"
#include "data/items/harmony_options.h"
#include "data/items/item_add_options.h"
#include "ui/login/ui_popup.h"
#include "ui/login/upcalls.h"

void ResetItemUiState() { fakes::Record("ResetItemUiState"); }
// Each notes which of the manager's other objects stand at that moment, so a test sees the order.
void CreateGateKeeper() {
    fakes::Record("CreateGateKeeper", std::string(g_pUIPopup ? "popup" : "") + (g_pJewelHarmonyInfo ? " harmony" : ""));
}
void DeleteGateKeeper() {
    fakes::Record("DeleteGateKeeper", std::string(g_pUIPopup ? "popup" : "") + (g_pJewelHarmonyInfo ? " harmony" : "") +
                                          (g_pItemAddOptioninfo ? " add-options" : ""));
}
