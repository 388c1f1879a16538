// The blue ground rings some Zedivez monsters lay under themselves in the tower's first boss battle.
#pragma once

struct OBJECT;

// World 39 while its event is in the first boss battle.
bool InTowerFirstBattle();
// The ring grows by 0.05 a drawing, from 0.1 again once it reaches 3; answers the grown size.
float AdvanceRingPhase(OBJECT* object);
// The ring (phase tiles wide) and a two-tile wave, turning, laid additively on the ground under the object.
void LayGroundRings(const OBJECT* object, float phase, const float ring[3], const float wave[3]);
