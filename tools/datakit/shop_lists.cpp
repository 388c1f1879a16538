// datakit family "shop_lists": the in-game shop's list sets and banner pictures as the dev server's file
// server serves them (Data/Server/shop/), from shop_versions.txt and the shop_*.txt lists.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/image_containers.h"
#include "datakit/datakit.h"
#include "datakit/label_ink.h"
#include "datakit/textures.h"

namespace datakit {
namespace {

// Turns the sample tables into the shop's files: a version list, three list files in a folder
// named after the script version, and the banner list with its pictures in a folder named after
// the banner version. BuildShopLists reads the versions first, since both folder paths depend on
// them, and gives up before writing anything if either is absent. The banner rows are used twice,
// once as lines of the list and once to name and label a JPEG each.
constexpr int kBannerW = 153, kBannerH = 63;

// The rows as the list file's lines: the columns joined with '@', "-" an empty text.
std::vector<unsigned char> ListFile(const std::vector<std::vector<std::string>>& rows) {
    // A lone "-" leaves its column empty but keeps the separators, so the columns after it hold
    // their places: a, -, c becomes "a@@c".
    std::string text;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) text += '@';
            if (row[i] != "-") text += row[i];
        }
        text += "\r\n";
    }
    return {text.begin(), text.end()};
}

// Needs a row of at least four columns. The numbers are zero-padded, so 512, 2024, 7 gives
// "512.2024.007".
std::string VersionFolder(const std::vector<std::string>& row) {
    char text[32];
    std::snprintf(text, sizeof(text), "%03d.%04d.%03d", std::atoi(row[1].c_str()), std::atoi(row[2].c_str()),
                  std::atoi(row[3].c_str()));
    return text;
}

bool WritePicture(const BuildContext& ctx, const std::string& gameName, const std::string& label) {
    std::vector<unsigned char> rgb = MakePicture(kBannerW, kBannerH, "gradient", 60, 110, 200);
    const int ink[3] = {255, 236, 64};
    // A label that can't be drawn is only reported; the banner is still written without it and the
    // build doesn't fail for it.
    if (!DrawLabel(rgb, kBannerW, kBannerH, 0, 0, kBannerW, kBannerH, label, ink))
        std::fprintf(stderr, "datakit: no font for the banner %s\n", label.c_str());
    std::vector<unsigned char> jpeg;
    return EncodeJpeg(kBannerW, kBannerH, rgb.data(), 90, jpeg) && WriteOut(ctx, gameName.c_str(), jpeg);
}

bool BuildShopLists(const BuildContext& ctx) {
    const std::string out = "Data\\Server\\shop\\";
    std::string script, banner;
    std::vector<std::vector<std::string>> versions = ReadSampleTable(ctx.sampleDir + "/shop_versions.txt");
    for (const auto& row : versions) {
        if (row.size() < 4) continue;
        // With several rows of one kind the last one wins.
        if (row[0] == "script") script = VersionFolder(row);
        if (row[0] == "banner") banner = VersionFolder(row);
    }
    if (script.empty() || banner.empty()) {
        std::fprintf(stderr, "datakit: shop_versions.txt names no script or no banner version\n");
        return false;
    }
    std::string versionText;
    for (const auto& row : versions) versionText += row[0] + "\t" + row[1] + "\t" + row[2] + "\t" + row[3] + "\n";
    // From here on results are gathered with &=, which doesn't short-circuit, so one failed write
    // still lets the remaining files be tried.
    bool ok = WriteOut(ctx, (out + "versions.txt").c_str(), {versionText.begin(), versionText.end()});
    const std::string scriptFolder = out + "Global\\Payment\\ProductTransfer\\" + script + "\\";
    ok &= WriteOut(ctx, (scriptFolder + "IBSCategory.txt").c_str(), ListFile(ReadSampleTable(ctx.sampleDir + "/shop_categories.txt")));
    ok &= WriteOut(ctx, (scriptFolder + "IBSPackage.txt").c_str(), ListFile(ReadSampleTable(ctx.sampleDir + "/shop_packages.txt")));
    ok &= WriteOut(ctx, (scriptFolder + "IBSProduct.txt").c_str(), ListFile(ReadSampleTable(ctx.sampleDir + "/shop_products.txt")));
    const std::string bannerFolder = out + "Global\\Payment\\BannerTransfer\\" + banner + "\\";
    const auto banners = ReadSampleTable(ctx.sampleDir + "/shop_banners.txt");
    ok &= WriteOut(ctx, (bannerFolder + "IBSBanner.txt").c_str(), ListFile(banners));
    for (const auto& row : banners) {
        // The picture is named by what follows the last slash of the third column, so
        // "shop/img/a.jpg" gives "a.jpg". A row without a slash stays in the list but gets no
        // picture.
        const size_t slash = row.size() >= 3 ? row[2].rfind('/') : std::string::npos;
        if (slash == std::string::npos) continue;
        ok &= WritePicture(ctx, bannerFolder + row[2].substr(slash + 1), row[1]);
    }
    return ok;
}

}  // namespace

// The lists are plain text; the pictures are plain JPEG files.
DATAKIT_REGISTER("shop_lists", BuildShopLists, nullptr);

}  // namespace datakit
