// Path search on attribute grids built here: the open list, costs and estimates, the direction order
// and tie-breaks, walls and passable marks, the strict and tolerant expansion budgets, the goal area
// clipped per axis, the local goal override, the safe-zone retry and the 15-step cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "action_fixture.h"
#include "characters/b_tree.h"
#include "characters/path_finder.h"
#include "world/terrain_grids.h"

using chartest::ActionTest;

namespace {

using Steps = std::vector<std::pair<int, int>>;

constexpr uint16_t kWall = TW_NOMOVE;

uint16_t& Cell(int x, int y) { return g_TerrainAttribute[y * TERRAIN_SIZE + x]; }

void FillWalls() {
    for (int i = 0; i < TERRAIN_CELLS; ++i) g_TerrainAttribute[i] = kWall;
}

void OpenRow(int y, int fromX, int toX) {
    for (int x = fromX; x <= toX; ++x) Cell(x, y) = 0;
}

void OpenColumn(int x, int fromY, int toY) {
    for (int y = fromY; y <= toY; ++y) Cell(x, y) = 0;
}

// The steps of the last search (at most 15).
Steps LastPath() {
    Steps s;
    for (int i = 0; i < g_pPathFinder->GetPathLength(); ++i)
        s.emplace_back(g_pPathFinder->GetPathX()[i], g_pPathFinder->GetPathY()[i]);
    return s;
}

Steps PathOf(const CharacterPath& p) {
    Steps s;
    for (int i = 0; i < p.StepCount; ++i) s.emplace_back(p.X[i], p.Y[i]);
    return s;
}

// One of the eight tiles around (x, y).
bool Beside(const std::pair<int, int>& tile, int x, int y) {
    const int dx = std::abs(tile.first - x), dy = std::abs(tile.second - y);
    return dx <= 1 && dy <= 1 && dx + dy > 0;
}

bool Search(int sx, int sy, int gx, int gy, bool strict, int wall = 2, float radius = 0.0f) {
    return g_pPathFinder->FindPath(sx, sy, gx, gy, strict, wall, false, radius);
}

class PathSearch : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        InitPathFinder();
    }
};

TEST(PathOpenList, EqualValuesLeaveInInsertionOrderAndRemovalKeepsTheOrder) {
    CBTree<int, int> tree;
    const std::pair<int, int> entries[] = {{1, 5}, {2, 3}, {3, 5}, {4, 8}, {5, 3}, {6, 5}, {7, 1}, {8, 8}};
    for (const auto& e : entries) tree.Insert(e.first, e.second);
    EXPECT_EQ(tree.GetCount(), 8);
    // The root (value 5) has two children: its place goes to the rightmost of its left side.
    std::vector<int> order;
    order.push_back(tree.RemoveNode(tree.GetLowest()));
    while (tree.GetCount() > 0) {
        auto* low = tree.GetLowest();
        order.push_back(tree.RemoveNode(low));
    }
    EXPECT_EQ(order, (std::vector<int>{7, 2, 5, 1, 3, 6, 4, 8}));

    for (const auto& e : entries) tree.Insert(e.first, e.second);
    EXPECT_EQ(tree.RemoveNode(tree.GetLowest()), 7);
    // Removing the root itself (two children) returns its key and keeps the rest in order.
    auto* root = tree.GetLowest();
    while (root->parent) root = root->parent;
    EXPECT_EQ(tree.RemoveNode(root), 1);
    order.clear();
    while (tree.GetCount() > 0) order.push_back(tree.RemoveNode(tree.GetLowest()));
    EXPECT_EQ(order, (std::vector<int>{2, 5, 3, 6, 4, 8}));

    for (const auto& e : entries) tree.Insert(e.first, e.second);
    tree.RemoveAll();
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetLowest(), nullptr);
}

TEST(PathCosts, StepCostsAndEstimates) {
    EXPECT_EQ(CPathFinder::StepCost(1, 1), 7);
    EXPECT_EQ(CPathFinder::StepCost(-1, 1), 7);
    EXPECT_EQ(CPathFinder::StepCost(0, -1), 5);
    EXPECT_EQ(CPathFinder::StepCost(1, 0), 5);
    const struct {
        int dx, dy, estimate;
    } cases[] = {{0, 0, 0}, {1, 0, 4}, {0, 1, 4}, {1, 1, 4}, {2, 2, 11}, {3, 1, 13}, {1, 3, 13}, {5, 0, 19}, {0, 7, 27},
                 {10, 4, 44}};
    for (const auto& k : cases) {
        EXPECT_EQ(CPathFinder::Heuristic(20, 30, 20 + k.dx, 30 + k.dy), k.estimate) << k.dx << "," << k.dy;
        EXPECT_EQ(CPathFinder::Heuristic(20 + k.dx, 30 + k.dy, 20, 30), k.estimate) << k.dx << "," << k.dy;
    }
}

