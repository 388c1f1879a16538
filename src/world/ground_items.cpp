// The items lying on the ground of the current world (least form: the table and its clearing).
#include "world/ground_items.h"

GROUND_ITEM g_GroundItems[MAX_GROUND_ITEMS];

void ClearGroundItems() {
    for (GROUND_ITEM& item : g_GroundItems) item.Object.Live = 0;
}
