// The life of the client: start-up, the message loop and shutdown.
#pragma once

// Runs the client with its command line (arguments joined by blanks); returns the exit code.
int WinMain(const char* commandLine, int showCommand);
