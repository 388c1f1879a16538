// The maximum durability of an item at its level, which the price rule and the item texts read.
#include "data/items/item_durability.h"

#include "data/items/item_record.h"
#include "data/items/item_table.h"

// Works out an item's full durability from its kind's base value, its level and its set or
// excellent bonus, with wings and a few other types left out of the excellent bonus.
bool IsWingLikeKind(int t) {
    return (t >= 6147 && t <= 6150) || (t >= 6180 && t <= 6184) || t == 6186 || t == 6187 || t == 6193 ||
           t == 6194 || (t >= 6356 && t <= 6362);
}

static bool IsDurabilityException(int t) {
    return IsWingLikeKind(t) || t == 19 || t == 1037 || t == 2066 || t == 2570 || t == 2596 || t == 6686;
}

uint16_t GetItemMaxDurability(const ITEM* item, const ItemInfo* itemInfo, int level) {
    if (!item || !itemInfo) return 0;
    const int t = item->type;
    int d = (t >= 2560 && t <= 3071) ? itemInfo->magicDurability : itemInfo->durability;
    if (t < 6707) {
        // The gain for each level: all 13 add up to 32, and the next two add 7 and 8, so a base of
        // 20 becomes 67 at level 15.
        static const int kStep[13] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 4, 5, 6};
        for (int i = 0; i < level; ++i) {
            if (i < 13) {
                d += kStep[i];
            } else {
                int add = i == 13 ? 7 : 8;
                d = (d + add >= 255) ? 255 : d + add;
            }
        }
    }
    if (t == 6660 || t == 6661) d = 255;
    // Returns before the excellent bonus, so a set item gets 20 and never 35.
    if ((item->setOption & 3) == 1 || (item->setOption & 3) == 2) return static_cast<uint16_t>(d + 20);
    if ((item->excellent & 0x3F) && !IsDurabilityException(t)) d += 15;
    return static_cast<uint16_t>(d);
}
