// The item explanation window's level table: values by level, requirements, usable rows, column boxes.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "items/item_level_table.h"
#include "platform/gl_api.h"

namespace {

// A text of the test's own, over whatever an earlier test left under that number.
void SetText(int number, const char* text) {
    g_TextTable.RemoveText(number);
    g_TextTable.AddText(number, text);
}

// An item type as the tables index it: 512 numbers to a group, so T(6, 1) is 3073.
constexpr int T(int group, int index) { return group * 512 + index; }

// Gives the level table a world of its own: a blank item table, a zeroed hero, a null GL table and
// empty tooltip lines. Tests fill in the few fields they need, call BuildItemLevelTable and read
// g_ItemLevelTable through At. All of these are globals, so TearDown has to put back what SetUp
// replaced.
class ItemLevelTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedGl = gl;
        platform::LoadNullGlApi();
        m_Items.assign(MAX_ITEM_TYPES, ItemInfo{});
        m_pSavedItems = g_ItemInfo;
        g_ItemInfo = m_Items.data();
        m_pSavedHero = g_HeroAttributes;
        g_HeroAttributes = &m_Hero;
        m_SavedTexts = g_TextTable.Entries();
        // -1 matches no item type, so the first build of a test cannot be skipped as already done.
        g_iItemLevelTableType = -1;
        ClearTooltipLines();
        g_TooltipLineCount = 0;
    }
    void TearDown() override {
        g_ItemInfo = m_pSavedItems;
        g_HeroAttributes = m_pSavedHero;
        // Texts added by a test must go before the saved ones are added again, or they would stay
        // for later tests.
        g_TextTable.Clear();
        for (const auto& [n, text] : m_SavedTexts) g_TextTable.AddText(n, text.c_str());
        g_iItemLevelTableType = -1;
        ClearTooltipLines();
        g_TooltipLineCount = 0;
        gl = m_SavedGl;
    }
    // Rows are item levels 0 to 15. Column 0 holds the level, column 1 tells whether the hero can
    // use that row.
    static int At(int level, int column) { return g_ItemLevelTable[level][column]; }

    std::vector<ItemInfo> m_Items;
    ItemInfo* m_pSavedItems = nullptr;
    HeroAttributes m_Hero{};
    HeroAttributes* m_pSavedHero = nullptr;
    std::map<int, std::string> m_SavedTexts;
    platform::GlApi m_SavedGl{};
};

TEST_F(ItemLevelTableTest, ValuesGrowByLevel) {
    g_ItemInfo[T(0, 1)].minDamage = 10;
    g_ItemInfo[T(0, 1)].maxDamage = 0;  // stays 0
    g_ItemInfo[T(6, 1)].defense = 5;
    g_ItemInfo[T(6, 1)].defenseRate = 4;
    g_ItemInfo[T(7, 1)].defense = 5;
    g_ItemInfo[T(5, 1)].magicPower = 30;
    g_ItemInfo[T(5, 22)].magicPower = 30;
    g_ItemInfo[T(2, 8)].magicPower = 30;
    const struct {
        // Damage gains 3 a level up to level 9, 31 at level 10 and 36 at level 15: 10 becomes 37,
        // 41 and 46. A base of 0 gets no gain. Magic power starts at half, 30 giving 15, and goes
        // to column 4, 5 or 6 by the item type, the other two staying 0.
        int type, level, column, value;
    } cases[] = {
        {T(0, 1), 0, 2, 10},  {T(0, 1), 9, 2, 37},  {T(0, 1), 10, 2, 41}, {T(0, 1), 15, 2, 46},
        {T(0, 1), 15, 3, 0},  {T(0, 1), 7, 0, 7},
        {T(6, 1), 0, 7, 5},   {T(6, 1), 15, 7, 20},  // shields: one a level
        {T(6, 1), 15, 8, 40},                        // the second defence by the level add
        {T(7, 1), 15, 7, 41},
        {T(5, 1), 0, 4, 15},  {T(5, 1), 15, 4, 63},  {T(5, 1), 15, 5, 0}, {T(5, 1), 15, 6, 0},
        {T(5, 22), 15, 5, 63}, {T(5, 22), 15, 4, 0},
        {T(2, 8), 15, 6, 33}, {T(2, 8), 15, 4, 0},   {T(2, 8), 0, 6, 15},
    };
    for (const auto& c : cases) {
        BuildItemLevelTable(c.type);
        EXPECT_EQ(At(c.level, c.column), c.value) << c.type << " level " << c.level << " column " << c.column;
    }
}

TEST_F(ItemLevelTableTest, RequirementsAndTheRowsTheHeroCanUse) {
    ItemInfo& k = g_ItemInfo[T(0, 2)];
    k.itemLevel = 30;
    k.requiredStrength = 20;
    k.requiredAgility = 10;
    k.requiredEnergy = 10;
    k.requiredLevel = 12;
    m_Hero.strength = 40;
    m_Hero.addedStrength = 10;  // 50 in all
    m_Hero.agility = 100;
    m_Hero.energy = 100;
    m_Hero.level = 12;
    BuildItemLevelTable(T(0, 2));
    EXPECT_EQ(At(0, 9), 38);   // 20 x 30 x 3 / 100 + 20
    // Each level raises the item level by 3, so level 5 counts as 30 + 15 = 45. The division drops
    // the fraction: 20 x 45 x 3 / 100 = 27.
    EXPECT_EQ(At(5, 9), 47);   // 20 x 45 x 3 / 100 + 20
    EXPECT_EQ(At(0, 11), 32);  // energy counts 4 %
    EXPECT_EQ(At(0, 14), 0);   // no command requirement
    EXPECT_EQ(At(0, 16), 12);
    // Agility and energy of 100 cover every row, so strength alone decides here.
    for (int level = 0; level < 16; ++level)
        EXPECT_EQ(At(level, 1), At(level, 9) <= 50 ? 1 : 0) << level;
    EXPECT_EQ(At(7, 1), 1);  // asks 50 strength
    EXPECT_EQ(At(8, 1), 0);  // asks 52
    m_Hero.level = 11;       // below the required level: no row is usable
    // Without this the second build would be skipped for the same type and the lower hero level
    // never read.
    g_iItemLevelTableType = -1;
    BuildItemLevelTable(T(0, 2));
    EXPECT_EQ(At(0, 1), 0);
}

