// The placement of an item's model in an interface slot, on the camera ray through the slot's anchor.
#pragma once
#include <cstdint>

#include "core/math_3d.h"

// A model's pose in a slot: offset from its point on the ray, angles in degrees, scale, the model that
// is drawn (armour on the player skeleton) and that model's body height offset.
struct ItemSlotPlacement {
    float offset[3];
    float angle[3];
    float scale;
    int drawnModel;
    float bodyHeight;
};
// levelWord: the item's level and option word (one model draws by its level).
ItemSlotPlacement GetItemSlotPlacement(int model, int levelWord = 0);

struct OBJECT;
// Sets the object up as the model in its slot: its place on the ray, its pose, the spin.
void PoseItemInSlot(OBJECT& o, int model, int levelWord, const vec3_t position, bool highlight, bool freeStanding);

// Places the model a tenth of the way from the camera to the world point (0.07 when free-standing),
// turns and scales it by its placement, spins it while highlighted, and draws it through the part
// renderer; levelWord -1 draws it without its level glow.
void SetupItemModelInSlot(int model, int levelWord, uint8_t excellent, uint8_t setOption, const vec3_t position,
                          bool highlight, bool freeStanding);
