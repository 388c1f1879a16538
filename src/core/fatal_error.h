// The fatal-error path of the whole program: an error box, the client's shutdown, the end of the run.
#pragma once

// Shows the text in an error box and shuts the client down in order (ShutdownAfterFatalError, above
// every caller of the fatal path); does not return.
[[noreturn]] void ShowFatalErrorBox(const char* text);
