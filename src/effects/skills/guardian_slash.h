// The guardian worlds' ground slash toward a target and the shock ring in front of a monster.
#pragma once

// Gives the slash and shock-ring types their set-ups and per-tick steps.
void RegisterGuardianSlash();
