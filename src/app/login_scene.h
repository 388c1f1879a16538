// The login and server-selection scene (2) and the character scene (4): logic tick and render.
#pragma once

// First tick of the login scene: its world, the connection to the connect server, its music.
void InitLoginScene();
void UpdateLoginScene();
bool RenderLoginScene(void* dc);
void UpdateCharacterScene();
bool RenderCharacterScene(void* dc);
// C1 F3 00 with the language byte, sent plain.
void SendRequestCharacterList();
