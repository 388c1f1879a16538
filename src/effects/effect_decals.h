// The effects laid flat on the terrain: magic circles, rings, craters, glows and marks.
#pragma once

// Draws the decals of every live effect that the last model pass found in view.
void RenderEffectDecals();
