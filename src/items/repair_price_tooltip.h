// The repair price shown over an item while the player repairs, and the repair cursor's state it sets.
#pragma once

struct ITEM;

// 0 no repair target, 1 the item under the repair cursor is whole, 2 it needs repair (the cursor rocks).
extern int g_RepairCursorState;

// Fills the tooltip line buffer with the price, name and durability lines; the line count, or -1 when
// the item shows no repair price.
int BuildRepairPriceLines(const ITEM* item);
// The top of the box: above the item, or below its cells when it would leave the top of the screen.
int PlaceRepairPriceBox(int y, int lines, int halfLines, int lineHeight, int itemCellHeight);
// The lines above, drawn in a box centred on x over the item at y.
void BuildRepairPriceText(int x, int y, const ITEM* item);
