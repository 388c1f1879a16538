// The textures of the scenes before the game (fonts, login set) and of the item windows.
#pragma once

// The font and hit-number textures; the first load of the start-up scene.
void OpenFontTextures();
// The thirteen textures of the login and server-selection scene, in id order.
void OpenLoginTextures();
// Unloads ids 31002-31021 and 32176-32205; the login scene then unloads its world and every character
// (the world and the characters stand above the textures).
void ReleaseLoginTextures();
// The inventory, trade and combining window textures; loaded once, kept for the whole run.
void OpenInterfaceTextures();
