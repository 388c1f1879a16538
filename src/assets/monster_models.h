// Monster models loaded on demand into 610 + look, their per-look settings, and their release.
#pragma once
#include <cstdint>

constexpr int MODEL_MONSTER_FIRST = 610;
constexpr int MODEL_MONSTER_LAST = 1009;
// Siege looks that the siege module and the battle minimap pick out by model.
constexpr int MODEL_GUARD_STONE = 684;
constexpr int MODEL_SIEGE_OBJECT = 696;  // shows a level gauge below level 5

// Loads and sets up slot 610 + n if it is empty; logs every call.
void OpenMonsterModel(int n);
// Stores the ten sound numbers (sound slot minus 210, -1 for none) in the slot's sound set.
void SetModelSoundSet(int slot, const int16_t sounds[10]);
// Releases every monster model (world change and log-out) and the monster sound slots.
void DeleteMonsterModels();
