// The textures of the scenes before the game (fonts, login and character-selection sets with the
// character scene's models) and of the item windows.
#pragma once

class AssetLoadVisitor;

// The path finder's size, the font and hit-number textures, then the text renderer's drawing
// surface; the first load of the start-up scene, and again after a resolution change.
void OpenFontTextures();
// The thirteen textures of the login and server-selection scene, in id order.
void OpenLoginTextures();
// Unloads ids 31002-31021 and 32176-32205; the login scene then unloads its world and every character
// (the world and the characters stand above the textures).
void ReleaseLoginTextures();
// The character-selection textures, the stage model 164 and the seven face models 168-174 with
// their textures and play speeds.
void OpenCharacterSelectData();
// Unloads ids 31002-31021 and 31108 and releases models 168-174; the caller then unloads the world
// and every character. Model 164 and texture 32292 stay.
void ReleaseCharacterSelectData();
// The inventory, trade and combining window textures; loaded once, kept for the whole run.
void OpenInterfaceTextures();

// The loads of each set, in order.
void VisitFontTextures(AssetLoadVisitor& visitor);
void VisitLoginTextures(AssetLoadVisitor& visitor);
void VisitCharacterSelectData(AssetLoadVisitor& visitor);
void VisitInterfaceTextures(AssetLoadVisitor& visitor);
