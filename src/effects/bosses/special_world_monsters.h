// Effects the special worlds attach to their monsters: the lightning call with its quaking boss rock, the
// sprouting tree, the blade wave and homing spirit of weapon swings, a flying arrow and pulsing rings.
#pragma once

// Gives those monster effect types their set-ups and per-tick steps.
void RegisterSpecialWorldMonsters();
