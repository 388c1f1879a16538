// The calls the hero code makes up into the folders above it, grouped by the folder that defines each.
#pragma once

// --- helper/
// The health bars over the monsters whose HP the server reports.
void RenderMonsterHPBars();
// The auto-play helper is not driving the hero (not running, or waiting), so a walk may start.
bool IsHelperAttackBlocked();

// --- app/
// The player wants the monster health bars (the HealthBar setting).
bool IsHealthBarShown();