TEST_F(PathSearch, StraightAndDiagonalWaysWithTheFirstDirectionWinningTies) {
    ASSERT_TRUE(Search(2, 5, 8, 5, true));
    EXPECT_EQ(LastPath(), (Steps{{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}}));
    ASSERT_TRUE(Search(2, 2, 6, 6, true));
    EXPECT_EQ(LastPath(), (Steps{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}));
    // Through (6,5) or (6,6) both cost 12; the up-left neighbour comes first in the order.
    ASSERT_TRUE(Search(5, 5, 7, 6, true));
    EXPECT_EQ(LastPath(), (Steps{{5, 5}, {6, 5}, {7, 6}}));
    ASSERT_TRUE(Search(7, 6, 5, 5, true));
    EXPECT_EQ(LastPath(), (Steps{{7, 6}, {6, 5}, {5, 5}}));
}

TEST_F(PathSearch, WallLevelsAndPassableMarks) {
    // A wall column at x = 10 with one occupied tile (2) and one tile of the passable marks.
    for (int y = 1; y < 30; ++y) Cell(10, y) = kWall;
    Cell(10, 12) = TW_CHARACTER;
    Cell(10, 20) = TW_IGNORE | TW_HEIGHT | TW_CAMERA_UP;
    Cell(8, 12) = TW_SAFEZONE;  // a safe tile is no obstacle
    ASSERT_TRUE(Search(6, 12, 14, 12, true, 4));
    EXPECT_EQ(LastPath()[4], std::make_pair(10, 12));  // through the occupied tile
    ASSERT_TRUE(Search(6, 12, 14, 12, true, 2));
    Steps around = LastPath();
    for (const auto& s : around) EXPECT_FALSE(s.first == 10 && s.second == 12);
    bool throughMarks = false;
    for (const auto& s : around) throughMarks = throughMarks || (s.first == 10 && s.second == 20);
    EXPECT_TRUE(throughMarks);
    // With every gap shut the strict search finds nothing.
    Cell(10, 20) = kWall;
    Cell(10, 12) = kWall;
    for (int x = 10; x < 40; ++x) Cell(x, 30) = kWall;
    for (int x = 10; x < 40; ++x) Cell(x, 0) = kWall;
    for (int y = 0; y <= 30; ++y) Cell(40, y) = kWall;
    EXPECT_FALSE(Search(6, 12, 14, 12, true, 2));
    EXPECT_FALSE(Search(6, 12, 14, 12, true, 4));
}

TEST_F(PathSearch, StartOnTheZeroRowOrColumnNeverYieldsAPathAndTheStartAloneIsNoWay) {
    EXPECT_FALSE(Search(0, 5, 1, 5, true));
    EXPECT_FALSE(Search(5, 0, 5, 1, false));
    EXPECT_FALSE(Search(300, 5, 1, 5, false));
    EXPECT_FALSE(Search(5, 5, 256, 5, true));  // a goal off the grid, not the next row's first cell
    EXPECT_TRUE(Search(5, 5, 5, 5, true));
    EXPECT_EQ(LastPath(), (Steps{{5, 5}}));

    CharacterPath path{};
    path.StepCount = 9;
    path.X[0] = 77;
    EXPECT_FALSE(FindPathTo(5, 5, 5, 5, &path, 0.0f, 2));
    EXPECT_FALSE(FindPathTo(0, 5, 3, 5, &path, 0.0f, 2));
    EXPECT_EQ(path.StepCount, 9);
    EXPECT_EQ(path.X[0], 77);
}

// A one-wide corridor east on row 10 from (1,10) to (250,10), down through (250,11) and west on row
// 12 to the goal: every cell is expanded before the goal, while the way cuts both corners.
void Corridor(int goalX) {
    FillWalls();
    OpenRow(10, 1, 250);
    Cell(250, 11) = 0;
    OpenRow(12, goalX, 250);
}

TEST_F(PathSearch, StrictSearchExpandsAtMost500Cells) {
    Corridor(2);  // 500 cells, a way of 498 steps
    EXPECT_TRUE(Search(1, 10, 2, 12, true));
    Corridor(1);  // 501 cells: the goal would be the 501st, though its way of 499 steps would fit
    EXPECT_FALSE(Search(1, 10, 1, 12, true));
}

