// What the player may do with an item: drop, sell, trade, store, offer in a shop, repair.
#include "items/item_predicates.h"

#include <initializer_list>

#include "characters/effects/transform_rings.h"
#include "data/items/item_record.h"
#include "data/object_records.h"

namespace {

// Answers yes-or-no rule questions about an item from its type code, level, option bits and period
// state, mostly through tables of inclusive type ranges. A type code is the group times 512 plus
// the index, so T(13, 20) is 6676 and neighbouring indices of a group form one range. Statement
// order carries meaning in the larger predicates: exceptions return early, ahead of broader lists
// that may hold the same type. The drop, sell, trade, repair and personal shop checks share
// IsSpecialTradeItem, so a row added to its table changes all of them. The exported predicates
// that take an item answer false for null.
constexpr int T(int group, int index) { return group * 512 + index; }

struct Range {
    int first, last;
};

bool InRanges(int type, const Range* ranges, int count) {
    for (int i = 0; i < count; ++i)
        if (type >= ranges[i].first && type <= ranges[i].last) return true;
    return false;
}


// Takes the array by reference so that its length is deduced; a plain pointer would not compile
// here.
template <int N>
bool InList(int type, const Range (&ranges)[N]) {
    return InRanges(type, ranges, N);
}

bool Is(int t, std::initializer_list<int> types) {
    for (int x : types)
        if (t == x) return true;
    return false;
}

// Event items whose period copies follow rules of their own.
bool IsPeriodEventItem(int t) {
    // IsUndroppableItem lets these types go until their period has expired, and
    // IsPersonalShopRestrictedItem exempts them altogether.
    return Is(t, {T(13, 64), T(13, 65), T(13, 76), T(13, 80), T(13, 122), T(13, 123)});
}

// Only the low two bits count, and they must read 1 or 2: a setOption of 5 gives 1 and qualifies,
// while 7 gives 3 and does not. The item must not be null.
bool IsSetItem(const ITEM* item) { return (item->setOption & 3) == 1 || (item->setOption & 3) == 2; }
// Looks at the low six bits only; a byte of 0x40 counts as no excellent option.
bool HasExcellent(const ITEM* item) { return (item->excellent & 0x3F) != 0; }

const Range kSpecialTrade[] = {
    {T(12, 130), T(12, 135)}, {T(13, 43), T(13, 45)},  {T(13, 54), T(13, 63)},   {T(13, 69), T(13, 70)},
    {T(13, 81), T(13, 82)},   {T(13, 93), T(13, 94)},  {T(13, 103), T(13, 107)}, {T(13, 109), T(13, 116)},
    {T(13, 121), T(13, 121)}, {T(13, 124), T(13, 127)}, {T(14, 53), T(14, 54)},  {T(14, 58), T(14, 62)},
    {T(14, 70), T(14, 82)},   {T(14, 91), T(14, 98)},  {T(14, 112), T(14, 119)}, {T(14, 123), T(14, 124)},
    {T(14, 126), T(14, 140)}, {T(14, 145), T(14, 150)},
};

// This is a list of exceptions: a type that is missing here does get its class lines, so a new
// item kind shows them by default.
const Range kNoClassLines[] = {
    {T(12, 15), T(12, 15)},   {T(12, 26), T(12, 26)},   {T(12, 30), T(12, 34)},   {T(13, 10), T(13, 10)},
    {T(13, 19), T(13, 19)},   {T(13, 29), T(13, 29)},   {T(13, 37), T(13, 37)},   {T(13, 39), T(13, 48)},
    {T(13, 54), T(13, 65)},   {T(13, 67), T(13, 76)},   {T(13, 80), T(13, 94)},   {T(13, 106), T(13, 106)},
    {T(13, 121), T(13, 122)}, {T(13, 125), T(13, 127)}, {T(14, 53), T(14, 54)},   {T(14, 58), T(14, 62)},
    {T(14, 70), T(14, 82)},   {T(14, 91), T(14, 98)},   {T(14, 133), T(14, 133)}, {T(14, 145), T(14, 150)},
};

const Range kUndroppable[] = {
    {T(0, 19), T(0, 19)},     {T(2, 13), T(2, 13)},     {T(4, 18), T(4, 18)},     {T(5, 10), T(5, 10)},
    {T(5, 36), T(5, 36)},     {T(12, 0), T(12, 6)},     {T(12, 15), T(12, 15)},   {T(12, 30), T(12, 31)},
    {T(12, 36), T(12, 43)},   {T(12, 49), T(12, 50)},   {T(12, 130), T(12, 143)}, {T(12, 212), T(12, 218)},
    {T(13, 3), T(13, 5)},     {T(13, 14), T(13, 15)},   {T(13, 19), T(13, 19)},   {T(13, 30), T(13, 31)},
    {T(13, 34), T(13, 37)},   {T(13, 52), T(13, 53)},   {T(13, 64), T(13, 65)},   {T(13, 76), T(13, 76)},
    {T(13, 80), T(13, 80)},   {T(13, 109), T(13, 115)}, {T(13, 122), T(13, 123)}, {T(14, 13), T(14, 14)},
    {T(14, 16), T(14, 16)},   {T(14, 22), T(14, 22)},   {T(14, 31), T(14, 31)},   {T(14, 41), T(14, 44)},
    {T(14, 112), T(14, 113)}, {T(14, 121), T(14, 122)},
};

// The last row spans two whole groups, 14 and 15, which is 7168 to 8191.
const Range kUnrepairable[] = {
    {T(4, 7), T(4, 7)},       {T(4, 15), T(4, 15)},     {T(12, 7), T(12, 19)},    {T(13, 0), T(13, 5)},
    {T(13, 7), T(13, 7)},     {T(13, 10), T(13, 11)},   {T(13, 14), T(13, 20)},   {T(13, 29), T(13, 29)},
    {T(13, 32), T(13, 45)},   {T(13, 49), T(13, 51)},   {T(13, 54), T(13, 63)},   {T(13, 66), T(13, 76)},
    {T(13, 80), T(13, 94)},   {T(13, 103), T(13, 107)}, {T(13, 109), T(13, 116)}, {T(13, 121), T(13, 127)},
    {T(14, 0), T(15, 511)},
};

const Range kWings[] = {
    {T(12, 0), T(12, 6)},     {T(12, 36), T(12, 43)},   {T(12, 49), T(12, 50)}, {T(12, 130), T(12, 135)},
    {T(12, 212), T(12, 215)}, {T(12, 217), T(12, 218)}, {T(13, 30), T(13, 30)},
};

}  // namespace

