// The hero code's definitions of the login windows' upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "ui/login/upcalls.h"

void ClearChatInput(bool alsoLineOne) { fakes::Record("ClearChatInput", alsoLineOne ? "1" : "0"); }
void ResetFirstChatInputLine(int maxLength) { fakes::Record("ResetFirstChatInputLine", std::to_string(maxLength)); }
void RenderChatInputLine(int x, int y, int line) {
    fakes::Record("RenderChatInputLine", std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(line));
}
