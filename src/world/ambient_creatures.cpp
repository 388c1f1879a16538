// The flying and ground ambient creatures around the hero (least form: their pools).
#include "world/ambient_creatures.h"

OBJECT g_FlyingCreatures[MAX_FLYING_CREATURES];
OBJECT g_GroundCreatures[MAX_GROUND_CREATURES];