TEST_F(ItemLevelTableTest, EnergyOfTheSecondStavesAndOfGroup15) {
    g_ItemInfo[T(5, 21)].itemLevel = 30;
    g_ItemInfo[T(5, 21)].requiredEnergy = 50;
    g_ItemInfo[T(15, 3)].itemLevel = 30;
    g_ItemInfo[T(15, 3)].requiredEnergy = 50;
    g_ItemInfo[T(15, 3)].requiredLevel = 40;
    BuildItemLevelTable(T(5, 21));
    // Here one level adds 1 to the item level, not 3: 30 + 10 = 40, which gives 80.
    EXPECT_EQ(At(10, 11), 50 * 40 * 3 / 100 + 20);
    BuildItemLevelTable(T(15, 3));
    EXPECT_EQ(At(10, 11), 50 * 40 * 4 / 100 + 20);  // by the required level
}

TEST_F(ItemLevelTableTest, TheSameKindIsNotBuiltTwice) {
    g_ItemInfo[T(0, 1)].minDamage = 10;
    g_ItemInfo[T(0, 1)].requiredLevel = 5;
    BuildItemLevelTable(T(0, 1));
    EXPECT_EQ(At(0, 1), 0);  // level 0 hero
    m_Hero.level = 50;
    // The table is remembered by item type alone, so neither this change nor the new hero level
    // shows until another type has been built in between.
    g_ItemInfo[T(0, 1)].minDamage = 99;
    BuildItemLevelTable(T(0, 1));
    EXPECT_EQ(At(0, 1), 0);
    EXPECT_EQ(At(0, 2), 10);
    BuildItemLevelTable(T(0, 3));
    BuildItemLevelTable(T(0, 1));
    EXPECT_EQ(At(0, 1), 1);
    EXPECT_EQ(At(0, 2), 99);
}

TEST_F(ItemLevelTableTest, ColumnBoxesWriteAndTakeBackTheirLines) {
    g_ItemInfo[T(0, 2)].itemLevel = 30;
    g_ItemInfo[T(0, 2)].requiredStrength = 20;
    g_ItemInfo[T(0, 2)].minDamage = 10;
    // Level 5 asks for 47 strength and level 6 for 48.
    m_Hero.strength = 47;  // levels 0 to 5 usable
    BuildItemLevelTable(T(0, 2));
    int x = 100;
    RenderTableTooltip(2, "%d", &x, "", 50, 0);
    EXPECT_EQ(g_TooltipLineCount, 0);  // the lines are taken off again
    EXPECT_EQ(x, 100);                 // no font measures the sample here
    // The line count is back at 0, but the text and colour arrays keep what was written, which is
    // what makes them readable here. Colour 0 marks a usable row, 2 one the hero cannot use.
    for (int level = 0; level < 16; ++level) {
        EXPECT_EQ(std::string(g_TooltipText[level]), std::to_string(At(level, 2))) << level;
        EXPECT_EQ(g_TooltipColor[level], level <= 5 ? 0 : 2) << level;
    }
    // Emptied by hand so that a second row written by the next call would be noticed.
    g_TooltipText[1][0] = 0;
    RenderTableTooltip(9, "[%d]", &x, "", 50, 5);  // kind 5: the first row only
    EXPECT_STREQ(g_TooltipText[0], "[38]");
    EXPECT_STREQ(g_TooltipText[1], "");
    RenderTableTooltip(9, "%d", &x, "", 50, 6);
    EXPECT_EQ(x, 105);
    RenderTableTooltip(ITEM_LEVEL_COLUMNS, "%d", &x, "", 50, 0);  // no such column
    EXPECT_EQ(x, 105);
}

TEST_F(ItemLevelTableTest, HeaderTextsByColumnKind) {
    // Both damage columns share text 162, and kinds without a header of their own, such as 1, 12
    // and 99, fall back to 3028.
    const struct {
        int kind, text;
    } cases[] = {{0, 161}, {2, 162}, {3, 162}, {4, 163}, {5, 1144}, {6, 1239}, {7, 164}, {8, 165}, {9, 166},
                 {10, 167}, {11, 168}, {14, 1900}, {15, 169}, {16, 1931}, {1, 3028}, {12, 3028}, {99, 3028}};
    for (const auto& c : cases) SetText(c.text, ("text" + std::to_string(c.text)).c_str());
    for (const auto& c : cases) {
        g_TooltipLineCount = 0;
        RenderInfoTooltip(c.kind, 10, 10);
        EXPECT_EQ(std::string(g_TooltipText[0]), "text" + std::to_string(c.text)) << c.kind;
        EXPECT_EQ(g_TooltipColor[0], 1);
        EXPECT_EQ(g_TooltipLineCount, 0);
    }
}

}  // namespace
