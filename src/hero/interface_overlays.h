// The 2D pass over the world after picking: the world's screen layer, the party and monster health
// bars, the crown-switch lines, the siege marks, the map-name banner and the Zedivez result.
#pragma once

void RenderInterfaceOverlays();
// The full-screen layer of the current world, then the behaviour objects' own; the colour ends white.
void RenderScreenWeather();
// The short health bar over each party member in view, with its figure while the cursor is on it.
void RenderPartyMemberHpBars();
// The holders of the two crown switches while the hero is in the castle area; leaving it frees them.
void RenderCrownSwitchUsers();
