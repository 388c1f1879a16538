// The Zivad Ivodov arena's own weapons, given to every character in place of its own.
#pragma once

struct CHARACTER;

// In a Zivad Ivodov world: no wings, no pet, and the event's weapon of the class group in the hands;
// the friend list's name input closes. Nothing elsewhere.
void SetChaosCastleWeapons(CHARACTER* character);
