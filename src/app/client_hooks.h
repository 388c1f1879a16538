// What the program registers with its lower layers at start-up, so that they can call up.
#pragma once

// The one registration the program makes: the receive handlers and the subsystem hooks (through
// RegisterSubsystemHooks); the texture registry registers its own lookup; the one table that a lower
// folder still calls in a higher one is set here: the world passes' services. Start-up calls it first;
// the scene tests call it too.
void InstallClientHooks();
