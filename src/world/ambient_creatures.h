// The flying and ground ambient creatures around the hero (least form: their pools).
#pragma once
#include "data/object_records.h"

constexpr int MAX_FLYING_CREATURES = 40;
constexpr int MAX_GROUND_CREATURES = 10;

extern OBJECT g_FlyingCreatures[MAX_FLYING_CREATURES];
extern OBJECT g_GroundCreatures[MAX_GROUND_CREATURES];