// Start (100,10), goal (50,10) behind a wall; the corridor runs east E cells, up two at its end and
// back west on row 8. The first cell nearer the goal than the start is (99,8), the (2E+4)th expanded.
void Detour(int e) {
    FillWalls();
    OpenRow(10, 100, 100 + e);
    OpenColumn(100 + e, 8, 9);
    OpenRow(8, 60, 100 + e);
}

TEST_F(PathSearch, TolerantSearchExpandsAtMost50CellsAndGoesTowardTheNearest) {
    Detour(23);
    ASSERT_TRUE(Search(100, 10, 50, 10, false));
    ASSERT_EQ(g_pPathFinder->GetPathLength(), 15);
    EXPECT_EQ(LastPath()[14], std::make_pair(114, 10));
    // One more cell to expand on the way (a pocket beside the start, no nearer to the goal): the
    // nearer cell would be the 51st.
    Cell(100, 11) = 0;
    ASSERT_TRUE(Search(100, 10, 50, 10, false));
    EXPECT_EQ(LastPath(), (Steps{{100, 10}}));  // nothing nearer within the budget
    // Strict: the goal is a wall tile, refused at once.
    EXPECT_FALSE(Search(100, 10, 50, 10, true));
}

TEST_F(PathSearch, TolerantSearchOnAWallGoalEndsBesideIt) {
    Cell(10, 5) = kWall;
    EXPECT_FALSE(Search(5, 5, 10, 5, true));
    // Open cells are keyed by their estimate plus the cost of the cell that opened them, so (9,4)
    // comes out before (9,5); both estimate 4, and the first such cell expanded is kept.
    ASSERT_TRUE(Search(5, 5, 10, 5, false));
    EXPECT_EQ(LastPath(), (Steps{{5, 5}, {6, 4}, {7, 4}, {8, 4}, {9, 4}}));
    // A goal with the passable mark 32 passes the strict goal test but stays unreachable.
    Cell(10, 5) = kWall | TW_IGNORE;
    EXPECT_FALSE(Search(5, 5, 10, 5, true));
}

TEST_F(PathSearch, GoalAreaByRadiusWithTheRawWordDecidingStrictGoalCells) {
    // The 3 x 3 block around (10,10): the way ends on its near side.
    ASSERT_TRUE(Search(20, 10, 10, 10, true, 2, 1.5f));
    EXPECT_EQ(LastPath().back().first, 11);
    EXPECT_LE(std::abs(LastPath().back().second - 10), 1);
    EXPECT_EQ(LastPath().size(), 10u);
    // The near side carries the mark 32: no goal cells in strict mode, but walkable.
    Cell(11, 10) = TW_IGNORE;
    Cell(11, 9) = TW_IGNORE;
    Cell(11, 11) = TW_IGNORE;
    ASSERT_TRUE(Search(20, 10, 10, 10, true, 2, 1.5f));
    ASSERT_GE(LastPath().size(), 2u);
    EXPECT_EQ(LastPath().back().first, 10);
    EXPECT_EQ(LastPath()[LastPath().size() - 2].first, 11);
    // The tolerant search marks the whole area.
    ASSERT_TRUE(Search(20, 10, 10, 10, false, 2, 1.5f));
    EXPECT_EQ(LastPath().back().first, 11);
    // Radius 2: the diamond and the circle below 2 (not (2,1), whose distance is 2.24).
    ASSERT_TRUE(Search(20, 11, 10, 10, true, 2, 2.0f));
    EXPECT_EQ(LastPath().back(), std::make_pair(12, 10));
}

TEST_F(PathSearch, GoalAreaIsClippedPerAxisAndNeverWrapsIntoTheNextRow) {
    // A closed room at the right edge, where a goal area around (1,10) would wrap to.
    FillWalls();
    for (int y = 7; y <= 11; ++y) OpenRow(y, 248, 255);
    EXPECT_FALSE(Search(250, 9, 1, 10, true, 2, 3.0f));

    // Past the top edge there is no cell at all: the index is logged.
    std::fill(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS, 0);
    ASSERT_TRUE(Search(10, 8, 10, 0, true, 2, 2.0f));
    EXPECT_EQ(LastPath().back().second, 2);
    EXPECT_NE(Log().find("Error Path : -246 \r\n"), std::string::npos);
}

TEST_F(PathSearch, FlagsOfTheLastSearchDoNotLinger) {
    ASSERT_TRUE(Search(40, 50, 50, 50, true, 2, 1.5f));
    ASSERT_TRUE(Search(45, 50, 55, 50, true));
    EXPECT_EQ(LastPath().back(), std::make_pair(55, 50));
    EXPECT_EQ(LastPath().size(), 11u);
}

