// World number: folder numbers, predicates on the argument and on the current world, world-4 zones
// and display names from the text table.
#include <gtest/gtest.h>

#include "data/text_table.h"
#include "data/world_number.h"

namespace {

// Checks how a world number is turned into a folder, a group, a zone or a display name. The static
// functions take the world or position as an argument, while the other predicates read WorldActive
// of the shared g_MapManager, so the test sets it before asking. Display names are looked up in
// g_TextTable, which must hold the texts first.
TEST(WorldNumber, FolderNumbersOfTheSharedEventFolders) {
    // Worlds of one event share a folder: 11 to 17 and 52 use 12, 45 to 50 use 47. The other
    // worlds listed use their own number plus one, as 30 uses 31.
    struct Case {
        int world, folder;
    } cases[] = {{0, 1},   {10, 11}, {11, 12}, {17, 12}, {52, 12}, {18, 19}, {23, 19}, {53, 19}, {24, 25},
                 {29, 25}, {36, 25}, {45, 47}, {50, 47}, {51, 52}, {73, 74}, {30, 31}, {44, 45}};
    for (const Case& c : cases) EXPECT_EQ(CMapManager::GetFolderNumber(c.world), c.folder) << c.world;
}

TEST(WorldNumber, Predicates) {
    for (int w = -1; w <= 90; ++w) {
        EXPECT_EQ(CMapManager::IsChaosCastle(w), (w >= 18 && w <= 23) || w == 53) << w;
        EXPECT_EQ(CMapManager::IsBloodCastle(w), (w >= 11 && w <= 17) || w == 52) << w;
        EXPECT_EQ(CMapManager::IsWorld25Group(w), (w >= 24 && w <= 29) || w == 36) << w;
        EXPECT_EQ(CMapManager::IsSiegeWarfareWorld(w), w == 30) << w;
        g_MapManager.WorldActive = w;
        EXPECT_EQ(g_MapManager.IsWorld9(), w == 9);
        EXPECT_EQ(g_MapManager.IsPKFieldWorld(), w == 63);
        EXPECT_EQ(g_MapManager.IsCursedTemple(), w >= 45 && w <= 50);
        EXPECT_EQ(g_MapManager.IsEmpireGuardian1(), w == 69);
        EXPECT_EQ(g_MapManager.IsEmpireGuardian2(), w == 70);
        EXPECT_EQ(g_MapManager.IsEmpireGuardian3(), w == 71);
        EXPECT_EQ(g_MapManager.IsEmpireGuardian4(), w >= 72 && w <= 74) << w;
        EXPECT_EQ(g_MapManager.IsEmpireGuardian(), w >= 69 && w <= 74);
    }
    // Keeps the loop's last world, 90, from staying behind in the shared object.
    g_MapManager.WorldActive = -1;
}

TEST(WorldNumber, ZonesOfWorld4) {
    // Neighbouring points pin the borders, as y 150 and 156 at x 150 give zones 1 and 2.
    // Coordinates outside 0 to 255 give 0.
    struct Case {
        int x, y, zone;
    } cases[] = {{150, 150, 1}, {150, 156, 2}, {70, 75, 4},  {256, 0, 0}, {200, 10, 1}, {100, 200, 3},
                 {100, 30, 5},  {10, 10, 6},   {10, 200, 7}, {69, 76, 7}, {-1, 5, 0}};
    for (const Case& c : cases) EXPECT_EQ(CMapManager::GetMapZone(c.x, c.y), c.zone) << c.x << "," << c.y;
}

TEST(WorldNumber, NamesFromTheTextTable) {
    const int numbers[] = {30, 55, 56, 57, 58, 669, 1852, 2369, 2806, 3057, 3285, 1678, 34};
    // Each text spells its own number, so a name shows which entry it came from.
    for (int n : numbers) g_TextTable.AddText(n, ("T" + std::to_string(n)).c_str());
    // A level follows the name where worlds form a series: 11 is level 1, and 52, apart from the
    // others, is level 8. World 36 has a text of its own and no level.
    struct Case {
        int world;
        const char* name;
    } cases[] = {{0, "T30"},   {4, "T34"},   {10, "T55"},   {52, "T56 8"},  {11, "T56 1"},   {24, "T58 1"},
                 {29, "T58 6"}, {36, "T1852"}, {18, "T57"},   {30, "T669"},   {47, "T2369"},   {41, "T1678"},
                 {66, "T3057"}, {70, "T2806"}, {80, "T3285 1"}, {81, "T3285 2"}};
    for (const Case& c : cases) EXPECT_EQ(CMapManager::GetMapName(c.world), c.name) << c.world;
}

}  // namespace
