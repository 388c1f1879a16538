// datakit family "shop_pictures": the NPC shop's money panel and the durability panel's bars and icons,
// from shop_pictures.txt.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "datakit/datakit.h"
#include "datakit/label_ink.h"
#include "datakit/textures.h"

namespace datakit {
namespace {

bool BuildShopPictures(const BuildContext& ctx) {
    bool ok = true;
    for (const auto& row : ReadSampleTable(ctx.sampleDir + "/shop_pictures.txt")) {
        if (row.size() < 6) continue;
        const int w = std::atoi(row[1].c_str()), h = std::atoi(row[2].c_str());
        int r = 0, g = 0, b = 0;
        if (w <= 0 || h <= 0 || w > 512 || h > 512 || std::sscanf(row[4].c_str(), "%d,%d,%d", &r, &g, &b) != 3) {
            std::fprintf(stderr, "datakit: shop picture %s: bad size or colour\n", row[0].c_str());
            ok = false;
            continue;
        }
        std::vector<unsigned char> rgb = MakePicture(w, h, row[3], r, g, b);
        const int ink[3] = {255, 236, 64};
        if (row[5] != "-" && !DrawLabel(rgb, w, h, 0, 0, w, h, row[5], ink))
            std::fprintf(stderr, "datakit: no font for the label of %s\n", row[0].c_str());
        ok &= WriteContainerPicture(ctx, row[0], w, h, rgb, true);
    }
    return ok;
}

}  // namespace

// The pictures are dumped by the textures family.
DATAKIT_REGISTER("shop_pictures", BuildShopPictures, nullptr);

}  // namespace datakit
