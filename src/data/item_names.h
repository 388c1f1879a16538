// Display names of item kinds (least form: the kind's name with its level).
#pragma once
#include <cstddef>

// The name of an item type at a level ("Name +7" above level 0); empty for an unknown type.
void GetItemName(int type, int level, char* out, size_t outSize);
