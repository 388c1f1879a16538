// Display names of item kinds (least form: the kind's name with its level).
#include "data/item_names.h"

#include <cstdio>
#include <cstring>

#include "data/item_table.h"

void GetItemName(int type, int level, char* out, size_t outSize) {
    if (!out || outSize == 0) return;
    out[0] = 0;
    if (!g_ItemInfo || type < 0 || type >= MAX_ITEM_TYPES) return;
    char name[sizeof(g_ItemInfo[type].name) + 1];
    std::memcpy(name, g_ItemInfo[type].name, sizeof(g_ItemInfo[type].name));
    name[sizeof(name) - 1] = 0;
    if (level > 0)
        std::snprintf(out, outSize, "%s +%d", name, level);
    else
        std::snprintf(out, outSize, "%s", name);
}
