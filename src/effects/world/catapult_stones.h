// The castle siege's catapult stones: their arc, fire trail and shadow, the impact that dents the ground
// and knocks players back, the one landing report of a reported stone, and the tumbling fragments.
#pragma once

// Gives the two stone types their set-ups and per-tick steps.
void RegisterCatapultStones();