bool IsSpecialTradeItem(const ITEM* item) {
    return item && InRanges(item->type, kSpecialTrade, sizeof kSpecialTrade / sizeof kSpecialTrade[0]);
}

bool IsDropRestrictedItem(const ITEM* item) {
    if (!item) return false;
    const int t = item->type;
    // Copies that are not period items leave here, before the lists below that hold several of the
    // same types. T(13, 76) with periodItem 0 is therefore allowed, while with periodItem 1 it
    // runs on to the last list and is refused.
    if (item->periodItem != 1 &&
        Is(t, {T(13, 64), T(13, 65), T(13, 76), T(13, 80), T(13, 122), T(13, 123), T(14, 54), T(14, 96), T(14, 120),
               T(14, 123), T(14, 124)}))
        return false;
    if ((t >= T(14, 23) && t <= T(14, 26)) || (t >= T(14, 65) && t <= T(14, 68)) || IsSpecialTradeItem(item))
        return true;
    return (t >= T(13, 83) && t <= T(13, 93)) ||
           Is(t, {T(13, 97), T(13, 98), T(13, 99), T(14, 91), T(13, 80), T(13, 76), T(13, 122), T(13, 123), T(14, 121),
                  T(14, 122)});
}

bool IsUndroppableItem(const ITEM* item) {
    if (!item) return false;
    const int t = item->type;
    // Any one of four marks is enough: the type table, a set option, an excellent option, or level
    // 7 and up in groups 0 to 11. The mark alone does not refuse the drop; the period state below
    // still decides.
    const bool marked =
        InList(t, kUndroppable) || IsSetItem(item) || HasExcellent(item) || (t < T(12, 0) && ItemLevelOf(item) > 6);
    if (!marked) return false;
    // Must come before the next test, which would refuse a copy without a period. Here such a copy
    // stays droppable, and a period copy is refused only once it has expired.
    if (IsPeriodEventItem(t)) return item->periodItem == 1 && item->expired == 1;
    // Marked items without a period are refused outright; marked period copies can be dropped
    // until they expire.
    if (item->periodItem != 1) return true;
    return item->expired != 0;
}

