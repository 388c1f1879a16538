// The placement of an item's model in an interface slot, on the camera ray through the slot's anchor.
#pragma once
#include <cstdint>

#include "core/math_3d.h"

// Places, turns, scales and draws the model; levelWord -1 draws it without its level glow.
void SetupItemModelInSlot(int model, int levelWord, uint8_t excellent, uint8_t setOption, const vec3_t position,
                          bool highlight, bool freeStanding);
