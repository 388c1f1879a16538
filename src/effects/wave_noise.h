// A unit direction that wanders smoothly over the sphere as the logic ticks advance.
#pragma once

// Seeds from the moving object's slot keep objects apart; scale speeds the wander up.
void GetWaveNoiseVector(int seed, float out[3], float scale);