bool IsUnsellableItem(const ITEM* item) {
    if (!item) return false;
    const int t = item->type;
    const int level = ItemLevelOf(item);
    const bool expiredPeriod = item->periodItem == 1 && item->expired == 1;
    // An expired copy of these types may be sold. The test has to stand first because the lists
    // below include many of the same types, such as T(13, 109) in the special trade table, and
    // would refuse it.
    if (expiredPeriod && ((t >= T(12, 130) && t <= T(12, 135)) || (t >= T(13, 109) && t <= T(13, 115)) ||
                          (t >= T(14, 121) && t <= T(14, 124)) || (t == T(13, 20) && level == 0) ||
                          Is(t, {T(13, 64), T(13, 65), T(13, 76), T(13, 80), T(13, 106), T(13, 107), T(13, 122),
                                 T(13, 123), T(14, 112), T(14, 113)})))
        return false;
    if (t == T(14, 11) || (t == T(14, 21) && level == 1) || t == T(13, 19)) return true;
    // Levels 1 and 2 are refused in any case, level 0 only while its period is still running.
    // Level 3, for example, passes this and the later tests and can be sold.
    if (t == T(13, 20) && (level == 1 || level == 2 || (level == 0 && item->periodItem == 1 && item->expired == 0)))
        return true;
    if (t == T(14, 20) && level >= 1 && level <= 5) return true;
    if (IsSpecialTradeItem(item)) return true;
    return (t >= T(13, 83) && t <= T(13, 93)) ||
           Is(t, {T(13, 76), T(13, 80), T(13, 106), T(13, 107), T(13, 122), T(13, 123)});
}

bool IsUntradeableItem(const ITEM* item) {
    if (!item) return false;
    const int t = item->type;
    const int level = ItemLevelOf(item);
    // Level decides for three of these types: T(14, 21) is tradeable only at level 3, T(14, 11) is
    // refused only at level 13, and T(13, 20) is refused at every level but 0.
    if (Is(t, {T(13, 38), T(13, 39), T(13, 19), T(13, 97), T(13, 98), T(14, 91), T(13, 99), T(13, 80), T(13, 76),
               T(13, 122), T(13, 123)}) ||
        (t == T(14, 21) && level != 3) || (t >= T(14, 23) && t <= T(14, 26)) || (t == T(14, 11) && level == 13) ||
        (t >= T(13, 43) && t <= T(13, 45)) || (t == T(13, 20) && level != 0) || (t >= T(14, 64) && t <= T(14, 68)) ||
        IsSpecialTradeItem(item))
        return true;
    if (t == T(14, 52)) {
        // The staff may hand it on.
        if (!g_pHero) return true;
        const uint8_t flags = g_pHero->ControlFlags;
        // One of the three conditions lifts the refusal. The flags are compared as a whole byte,
        // so 32 or 8 must stand alone: 40, with both bits set, does not match.
        return !(g_pHero->Object.Buffs.IsBuffed(28) || flags == 32 || flags == 8);
    }
    return false;
}

bool IsStorageRestrictedItem(const ITEM* item) {
    if (!item) return false;
    const int t = item->type;
    const int level = ItemLevelOf(item);
    // Unlike its neighbours this rule does not consult the special trade table. A period item is
    // refused whatever its type, and T(13, 70) only when its durability is exactly 1.
    return (t >= T(14, 23) && t <= T(14, 26)) || (t == T(14, 21) && level != 3) || t == T(13, 19) ||
           (t == T(14, 11) && level == 13) || (t >= T(13, 43) && t <= T(13, 45)) || t == T(13, 93) || t == T(13, 94) ||
           (t == T(13, 20) && level != 0) || (t >= T(14, 65) && t <= T(14, 68)) ||
           (t == T(13, 70) && item->durability == 1) || item->periodItem == 1;
}

bool IsUnrepairableItem(const ITEM* item) {
    if (!item) return false;
    // With no ring manager the ring test is skipped and the two type tables decide alone.
    const CChangeRingManager* rings = GetChangeRingManager();
    return (rings && rings->IsChangeRingItem(item->type)) || IsSpecialTradeItem(item) ||
           InList(item->type, kUnrepairable);
}

bool IsWingItem(const ITEM* item) { return item && InList(item->type, kWings); }

bool IsJewelryItem(int type) {
    return Is(type, {T(13, 8), T(13, 9), T(13, 12), T(13, 13)}) || (type >= T(13, 21) && type <= T(13, 28));
}

bool IsPersonalShopRestrictedItem(const ITEM* item) {
    if (!item) return false;
    const int t = item->type;
    if (IsPeriodEventItem(t)) return false;
    // Level 0 has to pass before the next line, which refuses the same type at every other level.
    if (t == T(13, 20) && ItemLevelOf(item) == 0) return false;
    if (t == T(13, 38) || t == T(13, 39) || t == T(13, 19) || t == T(13, 20)) return true;
    if (t == T(14, 21) && ItemLevelOf(item) != 3) return true;
    if (t >= T(14, 23) && t <= T(14, 26)) return true;
    if (t == T(14, 11) && ItemLevelOf(item) == 13) return true;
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
