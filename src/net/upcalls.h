// The calls the network code makes up into the folders above it, grouped by the folder that defines each.
#pragma once

struct HeroSpeeds;

// --- data/
// The hero's attack and magic speed and speed-effect bits for the keep-alive; false while there is no
// hero record (both speeds then go as 0).
bool ReadHeroSpeeds(HeroSpeeds* speeds);

// --- ui/login/
// Shows the login interface's message window of a kind (112: the connection failed).
void PopUpLoginMessage(int kind);

// --- app/
// The game-session reset of the subsystems above net, before and after the close of the NPC function.
void ResetBeforeNpcClose();
void ResetAfterNpcClose();
