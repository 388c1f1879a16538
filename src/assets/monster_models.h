// Monster models loaded on demand into 610 + look (least form: their release at world change).
#pragma once

constexpr int MODEL_MONSTER_FIRST = 610;
constexpr int MODEL_MONSTER_LAST = 1009;

// Releases every monster model (world change and log-out).
void DeleteMonsterModels();
