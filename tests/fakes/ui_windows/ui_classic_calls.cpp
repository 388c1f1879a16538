// The windows' definitions of the classic interface's upward calls, for programs that do not link them.
#include "fakes/ui_windows/ui_classic_calls.h"

#include <string>

#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

namespace fakes {

// Answers the classic interface's questions from variables that a test fills in beforehand. The
// lookups record their arguments but never change that state, and the reset hook restores the
// defaults. The inventory holds borrowed pointers.
bool g_bSlideHelpOptionOn = true;
bool g_bChatLogHasText = false;
const ITEM* g_pInventorySlots[FAKE_INVENTORY_SLOTS] = {};
char g_szFirstGuildMember[11] = {};

namespace {
const ResetHook s_Reset([] {
    g_bSlideHelpOptionOn = true;
    g_bChatLogHasText = false;
    for (const ITEM*& item : g_pInventorySlots) item = nullptr;
    // Ending the string at its first byte is enough, since the name is read as a C string.
    g_szFirstGuildMember[0] = 0;
});
}  // namespace

}  // namespace fakes

bool IsSlideHelpOptionOn() {
    fakes::Record("IsSlideHelpOptionOn");
    return fakes::g_bSlideHelpOptionOn;
}

const ITEM* FindMyInventoryItemBySlot(int slot) {
    fakes::Record("FindMyInventoryItemBySlot", std::to_string(slot));
    // Slots outside 0 to 203 answer null, the same as an empty slot.
    return slot >= 0 && slot < fakes::FAKE_INVENTORY_SLOTS ? fakes::g_pInventorySlots[slot] : nullptr;
}

bool SelectUnmixTarget(int slot, int level) {
    fakes::Record("SelectUnmixTarget", std::to_string(slot) + " " + std::to_string(level));
    return true;
}

bool ChatLogHasText(const char* text) {
    fakes::Record("ChatLogHasText", text ? text : "");
    return fakes::g_bChatLogHasText;
}

// Returns the array itself, so a pointer kept by the caller shows later changes to the name.
const char* FirstGuildMemberName() { return fakes::g_szFirstGuildMember; }
