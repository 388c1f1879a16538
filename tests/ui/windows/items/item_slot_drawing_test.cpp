// Items in interface slots: where in the slot the model stands and which model is drawn.
#include <gtest/gtest.h>

#include "ui/windows/items/item_slot_drawing.h"

namespace {

// Packs a type as group times 512 plus index, so T(13, 19) is 6675. The trace lines below split it
// back with / and % by the same 512.
constexpr int T(int group, int index) { return group * 512 + index; }
// The level starts at bit 3, so L(4) is 32. The three bits below it stay free for other data, as
// the row with L(2) | 1, which is 17, shows.
constexpr int L(int level) { return level << 3; }

// Results are whole numbers inside a slot 20 wide and 40 high. For T(0, 0) the point 116, 234 lies
// 16 across and 34 down, while T(13, 11) and T(14, 21) at level 4 land on the slot's own corner.
TEST(ItemSlotAnchor, TheTableByTypeAndLevelTruncatedToTheInterfaceGrid) {
    struct Case {
        int type, word;
        int x, y;  // in a 20 x 40 slot at (100, 200)
    };
    const Case cases[] = {
        {T(0, 33), 0, 111, 224},      {T(0, 0), 0, 116, 234},       {T(0, 36), 0, 116, 234},
        {T(2, 13), 0, 112, 220},      {T(2, 14), 0, 116, 228},      {T(4, 17), 0, 110, 220},
        {T(4, 8), 0, 114, 228},       {T(6, 16), 0, 110, 236},      {T(8, 3), 0, 110, 244},
        {T(8, 15), 0, 110, 240},      {T(10, 7), 0, 110, 236},      {T(12, 49), 0, 110, 220},
        {T(12, 200), 0, 110, 224},    {T(13, 11), L(1), 110, 220},  {T(13, 11), L(4), 100, 200},
        {T(13, 14), L(1), 111, 234},  {T(13, 14), L(2), 112, 240},  {T(13, 19), L(2), 114, 228},
        {T(13, 20), L(0), 110, 226},  {T(13, 20), L(3), 110, 232},  {T(14, 11), L(13), 110, 220},
        {T(14, 11), L(14), 110, 232}, {T(14, 11), L(4), 110, 238},  {T(14, 21), L(1), 108, 232},
        {T(14, 21), L(4), 100, 200},  {T(14, 21), L(3), 110, 220},  {T(14, 100), 0, 109, 211},
        {T(14, 60), 0, 110, 238},     {T(15, 147), 0, 110, 220},    {T(15, 10), 0, 110, 224},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type / 512 << ":" << c.type % 512 << " word " << c.word);
        int x = 0, y = 0;
        GetItemSlotAnchorPoint(100.0f, 200.0f, 20.0f, 40.0f, c.type, c.word, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// Many rows expect 1137 plus the type, so T(14, 11) at level 4 gives 8316; the others expect a
// model of their own. A word of -1 means the level passed in is not handed on to the drawing.
TEST(ItemSlotModel, SubstitutesByTypeAndLevelAndTheLevelsThatDrawNothing) {
    struct Case {
        int type, word;
        bool drawn;
        int model, wordOut;
    };
    const Case cases[] = {
        {T(0, 33), L(5), true, 1137 + T(0, 33), L(5)},
        {T(8, 61), L(2), true, 585, L(2)},
        {T(13, 19), L(0), true, 3707, -1},
        {T(13, 19), L(1), true, 1156, -1},
        {T(13, 19), L(2), true, 3203, -1},
        {T(13, 19), L(3), false, 0, 0},
        {T(13, 20), L(0), true, 9490, L(0)},
        {T(13, 20), L(2) | 1, true, 9489, L(2) | 1},
        {T(13, 20), L(4), false, 0, 0},
        {T(14, 11), L(4), true, 1137 + T(14, 11), L(4)},
        {T(14, 11), L(7), true, 1137 + T(14, 11), L(7)},
        {T(14, 11), L(10), true, 9485, L(10)},
        {T(14, 11), L(13), true, 9481, L(13)},
        {T(14, 21), L(4), true, 1137 + T(14, 21), L(4)},
        {T(14, 23), L(1), true, 9487, -1},
        {T(14, 24), L(2), false, 0, 0},
        {T(14, 33), L(1), true, 9497, L(1)},
        {T(14, 34), L(2), false, 0, 0},
        {T(14, 48), L(0), true, 8351, L(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type / 512 << ":" << c.type % 512 << " word " << c.word);
        ItemSlotModel model{};
        ASSERT_EQ(ChooseItemSlotModel(c.type, c.word, &model), c.drawn);
        // When nothing is drawn the model is left unchecked, so the zeros in those rows are not
        // compared with anything.
        if (!c.drawn) continue;
        EXPECT_EQ(model.model, c.model);
        EXPECT_EQ(model.levelWord, c.wordOut);
    }
}

}  // namespace
