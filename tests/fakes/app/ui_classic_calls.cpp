// The program's definitions of the classic interface's upward calls, for programs that do not link it.
#include <cstring>
#include <string>

#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

// The fake filter knows one word, so tests can show a filtered line.
bool CheckNameCharacters(const char* text, int skipCommands) {
    fakes::Record("CheckNameCharacters", std::string(text ? text : "") + " " + std::to_string(skipCommands));
    return text && std::strstr(text, "badword") != nullptr;
}
