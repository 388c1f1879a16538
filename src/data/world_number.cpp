// The current world number, its folder number, predicates, display names and world-4 zones.
#include "data/world_number.h"

#include "data/text_table.h"

// Keeps the one current world number and sorts world numbers into groups, from which the data
// folder and the display name follow. The static functions work on the world passed in, while the
// const predicates read WorldActive and are all false while it is still -1.
CMapManager g_MapManager;

CMapManager::CMapManager() : WorldActive(-1) {}
CMapManager::~CMapManager() = default;

bool CMapManager::IsChaosCastle(int world) { return (world >= 18 && world <= 23) || world == 53; }
bool CMapManager::IsBloodCastle(int world) { return (world >= 11 && world <= 17) || world == 52; }
bool CMapManager::IsWorld25Group(int world) { return (world >= 24 && world <= 29) || world == 36; }
bool CMapManager::IsSiegeWarfareWorld(int world) { return world == 30; }
bool CMapManager::IsWorld9() const { return WorldActive == 9; }
bool CMapManager::IsPKFieldWorld() const { return WorldActive == 63; }
bool CMapManager::IsCursedTemple() const { return WorldActive >= 45 && WorldActive <= 50; }
bool CMapManager::IsEmpireGuardian1() const { return WorldActive == 69; }
bool CMapManager::IsEmpireGuardian2() const { return WorldActive == 70; }
bool CMapManager::IsEmpireGuardian3() const { return WorldActive == 71; }
bool CMapManager::IsEmpireGuardian4() const { return WorldActive >= 72 && WorldActive <= 74; }
bool CMapManager::IsEmpireGuardian() const { return WorldActive >= 69 && WorldActive <= 74; }

// Worlds of one group share a folder, so the group tests must come before the plain rule: 52 gives
// 12 rather than 53, and 36 gives 25 rather than 37.
int CMapManager::GetFolderNumber(int world) {
    if (IsBloodCastle(world)) return 12;
    if (IsWorld25Group(world)) return 25;
    if (IsChaosCastle(world)) return 19;
    // The range is written out because IsCursedTemple tests WorldActive, not the argument.
    if (world >= 45 && world <= 50) return 47;
    return world + 1;
}

int CMapManager::GetMapZone(int x, int y) {
    static const struct {
        int zone, x0, x1, y0, y1;
    } kZones[] = {
        {1, 150, 255, 0, 155}, {2, 150, 255, 150, 255}, {3, 70, 150, 150, 255}, {4, 70, 150, 75, 150},
        {5, 70, 150, 0, 75},   {6, 0, 70, 0, 75},       {7, 0, 70, 75, 255},
    };
    // Bounds are inclusive and the boxes overlap at their edges, so table order decides: (200,
    // 152) lies in boxes 1 and 2 and gives 1, and (70, 75) gives 4 although 5, 6 and 7 hold it
    // too.
    for (const auto& z : kZones)
        if (x >= z.x0 && x <= z.x1 && y >= z.y0 && y <= z.y1) return z.zone;
    return 0;
}

std::string CMapManager::GetMapName(int world) {
    static const struct {
        int first, last, text;
    } kFixed[] = {
        {10, 10, 55},     {31, 31, 59},     {32, 32, 39},     {33, 33, 1850},   {34, 34, 1851},
        {37, 37, 2177},   {38, 38, 2178},   {39, 39, 2179},   {40, 40, 2324},   {51, 51, 1853},
        {56, 56, 1854},   {57, 57, 1855},   {58, 58, 1856},   {62, 62, 2611},   {63, 63, 2686},
        {64, 64, 2703},   {65, 68, 3057},   {69, 72, 2806},   {79, 79, 3017},
    };
    for (const auto& f : kFixed)
        if (world >= f.first && world <= f.last) return g_TextTable.Get(f.text);
    // The two worlds that share text 3285 are told apart by counting from 1.
    if (world == 80 || world == 81) return g_TextTable.Get(3285) + " " + std::to_string(world - 79);
    if (IsSiegeWarfareWorld(world)) return g_TextTable.Get(669);
    if (IsChaosCastle(world)) return g_TextTable.Get(57);
    if (IsWorld25Group(world)) {
        if (world == 36) return g_TextTable.Get(1852);
        // Numbers 24 to 29 as 1 to 6; 36 has its own text above.
        return g_TextTable.Get(58) + " " + std::to_string(world - 23);
    }
    // Worlds 11 to 17 become 1 to 7, and 52, outside that run, is number 8.
    if (IsBloodCastle(world)) return g_TextTable.Get(56) + " " + std::to_string(world == 52 ? 8 : world - 10);
    if (world == 41) return g_TextTable.Get(1678);
    if (world == 42) return g_TextTable.Get(1679);
    if (world >= 45 && world <= 50) return g_TextTable.Get(2369);
    // The remaining worlds index the text table directly, so world 0 reads text 30.
    return g_TextTable.Get(world + 30);
}
