// The name label of an item lying on the ground: its colour, font, box and frame.
#pragma once
#include "world/ground_items.h"

// Draws the record's label. atItem: above the item's screen point, else at the mouse.
void RenderColoredTextLine(const GROUND_ITEM& record, bool atItem);
// The text colour of a colour kind, as bytes; kinds out of range are white.
void GetItemLabelColor(int kind, uint8_t out[3]);
// The label's box in interface units, as RenderColoredTextLine draws it.
struct ItemLabelBox {
    float left, top, width, height;
};
ItemLabelBox LayoutItemLabel(const GROUND_ITEM& record, bool atItem);
