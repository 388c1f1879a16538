// The level of the free event ticket that suits the hero.
#pragma once

// Kind 0 and 1 are the two ticket families; 0 when the hero's level fits no step or for any other kind.
int GetEventEntryLevel(int kind);
