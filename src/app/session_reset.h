// The game-session reset of every subsystem, registered with the network core at start-up.
#pragma once

// Gives ResetGameSession its steps.
void InstallGameSessionReset();
