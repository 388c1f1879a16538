// Where the worlds' drifting mist is made around the hero.
#pragma once

// One of eight points around the hero (x, y), picked at random: the five distances are those of the two
// diagonal pairs, the cross diagonal and the four straight points, each plus a fresh 0-249.
void MistPointAroundHero(const float distances[5], float out[2]);
// Moves the point ahead of a walking hero; false when the hero stands.
bool ShiftAheadOfWalkingHero(float point[3]);
