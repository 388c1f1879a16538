// The placement of an item's model in an interface slot, on the camera ray through the slot's anchor.
#include "items/item_slot_model.h"

// STAND-IN (item drawing): the model is not placed or drawn in the slot yet.
void SetupItemModelInSlot(int, int, uint8_t, uint8_t, const vec3_t, bool, bool) {}
