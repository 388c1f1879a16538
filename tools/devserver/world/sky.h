// The dev server's sky over every world: the weather a hero is told on entering a world, and the world
// event under which flying creatures show while an event battle is fought.
#pragma once

// C1 0x0F (the weather) to the hero of the slot, who just entered a world, and C1 0x0B (the world
// event) while one is on; the client forgets the world event on every world load.
void TellDevSky(int slot);
// The world event starts (on) or ends: every hero in a world is told C1 0x0B. Nothing when it is so already.
void SetDevWorldEvent(bool on);
// Whether the world event is on.
bool DevWorldEventOn();
// A new server: no world event.
void ResetDevSky();
