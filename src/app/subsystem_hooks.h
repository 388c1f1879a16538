// The calls the lower folders make up through registered functions, connected once at start-up.
#pragma once

// The receive handlers, the reconnection keeper, the login message window, the session reset, the
// hero's speeds for the keep-alive, the music calls of the world code and the stop of the log-out, the
// window system's windows, the text renderer's line wrapper and the services of item tooltips.
void RegisterSubsystemHooks();
