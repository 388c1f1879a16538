// The game-session reset after a log-out or a map-server change, which net's ResetGameSession runs.
#pragma once

// Clears the session state of every subsystem in the reset's fixed order; registered at start-up.
void ClearGameSessionState();
