// Start-up, message loop and shutdown of the client.
#include "app/startup.h"

int WinMain(const char* /*commandLine*/, int /*showCommand*/) {
    return 1;
}
