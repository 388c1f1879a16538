// datakit family "mini_map": Data\Local\MiniMap.bmd, the mini map's plain-text places, and the mini-map
// picture of every world that has a place.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "datakit/datakit.h"
#include "datakit/table_common.h"
#include "datakit/textures.h"
#include "ui/windows/hud/mini_map.h"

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
        ok &= WriteContainerPicture(ctx, name, kPictureSize, kPictureSize,
                                    MakePicture(kPictureSize, kPictureSize, "gradient", 60, 120 + 20 * (world % 4), 70),
                                    true);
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
