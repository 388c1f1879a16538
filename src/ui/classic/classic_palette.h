// The classic palette of the friend-system windows and the two drawing helpers they share: tabs and
// the vertical separator.
#pragma once

constexpr int CLASSIC_PALETTE_ENTRIES = 19;

// Sets the current colour to a palette entry with alpha int(factor x 255) (entry 3: x 179), low 8 bits;
// an entry outside 0 to 18 leaves the colour as it was.
void SetWindowColor(int entry, float alphaFactor);
// A row of count tabs of that width from x; the selected one is open towards its page below.
void DrawTabs(int x, int y, int width, int height, int count, int selected);
// Two lines four units apart with a dark fill between them.
void DrawVerticalSeparator(int x, int y, int height);
