// The dev server's movement rules: walkable tiles and the move frame.
#include "devserver/world/movement.h"

#include <cstdio>
#include <map>
#include <vector>

#include "data/world_number.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "world/terrain_grids.h"
#include "world/world_fatal.h"

namespace {

std::string s_DataDir;
// Per world: its tile attributes, empty when the file could not be read.
std::map<int, std::vector<uint16_t>> s_Attributes;

const std::vector<uint16_t>& AttributesOf(int world) {
    auto found = s_Attributes.find(world);
    if (found != s_Attributes.end()) return found->second;
    std::vector<uint16_t>& grid = s_Attributes[world];
    const int folder = CMapManager::GetFolderNumber(world);
    char name[96];
    std::snprintf(name, sizeof(name), "\\Data\\World%d\\EncTerrain%d.att", folder, folder);
    const std::string path = platform::ResolvePath((s_DataDir + name).c_str());
    std::vector<uint8_t> decoded;
    // The decoder fills the shared grid; the server keeps its own copy of each world.
    if (!ReadEncodedWorldFile(path.c_str(), decoded) || DecodeTerrainAttribute(decoded.data(), decoded.size()) < 0) {
        LogEvent("movement: no tile attributes for world %d (%s)", world, path.c_str());
        return grid;
    }
    grid.assign(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS);
    return grid;
}

// The attribute word of the tile; false when the tile is off the grid or the world has none.
bool TileAttribute(int world, int x, int y, uint16_t* attribute) {
    if (x < 0 || x >= TERRAIN_SIZE || y < 0 || y >= TERRAIN_SIZE) return false;
    const std::vector<uint16_t>& grid = AttributesOf(world);
    if (grid.size() != static_cast<size_t>(TERRAIN_CELLS)) return false;
    *attribute = grid[static_cast<size_t>(y * TERRAIN_SIZE + x)];
    return true;
}

}  // namespace

void InitDevMovement(const std::string& dataDir) {
    s_DataDir = dataDir;
    s_Attributes.clear();
}

bool IsWalkableTile(int world, int x, int y) {
    uint16_t attribute = 0;
    return TileAttribute(world, x, y, &attribute) && (attribute & (TW_NOMOVE | TW_NOGROUND)) == 0;
}

bool IsSafeTile(int world, int x, int y) {
    uint16_t attribute = 0;
    return TileAttribute(world, x, y, &attribute) && (attribute & TW_SAFEZONE) != 0;
}

void BuildMoveFrame(CStreamPacketEngine& e, uint16_t key, uint8_t x, uint8_t y, uint8_t direction) {
    e.Init(0xC1, 0xD4);
    e.AddWordBE(key, false).AddByte(x, false).AddByte(y, false).AddByte(static_cast<uint8_t>(direction << 4), false);
}
