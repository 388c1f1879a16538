// The player models: skeleton, default body parts, armour item models, player-only variants, shadow.
#pragma once

constexpr int PLAYER_SKELETON_ACTIONS = 284;

// Loads every player model slot and sets the skeleton's head bone, marker bones and action speeds.
void OpenPlayerModels();

// Calls fn for every load of OpenPlayerModels, in its order (the sample-data tool writes these files).
void ForEachPlayerModelFile(void (*fn)(int slot, const char* folder, const char* stem, int number, void* user),
                            void* user);
