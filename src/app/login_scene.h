// The login and server-selection scene (2) and the character scene (4): logic tick and render.
#pragma once

void UpdateLoginScene();
bool RenderLoginScene(void* dc);
void UpdateCharacterScene();
bool RenderCharacterScene(void* dc);
