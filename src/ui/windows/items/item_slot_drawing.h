// Items drawn as their models in interface slots: the anchor inside the slot, the model and the highlight.
#pragma once
#include <cstdint>

struct ItemSlotModel {
    int model;      // the model number to draw
    int levelWord;  // the level word handed on, -1 for a substitute drawn plain
};

// The point of the slot (as fractions of its width and height) where an item's model stands.
void GetItemSlotAnchor(int type, int levelWord, float* fx, float* fy);
// The model an item is drawn with; false when that type and level draw nothing.
bool ChooseItemSlotModel(int type, int levelWord, ItemSlotModel* out);
// The anchor point itself in interface units, truncated as the camera ray takes it.
void GetItemSlotAnchorPoint(float x, float y, float width, float height, int type, int levelWord, int* ax, int* ay);
// The item spins: the mouse is over its slot (while nothing is held on the cursor, or the item is
// free-standing) and no window took the mouse unless the in-game shop is open; the lucky coin also
// while its window draws it.
bool IsItemSlotHighlighted(float x, float y, float width, float height, int type, bool freeStanding);
