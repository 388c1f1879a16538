// datakit family "map_name_pictures": the map-name banner's picture of each sample world that has one,
// under the name the banner's own table gives it: a 256 x 128 picture whose top-left 166 x 90 pixels
// are an opaque framed plate in the world's own colour with the world's name (map_names.txt) on its band.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "datakit/datakit.h"
#include "datakit/label_ink.h"
#include "datakit/textures.h"
#include "ui/login/ui_map_name.h"

namespace datakit {

namespace {

// One colour a world, told apart from its neighbours; none in the hues of the sample creatures
// (orange to yellow) or players (violet).
void WorldColour(int world, int rgb[3]) {
    static const int kPalette[][3] = {{74, 168, 229}, {212, 77, 96},  {63, 201, 196}, {120, 214, 80},
                                      {229, 92, 180}, {88, 120, 235}, {176, 222, 70}, {52, 150, 120}};
    const int n = sizeof(kPalette) / sizeof(kPalette[0]);
    for (int i = 0; i < 3; ++i) rgb[i] = kPalette[((world % n) + n) % n][i];
}

std::vector<unsigned char> BannerPicture(int world, const std::string& name, bool* inked) {
    const int w = MAP_NAME_PICTURE_WIDTH, h = MAP_NAME_PICTURE_HEIGHT;
    const int bw = MAP_NAME_BANNER_WIDTH, bh = MAP_NAME_BANNER_HEIGHT;
    int rgb[3];
    WorldColour(world, rgb);
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 3, 0);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const bool rim = x < 4 || y < 4 || x >= bw - 4 || y >= bh - 4;
            const bool band = y >= bh / 2 - 8 && y < bh / 2 + 8 && x >= 20 && x < bw - 20;
            const float k = rim ? 0.45f : band ? 1.0f : 0.75f;
            unsigned char* p = &pixels[(static_cast<size_t>(y) * w + x) * 3];
            for (int i = 0; i < 3; ++i) p[i] = static_cast<unsigned char>(rgb[i] * k);
        }
    static const int kInk[3] = {255, 255, 255};
    *inked = DrawLabel(pixels, w, h, 20, bh / 2 - 8, bw - 40, 16, name, kInk);
    return pixels;
}

bool BuildMapNamePictures(const BuildContext& ctx) {
    const CUIMapName banner;
    std::map<int, std::string> names;
    for (const auto& row : ReadSampleTable(ctx.sampleDir + "/map_names.txt"))
        if (row.size() >= 2) names[std::atoi(row[0].c_str())] = row[1];
    bool ok = true;
    for (const auto& row : ReadSampleTable(ctx.sampleDir + "/worlds.txt")) {
        if (row.empty()) continue;
        const int world = std::atoi(row[0].c_str());
        const std::string path = banner.FindImagePath(world);
        if (path.empty()) continue;
        const auto name = names.find(world);
        bool inked = true;
        const std::vector<unsigned char> pixels =
            BannerPicture(world, name == names.end() ? "World " + std::to_string(world) : name->second, &inked);
        if (!inked) std::fprintf(stderr, "datakit: no font for the banner of world %d\n", world);
        ok &= inked && WriteContainerPicture(ctx, "Data\\" + path, MAP_NAME_PICTURE_WIDTH, MAP_NAME_PICTURE_HEIGHT,
                                             pixels, true);
    }
    return ok;
}

}  // namespace

// The pictures are dumped by the textures family.
DATAKIT_REGISTER("map_name_pictures", BuildMapNamePictures, nullptr);

}  // namespace datakit
