// The calls the world modules make up into the folders above them, grouped by the folder that defines each.
#pragma once

// --- ui/classic/
// Prints a portal's name at a screen point (virtual 640 x 480): bold, light on dark red.
void PrintPortalLabel(int x, int y, const char* text);
