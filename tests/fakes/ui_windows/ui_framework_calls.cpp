// The windows' definitions of the window framework's upward calls, for programs that do not link them.
#include "fakes/ui_windows/ui_framework_calls.h"

#include <string>

#include "fakes/fake_calls.h"
#include "ui/framework/upcalls.h"
#include "ui/login/upcalls.h"

namespace fakes {

// Records the window framework's commands and answers its two layout questions from flags set by a
// test. Slot drawing goes further: after recording, it passes the same arguments to an optional
// callback, so a test can produce real output. The reset hook restores the flags and removes the
// callback.
bool g_bArrangedBesideInventory = false;
bool g_bBesideWindowOpen = false;
void (*g_pDrawItemInSlot)(float, float, float, float, int, uint32_t, uint8_t, uint8_t, bool) = nullptr;

namespace {
const ResetHook s_Reset([] {
    g_bArrangedBesideInventory = false;
    g_bBesideWindowOpen = false;
    // Without this, one test's drawing function would still run in the next.
    g_pDrawItemInSlot = nullptr;
});

std::string Numbers(std::initializer_list<double> values) {
    std::string text;
    for (double v : values) {
        if (!text.empty()) text += ' ';
        const long whole = static_cast<long>(v);
        // Whole values lose their decimals and others keep six: 20.0 becomes "20" and 20.5 becomes
        // "20.500000". This lets integers, flags and coordinates share one list.
        text += whole == v ? std::to_string(whole) : std::to_string(v);
    }
    return text;
}
}  // namespace

}  // namespace fakes

void SetMenuButtonState(int button, int state) { fakes::Record("SetMenuButtonState", fakes::Numbers({double(button), double(state)})); }
void OpenFriendList() { fakes::Record("OpenFriendList"); }
void CloseFriendWindows() { fakes::Record("CloseFriendWindows"); }

bool ArrangeBesideInventory(int id) {
    fakes::Record("ArrangeBesideInventory", std::to_string(id));
    // The answer is the same for every id; the id shows only in the record.
    return fakes::g_bArrangedBesideInventory;
}

bool IsBesideWindowOpen() {
    fakes::Record("IsBesideWindowOpen");
    return fakes::g_bBesideWindowOpen;
}

void UpdateShopButtonLock() { fakes::Record("UpdateShopButtonLock"); }
void PlaceHudWindows(int freeWidth) { fakes::Record("PlaceHudWindows", std::to_string(freeWidth)); }
void SendTradeCancel() { fakes::Record("SendTradeCancel"); }
void LockShortcuts() { fakes::Record("LockShortcuts"); }
void AddChatLogText(const char* text) { fakes::Record("AddChatLogText", text); }
void UpdateMainFrameItemHotKeys() { fakes::Record("UpdateMainFrameItemHotKeys"); }

void RenderItemInSlot(float x, float y, float width, float height, int type, uint32_t levelOption, uint8_t excellent,
                      uint8_t setOption, bool inWindow) {
    // All nine arguments become numbers in parameter order, so inWindow ends the text as 1 or 0.
    fakes::Record("RenderItemInSlot", fakes::Numbers({x, y, width, height, double(type), double(levelOption),
                                                      double(excellent), double(setOption), double(inWindow)}));
    // With no callback set, the call is recorded and nothing is drawn.
    if (fakes::g_pDrawItemInSlot)
        fakes::g_pDrawItemInSlot(x, y, width, height, type, levelOption, excellent, setOption, inWindow);
}
