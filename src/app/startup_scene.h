// Scene 1 (start-up loading) and scene 3 (the loading screen), each done in one call.
#pragma once

// Loads what the client needs and hands over to the login scene (scene state 2).
// Starts decoding the pictures of the start-up and the login scene, and parsing the start-up's models, on
// worker threads, for their loads to take.
void PrefetchStartupPictures();
void LoadStartupScene(void* dc);
// Draws the loading screen once and hands over to the game scene (scene state 5).
void RenderLoadingScene(void* dc);
