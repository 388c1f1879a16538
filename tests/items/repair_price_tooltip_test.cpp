// The repair price tooltip: its lines, their colours, the repair cursor state and the box's place.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "items/repair_price_tooltip.h"

namespace {

// Builds the repair price lines for sample items and reads them back from the global tooltip
// arrays, then checks the box's top edge by itself. The fixture swaps in its own item table and
// three known texts and resets the cursor state, since the builder works through these globals;
// teardown puts the table and texts back. A built tooltip returns its line count and a refused
// item returns -1.
constexpr int T(int group, int index) { return group * 512 + index; }
// Written as group and index, 6147 is 12:3, 19 is 0:19 and 6274 is 12:130.
constexpr int kBlade = T(0, 1), kWings = 6147, kMagenta = 19, kCape = 6274, kPotion = T(14, 0);

class RepairPriceTooltip : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is indexed by item type, and kPotion is already 7168, so it is allocated at
        // full size with the unused records zeroed.
        m_Items.assign(MAX_ITEM_TYPES, ItemInfo{});
        m_pSavedItems = g_ItemInfo;
        g_ItemInfo = m_Items.data();
        for (int t : {kBlade, kWings, kMagenta, kCape, kPotion}) {
            ItemInfo& info = g_ItemInfo[t];
            std::snprintf(info.name, sizeof info.name, "%s", t == kWings ? "Wings" : "Blade");
            info.durability = 20;
            info.fixedPrice = 3000;
            info.height = 3;
        }
        // Teardown clears the whole text table, so a full copy is kept here to refill it, not just
        // the three entries replaced below.
        m_SavedTexts = g_TextTable.Entries();
        for (auto [n, text] : {std::pair<int, const char*>{238, "Repair cost: %s"}, {71, "Durability %d/%d"},
                               {620, "Excellent"}}) {
            // Removing first leaves no earlier entry under the number, so the wording compared
            // below is the one added here.
            g_TextTable.RemoveText(n);
            g_TextTable.AddText(n, text);
        }
        ClearTooltipLines();
        g_RepairCursorState = 0;
    }
    void TearDown() override {
        // The global must stop pointing into m_Items before the fixture is destroyed.
        g_ItemInfo = m_pSavedItems;
        g_TextTable.Clear();
        for (const auto& [n, text] : m_SavedTexts) g_TextTable.AddText(n, text.c_str());
        ClearTooltipLines();
        g_TooltipLineCount = g_TooltipHalfLineCount = 0;
        g_RepairCursorState = 0;
    }
    static ITEM Item(int type, int level, int durability) {
        ITEM item{};
        item.type = static_cast<int16_t>(type);
        item.levelOption = static_cast<uint32_t>(level << 3);
        item.durability = static_cast<uint8_t>(durability);
        return item;
    }
    std::vector<ItemInfo> m_Items;
    ItemInfo* m_pSavedItems = nullptr;
    std::map<int, std::string> m_SavedTexts;
};

TEST_F(RepairPriceTooltip, ANameTakesItsColourAndLevelByItsKind) {
    // The excellent flag alone puts the word before a blade's name, but colour 4 needs a nonzero
    // specialCount too; specialCount without the flag gives colour 1. Level 7 gives colour 3.
    struct Case {
        int type, level, excellent, special;
        const char* name;
        int colour;
    } cases[] = {
        {kBlade, 0, 0, 0, "Blade", 0},
        {kBlade, 7, 0, 0, "Blade +7", 3},
        {kBlade, 3, 1, 1, "Excellent Blade +3", 4},
        {kBlade, 3, 1, 0, "Excellent Blade +3", 0},
        {kBlade, 2, 0, 1, "Blade +2", 1},
        {kWings, 3, 1, 1, "Wings +3", 1},  // wings never say they are excellent
        {kWings, 9, 0, 0, "Wings +9", 3},
        {kMagenta, 0, 0, 0, "Blade", 6},
    };
    for (const Case& c : cases) {
        ITEM item = Item(c.type, c.level, 1);
        item.excellent = static_cast<uint8_t>(c.excellent);
        item.specialCount = static_cast<uint8_t>(c.special);
        // The seven lines are price, name and durability at 1, 3 and 5, with spacers at 0, 2, 4
        // and 6.
        ASSERT_EQ(BuildRepairPriceLines(&item), 7) << c.name;
        EXPECT_STREQ(g_TooltipText[3], c.name);
        EXPECT_EQ(g_TooltipColor[3], c.colour) << c.name;
        EXPECT_EQ(g_TooltipColor[1], c.colour) << c.name;  // the price line takes the name's colour
        EXPECT_EQ(g_TooltipBold[3], 1);
    }
}

