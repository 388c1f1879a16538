// The 2D pass over the world after picking (least form: the text colour and the party members' health
// bars; the weather layer, monster bars, siege lines and marks and the map-name banner are not drawn yet).
#pragma once

void RenderInterfaceOverlays();
// The short health bar over each party member in view, with its figure while the cursor is on it.
void RenderPartyMemberHpBars();
