// datakit family "map_name_pictures": the map-name banner's picture of each sample world that has one,
// under the name the banner's own table gives it: a 256 x 128 picture whose top-left 166 x 90 pixels
// are an opaque framed plate in the world's own colour with the world's name, as the client names the
// world from the sample texts, on its band.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/text_table.h"
#include "data/world_number.h"
#include "datakit/datakit.h"
#include "datakit/label_ink.h"
#include "datakit/table_common.h"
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

std::vector<std::string> Words(const std::string& name) {
    std::istringstream in(name);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool IsCount(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The name a picture shows: its one world's name; for a picture several sample worlds share, the words
// their names begin with alike, else the first world's name.
std::string SharedBannerName(const std::vector<std::string>& names) {
    if (names.empty()) return std::string();
    if (names.size() == 1) return names[0];
    // Numbered worlds of one kind ("Keep 1", "Keep 8") share the words before their count.
    std::vector<std::vector<std::string>> words;
    for (const std::string& n : names) {
        words.push_back(Words(n));
        if (words.back().size() > 1 && IsCount(words.back().back())) words.back().pop_back();
    }
    size_t common = 0;
    for (bool same = true; same; common += same) {
        for (const auto& w : words) same = same && common < w.size() && w[common] == words[0][common];
    }
    const size_t take = common ? common : words[0].size();
    std::string out;
    for (size_t i = 0; i < take; ++i) out += (i ? " " : "") + words[0][i];
    return out;
}

bool BuildMapNamePictures(const BuildContext& ctx) {
    // The client's names of the worlds, from the text table it loads, read as it reads it.
    const std::vector<uint8_t> texts = TextFileBytes(ctx);
    if (!g_TextTable.LoadFromBytes(texts.data(), texts.size(), TEXT_COUNTRY_MASK_STARTUP)) {
        std::fprintf(stderr, "datakit: the sample texts do not load as the client's text table\n");
        return false;
    }
    const CUIMapName banner;
    // Each picture with the sample worlds that show it, lowest first.
    std::map<std::string, std::vector<int>> sharers;
    for (const auto& row : ReadSampleTable(ctx.sampleDir + "/worlds.txt")) {
        if (row.empty()) continue;
        const int world = std::atoi(row[0].c_str());
        const std::string path = banner.FindImagePath(world);
        if (!path.empty()) sharers[path].push_back(world);
    }
    bool ok = true;
    for (auto& entry : sharers) {
        std::vector<int>& worlds = entry.second;
        std::sort(worlds.begin(), worlds.end());
        std::vector<std::string> names;
        for (int world : worlds) names.push_back(FromClientText(CMapManager::GetMapName(world)));
        const std::string name = SharedBannerName(names);
        bool inked = true;
        const std::vector<unsigned char> pixels = BannerPicture(worlds[0], name, &inked);
        if (name.empty()) std::fprintf(stderr, "datakit: the text table names no world %d\n", worlds[0]);
        if (!inked) std::fprintf(stderr, "datakit: no font for the banner of world %d\n", worlds[0]);
        ok &= !name.empty() && inked && WriteContainerPicture(ctx, "Data\\" + entry.first, MAP_NAME_PICTURE_WIDTH,
                                             MAP_NAME_PICTURE_HEIGHT, pixels, true);
    }
    g_TextTable.Clear();
    return ok;
}

}  // namespace

// The pictures are dumped by the textures family.
DATAKIT_REGISTER("map_name_pictures", BuildMapNamePictures, nullptr);

}  // namespace datakit
