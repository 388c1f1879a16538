// The login and server-selection scene (2) and the character scene (4): logic tick and render.
#pragma once

// First tick of the login scene: its world, the connection to the connect server, its music.
void InitLoginScene();
// The logo's brightness, 0 to 10: it rises by 0.02 a frame from the scene's start.
extern float g_fLoginLogoFade;
// One frame of the logo over its glow (inside the 2D mode): the glow is drawn at the fade less 0.3.
void RenderLoginLogo();
// Escape opens the system menu only over the server list with no other window open and the
// manager's Escape toggle on.
bool LoginSceneEscapeOpensMenu();
// The three footer lines of the text table on the bottom edge (inside the 2D mode).
void RenderLoginFooter();
void UpdateLoginScene();
bool RenderLoginScene(void* dc);
// First tick of the character scene: its stage, its windows, the hero's skills and equipment levels cleared.
void InitCharacterScene();
void UpdateCharacterScene();
// Enters the game with the chosen slot; a blocked character (status bit 0) gets message 132 instead.
void SelectCharacter();
bool RenderCharacterScene(void* dc);
