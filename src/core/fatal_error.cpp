// The fatal-error path of the whole program: an error box, the client's shutdown, the end of the run.
#include "core/fatal_error.h"

#include <cstdlib>

#include "core/error_report.h"
#include "core/upcalls.h"
#include "platform/message_box.h"

[[noreturn]] void ShowFatalErrorBox(const char* text) {
    g_ErrorReport.Flush();  // the box may wait for a player who ends the process instead
    platform::ShowMessageBox(text ? text : "", "ErrorCheckBox", platform::MB_OK | platform::MB_ICONERROR);
    ShutdownAfterFatalError();
    // A fatal data error is a failure: the exit code says so.
    std::exit(1);
}
