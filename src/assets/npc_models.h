// NPC models loaded on demand (least form: their release at world change).
#pragma once

constexpr int MODEL_NPC_FIRST = 1010;
constexpr int MODEL_NPC_LAST = 1127;

// Releases every NPC model, with the NPC-like world extras 1055, 1069, 1070 and 1078.
void DeleteNpcModels();
