// Texture effects on the ground or at a point: shockwave and hit rings, craters, energy marks, cursor
// pins, twilight rings, fire circles, the fire blast, the falling blade and the NSkill ribbon launcher.
#pragma once

// Gives the ring, crater, mark, pin, fire circle, blast, blade and launcher types their bodies.
void RegisterShockwaveMarks();
