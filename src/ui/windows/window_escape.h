// Escape closes a shown window: the key rule most windows share.
#pragma once

// While the window shows and Escape was pressed in this tick: hides it, with the click sound when
// asked, and answers false (the key is taken); true otherwise.
bool HideWindowOnEscape(int window, bool clickSound);
