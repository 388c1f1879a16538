// The program's definitions of the login and character scene windows' upward calls, for programs that
// do not link it.
#include "fakes/app/ui_login_calls.h"

#include <string>

#include "fakes/fake_calls.h"
#include "ui/login/upcalls.h"

namespace fakes {

// Answers the login and character scene windows from plain variables that a test sets beforehand,
// and records each call with its arguments. The option and level setters write the same arrays
// that the getters read, so a value set by a window is seen by its next question. The hook below
// returns everything to its defaults between tests.
const char* g_szSavedLoginAccount = "";
bool g_bNameForbidden = false;
bool g_bCharSceneOptions[3] = {};
int g_iCharSceneLevels[2] = {};

namespace {
const ResetHook s_Reset([] {
    g_szSavedLoginAccount = "";
    g_bNameForbidden = false;
    for (bool& on : g_bCharSceneOptions) on = false;
    for (int& level : g_iCharSceneLevels) level = 0;
});
}  // namespace

}  // namespace fakes

// Account and password are recorded as one text with a space between them, so "ann" and "pw" read
// "ann pw".
void KeepLoginForRelogin(const char* account, const char* password) {
    fakes::Record("KeepLoginForRelogin", std::string(account) + " " + password);
}

// The pointer is handed out as the test set it, without a copy, so the string behind it must
// outlive its use by the window.
const char* GetSavedLoginAccount() {
    fakes::Record("GetSavedLoginAccount");
    return fakes::g_szSavedLoginAccount;
}

void SaveLoginAccount(const char* account) { fakes::Record("SaveLoginAccount", account); }

bool NameIsForbidden(const char* name) {
    fakes::Record("NameIsForbidden", name);
    return fakes::g_bNameForbidden;
}

void SelectCharacter() { fakes::Record("SelectCharacter"); }
void SetupPreview(int classNumber) { fakes::Record("SetupPreview", std::to_string(classNumber)); }
void AnimatePreview() { fakes::Record("AnimatePreview"); }

void RenderPreview(int classNumber, int x, int y, int width, int height) {
    fakes::Record("RenderPreview", std::to_string(classNumber) + " " + std::to_string(x) + " " + std::to_string(y) +
                                       " " + std::to_string(width) + " " + std::to_string(height));
}

// Valid indices are 0 to 2; any other is still recorded but answers false instead of reading past
// the array.
bool GetCharSceneOption(int which) {
    fakes::Record("GetCharSceneOption", std::to_string(which));
    return which >= 0 && which < 3 && fakes::g_bCharSceneOptions[which];
}

// An index out of range leaves a record but changes no switch.
void SetCharSceneOption(int which, bool on) {
    fakes::Record("SetCharSceneOption", std::to_string(which) + (on ? " on" : " off"));
    if (which >= 0 && which < 3) fakes::g_bCharSceneOptions[which] = on;
}

// There are only two levels, so index 2, valid for an option, answers 0 here.
int GetCharSceneLevel(int which) {
    fakes::Record("GetCharSceneLevel", std::to_string(which));
    return which >= 0 && which < 2 ? fakes::g_iCharSceneLevels[which] : 0;
}

void SetCharSceneLevel(int which, int level) {
    fakes::Record("SetCharSceneLevel", std::to_string(which) + " " + std::to_string(level));
    if (which >= 0 && which < 2) fakes::g_iCharSceneLevels[which] = level;
}
