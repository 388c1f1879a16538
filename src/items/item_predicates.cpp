// Item rule predicates of the item windows and tooltips.
#include "items/item_predicates.h"
#include "effects/upcalls.h"

#include "data/item_record.h"
#include "data/upcalls.h"

namespace {

constexpr int T(int group, int index) { return group * 512 + index; }

struct Range {
    int first, last;
};

bool InRanges(int type, const Range* ranges, int count) {
    for (int i = 0; i < count; ++i)
        if (type >= ranges[i].first && type <= ranges[i].last) return true;
    return false;
}

int Level(const ITEM* item) { return static_cast<int>((item->levelOption >> 3) & 15); }

const Range kSpecialTrade[] = {
    {T(12, 130), T(12, 135)}, {T(13, 43), T(13, 45)},  {T(13, 54), T(13, 63)},   {T(13, 69), T(13, 70)},
    {T(13, 81), T(13, 82)},   {T(13, 93), T(13, 94)},  {T(13, 103), T(13, 107)}, {T(13, 109), T(13, 116)},
    {T(13, 121), T(13, 121)}, {T(13, 124), T(13, 127)}, {T(14, 53), T(14, 54)},  {T(14, 58), T(14, 62)},
    {T(14, 70), T(14, 82)},   {T(14, 91), T(14, 98)},  {T(14, 112), T(14, 119)}, {T(14, 123), T(14, 124)},
    {T(14, 126), T(14, 140)}, {T(14, 145), T(14, 150)},
};

const Range kNoClassLines[] = {
    {T(12, 15), T(12, 15)},   {T(12, 26), T(12, 26)},   {T(12, 30), T(12, 34)},   {T(13, 10), T(13, 10)},
    {T(13, 19), T(13, 19)},   {T(13, 29), T(13, 29)},   {T(13, 37), T(13, 37)},   {T(13, 39), T(13, 48)},
    {T(13, 54), T(13, 65)},   {T(13, 67), T(13, 76)},   {T(13, 80), T(13, 94)},   {T(13, 106), T(13, 106)},
    {T(13, 121), T(13, 122)}, {T(13, 125), T(13, 127)}, {T(14, 53), T(14, 54)},   {T(14, 58), T(14, 62)},
    {T(14, 70), T(14, 82)},   {T(14, 91), T(14, 98)},   {T(14, 133), T(14, 133)}, {T(14, 145), T(14, 150)},
};

}  // namespace

bool IsSpecialTradeItem(const ITEM* item) {
    return item && InRanges(item->type, kSpecialTrade, sizeof kSpecialTrade / sizeof kSpecialTrade[0]);
}

bool IsPersonalShopRestrictedItem(const ITEM* item) {
    if (!item) return false;
    const int t = item->type;
    if (t == T(13, 64) || t == T(13, 65) || t == T(13, 76) || t == T(13, 80) || t == T(13, 122) || t == T(13, 123))
        return false;
    if (t == T(13, 20) && Level(item) == 0) return false;
    if (t == T(13, 38) || t == T(13, 39) || t == T(13, 19) || t == T(13, 20)) return true;
    if (t == T(14, 21) && Level(item) != 3) return true;
    if (t >= T(14, 23) && t <= T(14, 26)) return true;
    if (t == T(14, 11) && Level(item) == 13) return true;
    if (t >= T(13, 43) && t <= T(13, 45)) return true;
    if (t >= T(14, 65) && t <= T(14, 68)) return true;
    if (IsSpecialTradeItem(item)) return true;
    if (t == T(13, 97) || t == T(13, 98) || t == T(13, 99) || t == T(14, 91)) return true;
    return t >= T(13, 109) && t <= T(13, 115);
}

bool ShowsClassRequirement(int type) {
    return !InRanges(type, kNoClassLines, sizeof kNoClassLines / sizeof kNoClassLines[0]);
}

bool IsTeamBattleWorld(int world) {
    (void)world;
    return false;
}
