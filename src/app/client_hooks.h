// What the program registers with its lower layers at start-up, so that they can call up.
#pragma once

// The one registration the program makes: the tables keyed by data (the receive handlers, the window
// makers) through RegisterSubsystemHooks; every other upward call is called by name. Start-up calls it
// first; the scene tests call it too.
void InstallClientHooks();
