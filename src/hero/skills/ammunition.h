// The hero's ammunition: the check before a bow or crossbow shoots and the reload from the bag.
#pragma once

// True when the hero may shoot: no bow hand, or matching ammunition with durability in the other
// hand. False otherwise, after a reload was tried; the caller gives up its attack for this tick.
bool CheckHeroAmmunition();
// Moves the next stack of the bow hand's ammunition from the bag onto the cursor and asks the server to
// put it into the empty hand; text 251 when the bag has none.
void ReloadAmmunition();
// Bag slot of the first stack of the bow hand's ammunition (FindItemReverseIndex order); -1 for none
// or a hero whose class code is not 2.
int FindAmmunitionSlot();
// Bag cells that stacks of the bow hand's ammunition cover; 0 for a class code other than 2.
int CountAmmunition();
