// The calls the effect code makes up into the folders above it, grouped by the folder that defines each.
#pragma once

// --- items/
// A world of team battles, where the hero wears the guild ring.
bool IsTeamBattleWorld(int world);

// --- ui/windows/
// The catapult window clears the stone point its camera follows.
void ResetCatapultCamera();
