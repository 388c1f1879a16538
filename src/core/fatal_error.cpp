// The fatal-error path of the whole program: an error box, the client's shutdown, the end of the run.
#include "core/fatal_error.h"

#include <cstdlib>

#include "platform/message_box.h"

namespace {
FatalShutdownHook s_FatalShutdown = nullptr;
}  // namespace

void SetFatalShutdownHook(FatalShutdownHook hook) { s_FatalShutdown = hook; }

[[noreturn]] void ShowFatalErrorBox(const char* text) {
    platform::ShowMessageBox(text ? text : "", "ErrorCheckBox", platform::MB_OK | platform::MB_ICONERROR);
    if (s_FatalShutdown) s_FatalShutdown();
    // A fatal data error is a failure: the exit code says so.
    std::exit(1);
}
