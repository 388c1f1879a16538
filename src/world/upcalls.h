// The calls the world code makes up into the folders above it, grouped by the folder that defines each.
#pragma once

// --- world_modules/
// True while the castle siege is being fought (the siege world's state).
bool IsCastleSiegeInProgress();
