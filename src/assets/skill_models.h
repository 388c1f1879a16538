// The skill and effect models: models 212-608 and a few beyond, their textures, the effect textures
// and the play speeds of some effect animations.
#pragma once

#include "core/random.h"

class AssetLoadVisitor;

// Effect models that several effect owners spawn.
constexpr int MODEL_STONE1 = 235;  // the two flying stones, often picked between at random
constexpr int MODEL_STONE2 = 236;
constexpr int MODEL_INFERNO = 293;
constexpr int MODEL_WAVES = 327;
constexpr int MODEL_BIG_STONE1 = 350;  // the catapult's two flying stones
constexpr int MODEL_BIG_STONE2 = 351;
constexpr int MODEL_LIGHTNING = 388;

// One of the two flying stones, on one draw.
inline int RandomStone() { return MODEL_STONE1 + Random() % 2; }

// First pass (with the New Year and Christmas models), the "Skill\" texture sweep over 225-608, the
// last pass, the fixed textures and the action settings.
void OpenSkillModels();

// The loads of the three passes and the fixed textures, in order (the event owners' models are theirs).
void VisitSkillModels(AssetLoadVisitor& visitor);
