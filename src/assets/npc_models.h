// NPC models loaded on demand into their own slots, and their release at world change and log-out.
#pragma once

constexpr int MODEL_NPC_FIRST = 1010;
constexpr int MODEL_NPC_LAST = 1127;

// Loads the model row of an NPC slot unless its model has actions, then sets its action speeds.
void OpenNpcModel(int slot);
// Releases every NPC model, with the NPC-like world extras 1055, 1069, 1070 and 1078, and the
// NPC sound slots 160 to 209.
void DeleteNpcModels();