TEST_F(RepairPriceTooltip, AWornItemCostsSomethingAWholeOneNothingAndTheCursorStateSaysWhich) {
    ITEM worn = Item(kBlade, 0, 10);
    ASSERT_EQ(BuildRepairPriceLines(&worn), 7);
    EXPECT_EQ(g_RepairCursorState, 2);
    EXPECT_STREQ(g_TooltipText[1], "Repair cost: 260");
    EXPECT_STREQ(g_TooltipText[5], "Durability 10/20");
    EXPECT_EQ(g_TooltipBold[5], 0);
    for (int spacer : {0, 2, 4, 6}) EXPECT_STREQ(g_TooltipText[spacer], "\n") << spacer;
    // The half lines are the four spacers; they are also part of the total of seven.
    EXPECT_EQ(g_TooltipHalfLineCount, 4);
    EXPECT_EQ(g_TooltipLineCount, 7);

    ITEM whole = Item(kBlade, 0, 20);
    ASSERT_EQ(BuildRepairPriceLines(&whole), 7);
    EXPECT_EQ(g_RepairCursorState, 1);
    EXPECT_STREQ(g_TooltipText[1], "Repair cost: 0");

    // A dated item leaves out its durability; the lines after the last spacer are cleared.
    ITEM dated = Item(kBlade, 0, 10);
    // Without the durability line the spacers at 4 and 5 follow each other, which makes six lines.
    dated.periodItem = 1;
    ASSERT_EQ(BuildRepairPriceLines(&dated), 6);
    EXPECT_STREQ(g_TooltipText[4], "\n");
    EXPECT_STREQ(g_TooltipText[5], "\n");
    EXPECT_EQ(g_TooltipText[6][0], 0);
}

TEST_F(RepairPriceTooltip, KindsRepairedNowhereShowNoPriceAndLeaveTheStateAlone) {
    // Starting from 1 instead of the fixture's 0 makes both a reset to 0 and a change to 2
    // visible.
    g_RepairCursorState = 1;
    for (int type : {kCape, kPotion}) {
        ITEM item = Item(type, 0, 1);
        EXPECT_EQ(BuildRepairPriceLines(&item), -1) << type;
    }
    EXPECT_EQ(BuildRepairPriceLines(nullptr), -1);
    EXPECT_EQ(g_RepairCursorState, 1);
}

TEST_F(RepairPriceTooltip, TheBoxStandsAboveTheItemOrBelowItsCellsNearTheTop) {
    const unsigned saved = g_iWindowHeight;
    const struct {
        unsigned windowHeight;
        int y, top;
    } cases[] = {{480, 100, 20}, {480, 80, 0}, {480, 79, 139}, {960, 50, 10}};
    // The top is y minus the box height while that is not negative: 100 - 80 is 20 and 80 - 80 is
    // 0. At 79 it would be -1, so the box goes below the item's three cells of 20 units, at 79 +
    // 60 = 139. With 960 rows the same pixels are 40 units, so 50 gives 10.
    for (const auto& c : cases) {
        g_iWindowHeight = c.windowHeight;
        // Three full lines and four half lines of 16 pixels: 80 units at 480 rows.
        EXPECT_EQ(PlaceRepairPriceBox(c.y, 7, 4, 16, 3), c.top) << c.y << " at " << c.windowHeight;
    }
    g_iWindowHeight = saved;
}

}  // namespace
