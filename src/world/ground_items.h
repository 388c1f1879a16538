// The items lying on the ground of the current world (least form: the table and its clearing).
#pragma once
#include "data/object_records.h"

constexpr int MAX_GROUND_ITEMS = 1000;

struct GROUND_ITEM {
    OBJECT Object;
};

// Indexed by the server's ground-item index.
extern GROUND_ITEM g_GroundItems[MAX_GROUND_ITEMS];

// Every ground item is taken off the ground (world change).
void ClearGroundItems();
