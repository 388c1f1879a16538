// datakit family "mini_map": Data\Local\MiniMap.bmd, the mini map's plain-text places, and the mini-map
// picture of every world that has a place, drawn from its ground and its NPCs.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "datakit/datakit.h"
#include "datakit/table_common.h"
#include "datakit/textures.h"
#include "datakit/worlds.h"
#include "ui/windows/hud/mini_map.h"
#include "world/terrain_queries.h"

using namespace datakit;

namespace {

constexpr const char* kMiniMapFile = "Data\\Local\\MiniMap.bmd";
constexpr int kPictureSize = 128;

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text)
        if (c != '"' && c != '\n' && c != '\r') out += c;
    return out + "\"";
}

// The window turns the picture so that its columns run along tile y and its rows along tile x: tile
// (x, y) lies at column y / kTilesAcross and row (x - kFirstTileX) / kTilesAcross of the whole picture.
constexpr float kTilesAcross = 247.7f, kFirstTileX = 10.2f;

// The picture's pixel (column, row) of a tile.
void PixelOfTile(int x, int y, int* column, int* row) {
    *column = static_cast<int>(y * kPictureSize / kTilesAcross);
    *row = static_cast<int>((x - kFirstTileX) * kPictureSize / kTilesAcross);
}

// The world's ground seen from above: grass, the roads and shores, water and rock in their colours,
// each NPC (a spawn that stands and never comes back, as people do) a yellow mark.
std::vector<unsigned char> MiniMapPicture(const BuildContext& ctx, long world) {
    std::vector<unsigned char> rgb = MakePicture(kPictureSize, kPictureSize, "gradient", 60, 120 + 20 * (world % 4), 70);
    std::vector<uint8_t> layer;
    if (!SampleWorldGround(ctx, static_cast<int>(world), &layer)) return rgb;
    const auto put = [&](int column, int row, const unsigned char (&c)[3]) {
        if (column < 0 || row < 0 || column >= kPictureSize || row >= kPictureSize) return;
        std::copy(c, c + 3, rgb.begin() + 3 * (row * kPictureSize + column));
    };
    static const unsigned char kGrass[3] = {58, 112, 60}, kGround[3] = {150, 118, 76}, kWater[3] = {52, 92, 170},
                               kRock[3] = {128, 128, 124}, kNpc[3] = {250, 220, 60};
    for (int row = 0; row < kPictureSize; ++row)
        for (int column = 0; column < kPictureSize; ++column) {
            const int x = static_cast<int>(kFirstTileX + (row + 0.5f) * kTilesAcross / kPictureSize);
            const int y = static_cast<int>((column + 0.5f) * kTilesAcross / kPictureSize);
            if (x < 0 || x > 255 || y < 0 || y > 255) continue;
            const uint8_t v = layer[static_cast<size_t>(GetTerrainIndex(x, y))];
            put(column, row, v == 2 ? kGround : v == 5 ? kWater : v == 7 ? kRock : kGrass);
        }
    // spawns.txt: world, type, x, y, direction, respawn seconds, wander radius.
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/spawns.txt")) {
        if (r.size() < 7 || Num(r, 0) != world || Num(r, 5) != 0 || Num(r, 6) != 0) continue;
        int column = 0, row = 0;
        PixelOfTile(static_cast<int>(Num(r, 2)), static_cast<int>(Num(r, 3)), &column, &row);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) put(column + dx, row + dy, kNpc);
    }
    return rgb;
}

bool BuildMiniMap(const BuildContext& ctx) {
    std::string text = "// world, kind, tile x, tile y, name\n";
    std::set<long> worlds;
    for (const auto& r : ReadSampleTable(ctx.sampleDir + "/mini_map.txt")) {
        if (r.size() < 5) continue;
        text += std::to_string(Num(r, 0)) + "\t" + std::to_string(Num(r, 1)) + "\t" + std::to_string(Num(r, 2)) +
                "\t" + std::to_string(Num(r, 3)) + "\t" + Quoted(ToClientText(r[4])) + "\n";
        worlds.insert(Num(r, 0));
    }
    text += "end\n";
    bool ok = WriteOut(ctx, kMiniMapFile, std::vector<unsigned char>(text.begin(), text.end()));
    for (long world : worlds) {
        const std::string name = "Data\\World" + std::to_string(world + 1) + "\\mini_map.tga";
        ok &= WriteContainerPicture(ctx, name, kPictureSize, kPictureSize, MiniMapPicture(ctx, world), true);
    }
    return ok;
}

DumpResult DumpMiniMap(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!IsFile(path, "MiniMap.bmd")) return DumpResult::NotMine;
    FILE* file = fmemopen(const_cast<unsigned char*>(bytes.data()), bytes.size(), "r");
    if (!file) return Refused(path, "cannot be read");
    std::vector<MINIMAP_ENTRY> entries;
    ReadMiniMapEntries(file, &entries);
    std::fclose(file);
    std::printf("# world\tkind\tx\ty\twidth\theight\tname\n");
    for (const MINIMAP_ENTRY& e : entries)
        std::printf("%d\t%d\t%d\t%d\t%d\t%d\t%s\n", e.world, e.kind, e.x, e.y, e.width, e.height,
                    FromClientText(e.name).c_str());
    return DumpResult::Printed;
}

}  // namespace

DATAKIT_REGISTER("mini_map", BuildMiniMap, DumpMiniMap);
