// What the program registers with its lower layers at start-up, so that they can call up.
#pragma once

// The one registration the program makes: the receive handlers, the network and data hooks (through
// RegisterSubsystemHooks and RegisterDataHooks) and the session reset; the texture registry registers
// its own lookup; everything else that a lower folder calls in a
// higher one is set here: the key queries of the input state, the fatal path's shutdown, the title
// gauge of the basic-data loader, the effect creators of models and world, the world modules and
// behaviours, and the world passes' services. Start-up calls it first; the scene tests call it too.
void InstallClientHooks();
