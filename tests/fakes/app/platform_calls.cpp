// The program's definitions of the platform layer's upward calls, for test programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "platform/upcalls.h"

void LogMessageBox(const char* caption, const char* text) {
    fakes::Record("LogMessageBox", std::string(caption ? caption : "") + ": " + (text ? text : ""));
}
