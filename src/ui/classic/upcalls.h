// The calls the classic interface code makes up into the folders above it, grouped by the folder that defines each.
#pragma once

// --- ui/windows/
// Whether the player lets the help texts slide (the option window's switch).
bool IsSlideHelpOptionOn();
