// The program's definitions of the classic interface's upward calls, for programs that do not link it;
// the windows above call the same word filter, and every program that links them links these too.
#include "fakes/app/ui_classic_calls.h"

#include <cstring>

#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"
#include "ui/windows/upcalls.h"

namespace fakes {

const char* g_FilteredChatWord = "";

namespace {
const ResetHook s_Reset([] { g_FilteredChatWord = ""; });
}  // namespace

}  // namespace fakes

bool CheckNameCharacters(const char* text, int skipCommands) {
    fakes::Record("CheckNameCharacters", text);
    if (skipCommands == 1 && text[0] == '/') return false;
    return fakes::g_FilteredChatWord[0] && std::strstr(text, fakes::g_FilteredChatWord);
}
