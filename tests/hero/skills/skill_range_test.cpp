// Skill range between a character and a tile, the line of sight over the attribute grid and the stop
// of a walk.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/object_records.h"
#include "hero/hero_control.h"
#include "hero/skills/skill_range.h"
#include "world/terrain_grids.h"

namespace {

// Checks the range test, the line of sight over g_TerrainAttribute and CancelCharacterMove against
// tables of expected answers. SetUp empties the shared attribute grid and deselects the character,
// so a test meets just the walls it puts up through Wall. A line of sight also depends on
// g_SelectedCharacter and on the model of that record, which is why TearDown puts the selection
// back and resets the record. The grid is global, so a loop has to clear or overwrite its wall
// before the next case.
class SkillRangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown copies sizeof g_TerrainAttribute bytes back out of this vector, so
        // TERRAIN_CELLS has to cover the whole array.
        m_SavedGrid.assign(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS);
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
        m_SavedSelected = g_SelectedCharacter;
        g_SelectedCharacter = -1;
        g_Characters[kSelected].Reset();
    }
    void TearDown() override {
        std::memcpy(g_TerrainAttribute, m_SavedGrid.data(), sizeof g_TerrainAttribute);
        g_SelectedCharacter = m_SavedSelected;
        g_Characters[kSelected].Reset();
    }
    // Rows are 256 cells long: Wall(12, 10) writes cell 10 * 256 + 12 = 2572. The whole attribute
    // is replaced, so 0 takes a wall down. Nothing checks the coordinates, which must lie in
    // 0..255.
    static void Wall(int x, int y, uint16_t attribute = 4) { g_TerrainAttribute[y * 256 + x] = attribute; }

    static constexpr int kSelected = 9;
    std::vector<uint16_t> m_SavedGrid;
    int m_SavedSelected = -1;
};

TEST_F(SkillRangeTest, ATileExactlyAtTheRangeIsWithinIt) {
    CHARACTER c;
    c.Reset();
    c.PositionX = 20;
    c.PositionY = 30;
    const struct {
        int x, y;
        float range;
        bool within;
    } cases[] = {{23, 30, 3.0f, true}, {20, 27, 3.0f, true}, {24, 30, 3.0f, false},
                 {21, 31, 1.4f, false}, {21, 31, 1.5f, true}, {20, 30, 0.0f, true}};
    // The step to (21, 31) is about 1.414 long, outside 1.4 and inside 1.5.
    for (const auto& k : cases)
        EXPECT_EQ(IsWithinRange(&c, k.x, k.y, k.range), k.within) << k.x << "," << k.y << " " << k.range;
    EXPECT_FALSE(IsWithinRange(nullptr, 20, 30, 10.0f));
}

TEST_F(SkillRangeTest, TheLineTestsTheTilesOfItsWalkAndNoOthers) {
    const struct {
        int x1, y1, x2, y2;
        int wallX, wallY;
        bool clear;
    } cases[] = {
        {10, 10, 10, 10, 10, 10, false},  // the start tile alone
        {10, 10, 10, 10, 11, 10, true},
        // Along x: (10,10) (11,10) (12,11) (13,11) (14,12).
        {10, 10, 14, 12, 10, 10, false}, {10, 10, 14, 12, 11, 10, false}, {10, 10, 14, 12, 12, 11, false},
        {10, 10, 14, 12, 13, 11, false}, {10, 10, 14, 12, 14, 12, false}, {10, 10, 14, 12, 12, 10, true},
        {10, 10, 14, 12, 13, 12, true},  {10, 10, 14, 12, 15, 12, true},
        // Equal spans run along y: the diagonal.
        {10, 10, 12, 12, 11, 11, false}, {10, 10, 12, 12, 11, 10, true}, {10, 10, 12, 12, 10, 11, true},
        // Backwards the same tiles.
        {14, 12, 10, 10, 12, 11, false}, {12, 12, 10, 10, 11, 11, false},
    };
    for (const auto& k : cases) {
        Wall(k.wallX, k.wallY);
        EXPECT_EQ(HasLineOfSight(k.x1, k.y1, k.x2, k.y2), k.clear)
            << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2 << " wall " << k.wallX << "," << k.wallY;
        // A wall left standing at (10, 10) would block the later cases that start there and expect
        // a clear line.
        Wall(k.wallX, k.wallY, 0);
    }
}

TEST_F(SkillRangeTest, OnlyAttributesFromFourWithoutTheOpenBitsBlock) {
    const struct {
        uint16_t attribute;
        bool clear;
    } cases[] = {{0, true},     {1, true},     {3, true},    {4, false},   {5, false},   {8, false},
                 {0x0C, false}, {0x24, true},  {0x44, true}, {0x84, true}, {0x20, true}, {0x104, false}};
    for (const auto& k : cases) {
        // The line along row 10 crosses x 12, and each case overwrites that one cell, so no wall
        // needs removing.
        Wall(12, 10, k.attribute);
        EXPECT_EQ(HasLineOfSight(10, 10, 14, 10), k.clear) << std::hex << k.attribute;
    }
}

TEST_F(SkillRangeTest, ASelectedCharacterOfTheFourModelsSeesThroughWalls) {
    Wall(12, 10);
    g_SelectedCharacter = kSelected;
    const struct {
        int model;
        bool clear;
    } cases[] = {{793, true}, {794, true}, {795, false}, {796, true}, {797, true}, {792, false}, {1129, false}};
    for (const auto& k : cases) {
        g_Characters[kSelected].Object.Type = static_cast<int16_t>(k.model);
        EXPECT_EQ(HasLineOfSight(10, 10, 14, 10), k.clear) << k.model;
    }
    g_SelectedCharacter = -1;
    EXPECT_FALSE(HasLineOfSight(10, 10, 14, 10));
}

TEST_F(SkillRangeTest, EndsOffTheGridAreHeldToItsEdge) {
    // Walked from a wrapped start, the line would step from x 255 into the next row's x 0.
    Wall(0, 11);
    // x 262 is held to 255. Unheld, (256, 10) would be cell 2816, which is also (0, 11), where the
    // wall stands.
    EXPECT_TRUE(HasLineOfSight(250, 10, 262, 10));
    Wall(255, 10);
    EXPECT_FALSE(HasLineOfSight(250, 10, 262, 10));
    // Past the last row the index would leave the grid.
    EXPECT_TRUE(HasLineOfSight(250, 250, 300, 310));
    EXPECT_TRUE(HasLineOfSight(-40, -3, 2, 2));
    // (-40, -3) is held to (0, 0), and the start tile counts as part of the line.
    Wall(0, 0);
    EXPECT_FALSE(HasLineOfSight(-40, -3, 2, 2));
}

TEST_F(SkillRangeTest, OnlyFlagOneStopsAWalk) {
    CHARACTER c;
    c.Reset();
    c.Moving = 1;
    CancelCharacterMove(&c, 0);
    EXPECT_EQ(c.Moving, 1);
    CancelCharacterMove(&c, 2);
    EXPECT_EQ(c.Moving, 1);
    CancelCharacterMove(nullptr, 1);
    CancelCharacterMove(&c, 1);
    EXPECT_EQ(c.Moving, 0);
}

}  // namespace
