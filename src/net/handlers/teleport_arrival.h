// The arrival of a character that has just teleported in, shared by the relocation and viewport handlers.
#pragma once

struct OBJECT;

// Action 151 from frame 5, fully visible, with the arrival flash and its sound.
void StartTeleportIn(OBJECT* object);
