// The game scene (5): logic tick and render.
#pragma once

void UpdateMainScene();
// False (no picture) while the world entry is held.
bool RenderMainScene();
