// The calls the lower folders make up through registered functions, connected once at start-up.
#pragma once

// The receive handlers, the reconnection keeper, the login message window, the session reset, the
// hero's speeds for the keep-alive, the music stop of the log-out and the window system's windows.
void RegisterSubsystemHooks();
