// What the program registers with its lower layers at start-up, so that they can call up.
#pragma once

// The tables keyed by data that the program fills: the receive handlers and the window makers (through
// RegisterSubsystemHooks), the ribbon and the effect families; every other upward call is called by name.
// Start-up calls it first; the scene tests call it too.
void InstallClientHooks();
