// The walkable tiles of a world of a run folder, read with the client's own decoder, for tests that move a character.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/world_fatal.h"

namespace nettest {

// Empty when the world's attribute file cannot be read. The file is decoded as the world it belongs to
// (the decoder checks a tile of the active world); the client's grid and world number are left as found.
inline std::vector<bool> WalkableTiles(const std::string& dir, int world) {
    const int folder = CMapManager::GetFolderNumber(world);
    const std::string att = dir + "/Data/World" + std::to_string(folder) + "/EncTerrain" + std::to_string(folder) + ".att";
    std::vector<uint8_t> decoded;
    if (!ReadEncodedWorldFile(att.c_str(), decoded)) return {};
    const std::vector<uint16_t> savedGrid(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS);
    const int savedWorld = g_MapManager.WorldActive;
    g_MapManager.WorldActive = world;
    std::vector<bool> walkable;
    if (DecodeTerrainAttribute(decoded.data(), decoded.size()) >= 0) {
        walkable.resize(TERRAIN_CELLS);
        for (int i = 0; i < TERRAIN_CELLS; ++i) walkable[i] = (g_TerrainAttribute[i] & (TW_NOMOVE | TW_NOGROUND)) == 0;
    }
    g_MapManager.WorldActive = savedWorld;
    std::copy(savedGrid.begin(), savedGrid.end(), g_TerrainAttribute);
    return walkable;
}

// Teleport targets from one tile to another, each a walkable tile within reach of the one before and
// nearer the goal; empty when the way stalls short of it or no whole grid is given.
inline std::vector<std::pair<int, int>> TeleportHops(const std::vector<bool>& walkable, int x, int y, int toX, int toY,
                                                      int reach) {
    if (walkable.size() != static_cast<size_t>(TERRAIN_CELLS)) return {};
    auto distance = [](int ax, int ay, int bx, int by) { return std::max(std::abs(ax - bx), std::abs(ay - by)); };
    std::vector<std::pair<int, int>> hops;
    while (x != toX || y != toY) {
        int bestX = x, bestY = y;
        for (int ny = y - reach; ny <= y + reach; ++ny)
            for (int nx = x - reach; nx <= x + reach; ++nx)
                if (nx >= 0 && ny >= 0 && nx < 256 && ny < 256 && walkable[ny * 256 + nx] &&
                    distance(nx, ny, toX, toY) < distance(bestX, bestY, toX, toY))
                    bestX = nx, bestY = ny;
        if (bestX == x && bestY == y) return {};
        hops.emplace_back(x = bestX, y = bestY);
    }
    return hops;
}

}  // namespace nettest
