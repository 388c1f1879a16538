// The fatal-error path of the whole program: an error box, the client's shutdown, the end of the run.
#pragma once

// The shutdown steps stand above every caller of the fatal path (sockets, context, sounds, settings):
// start-up registers them as one function. Until then a fatal error shows its box and ends the run.
using FatalShutdownHook = void (*)();
void SetFatalShutdownHook(FatalShutdownHook hook);

// Shows the text in an error box and shuts the client down in order; does not return.
[[noreturn]] void ShowFatalErrorBox(const char* text);
