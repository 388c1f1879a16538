// The game scene (5): first-tick initialisation, the logic tick and the render pass.
#pragma once

void UpdateMainScene();
// False (no picture) until the hero is in the world and while the world entry is held.
bool RenderMainScene();
// The topmost 2D layer of the game, login and character scenes.
void RenderInterfaceTop();

// Each step of the logic tick leaves "[MainScene step <name>]" on the debug console (kind 3) as it runs.

// The point the game camera looks at: the catapult's aim point when one is set, else the hero; a
// cut-scene that holds the camera replaces it.
void MainSceneCameraTarget(float out[3]);
// The current world draws its ambient particles a second time, in front of the sprites.
bool SecondAmbientPass();