TEST_F(PathSearch, FindPathToCutsTheWayTo15Steps) {
    CharacterPath path{};
    path.CurrentStep = 4;
    path.SubStep = 2;
    ASSERT_TRUE(FindPathTo(20, 40, 38, 40, &path, 0.0f, 2));
    EXPECT_EQ(path.StepCount, 15);
    EXPECT_EQ(path.CurrentStep, 0);
    EXPECT_EQ(path.SubStep, 0);
    Steps expected;
    for (int i = 0; i < 15; ++i) expected.emplace_back(20 + i, 40);
    EXPECT_EQ(PathOf(path), expected);
}

// No step on the ring of occupied tiles around (20,20) or inside it.
bool OutsideRing(const Steps& steps) {
    for (const auto& s : steps)
        if (std::abs(s.first - 20) <= 1 && std::abs(s.second - 20) <= 1) return false;
    return !steps.empty();
}

TEST_F(PathSearch, RetryPassesOccupiedTilesFromOrIntoASafeZone) {
    // The goal is ringed by other characters, far beyond the strict budget around.
    for (int y = 19; y <= 21; ++y)
        for (int x = 19; x <= 21; ++x) Cell(x, y) = TW_CHARACTER;
    Cell(20, 20) = 0;
    CharacterPath path{};
    ASSERT_TRUE(FindPathTo(16, 20, 20, 20, &path, 0.0f, 2));
    EXPECT_TRUE(OutsideRing(PathOf(path)));  // up to the ring only

    Cell(16, 20) = TW_SAFEZONE;
    ASSERT_TRUE(FindPathTo(16, 20, 20, 20, &path, 0.0f, 2));
    EXPECT_EQ(PathOf(path), (Steps{{16, 20}, {17, 20}, {18, 20}, {19, 20}, {20, 20}}));

    // An occupied goal keeps the wall level.
    Cell(20, 20) = TW_CHARACTER | TW_SAFEZONE;
    ASSERT_TRUE(FindPathTo(16, 20, 20, 20, &path, 0.0f, 2));
    EXPECT_TRUE(OutsideRing(PathOf(path)));
}

TEST_F(PathSearch, TalkingToAnNpcInTheZozAvuzBattleFreesItsTileForTheSearchOnly) {
    CHARACTER& npc = Make(7, 1073, 30, 30);
    fakes::g_iTalkNpc = 7;
    Cell(30, 30) = kWall;
    CharacterPath path{};
    ASSERT_TRUE(FindPathTo(26, 30, 30, 30, &path, 0.0f, 2));
    EXPECT_TRUE(Beside(PathOf(path).back(), 30, 30));

    fakes::g_bZozAvuzWar = true;
    ASSERT_TRUE(FindPathTo(26, 30, 30, 30, &path, 0.0f, 2));
    EXPECT_EQ(PathOf(path).back(), std::make_pair(30, 30));
    EXPECT_EQ(Cell(30, 30), kWall);  // the shared grid keeps its wall
    // A later search by anyone else still sees it.
    fakes::g_bZozAvuzWar = false;
    EXPECT_FALSE(Search(26, 30, 30, 30, true));

    npc.Object.Type = 1077;
    fakes::g_bZozAvuzWar = true;
    ASSERT_TRUE(FindPathTo(26, 30, 30, 30, &path, 0.0f, 2));
    EXPECT_TRUE(Beside(PathOf(path).back(), 30, 30));
}

TEST_F(PathSearch, TheRetryRuleReadsTheClearedNpcTileAsFree) {
    // The NPC stands on the goal, ringed by others; the walk starts in a safe zone.
    Make(7, 1073, 20, 20);
    fakes::g_iTalkNpc = 7;
    for (int y = 19; y <= 21; ++y)
        for (int x = 19; x <= 21; ++x) Cell(x, y) = TW_CHARACTER;
    Cell(16, 20) = TW_SAFEZONE;
    const Steps through = {{16, 20}, {17, 20}, {18, 20}, {19, 20}, {20, 20}};
    CharacterPath path{};
    ASSERT_TRUE(FindPathTo(16, 20, 20, 20, &path, 0.0f, 2));
    EXPECT_TRUE(OutsideRing(PathOf(path)));  // the occupied goal keeps the wall level
    fakes::g_bZozAvuzWar = true;
    ASSERT_TRUE(FindPathTo(16, 20, 20, 20, &path, 0.0f, 2));
    EXPECT_EQ(PathOf(path), through);
}

}  // namespace
