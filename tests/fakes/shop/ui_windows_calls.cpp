// The shop's definitions of the windows' upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

bool PressInGameShopKey() {
    fakes::Record("PressInGameShopKey");
    return true;
}

bool PressInGameShopButton() {
    fakes::Record("PressInGameShopButton");
    return true;
}

std::string UrlEncode(const std::string& text) { return "<" + text + ">"; }

bool OpenUrlInBrowser(const char* address) {
    fakes::Record("OpenUrlInBrowser", address);
    return true;
}

// Beside the windows' calls, the receive handlers' too (every program that links them links the windows).
void OpenShopCommonBox(int titleText, int messageText) {
    fakes::Record("OpenShopCommonBox", std::to_string(titleText) + "," + std::to_string(messageText));
}
