// datakit family "loading_pictures": the loading screen, one 800 x 600 picture cut into the four tiles the
// loading scene shows (two of 400 x 512 above two of 400 x 88): a dusk sky over hills, and a framed
// plate with the game's name and the word the player waits on.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "datakit/datakit.h"
#include "datakit/label_ink.h"
#include "datakit/textures.h"

namespace datakit {

namespace {

constexpr int kWidth = 800, kHeight = 600;

void Put(std::vector<unsigned char>& rgb, int x, int y, int r, int g, int b) {
    unsigned char* p = &rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
    p[0] = static_cast<unsigned char>(std::min(255, std::max(0, r)));
    p[1] = static_cast<unsigned char>(std::min(255, std::max(0, g)));
    p[2] = static_cast<unsigned char>(std::min(255, std::max(0, b)));
}

std::vector<unsigned char> LoadingPicture(bool* inked) {
    std::vector<unsigned char> rgb(static_cast<size_t>(kWidth) * kHeight * 3, 0);
    for (int x = 0; x < kWidth; ++x) {
        // Two ridges of hills, the nearer one darker.
        const float fx = static_cast<float>(x);
        const int far = 380 + static_cast<int>(40 * std::sin(fx * 0.011f) + 18 * std::sin(fx * 0.037f + 1.0f));
        const int near = 450 + static_cast<int>(30 * std::sin(fx * 0.007f + 2.0f) + 12 * std::sin(fx * 0.05f));
        for (int y = 0; y < kHeight; ++y) {
            const float t = static_cast<float>(y) / kHeight;
            if (y >= near) Put(rgb, x, y, 24, 40 + (y - near) / 8, 30);
            else if (y >= far) Put(rgb, x, y, 46, 62, 70);
            else Put(rgb, x, y, static_cast<int>(40 + 150 * t), static_cast<int>(40 + 80 * t), static_cast<int>(90 + 40 * t));
        }
    }
    // The plate: a dark panel with a light rim, across the middle of the lower sky.
    const int px = 220, py = 200, pw = 360, ph = 150;
    for (int y = py; y < py + ph; ++y)
        for (int x = px; x < px + pw; ++x) {
            const bool rim = x < px + 3 || y < py + 3 || x >= px + pw - 3 || y >= py + ph - 3;
            if (rim) Put(rgb, x, y, 220, 190, 120);
            else Put(rgb, x, y, 28, 30, 44);
        }
    static const int kGold[3] = {240, 210, 120}, kWhite[3] = {250, 250, 250};
    *inked = DrawLabelScaled(rgb, kWidth, kHeight, px + 10, py + 20, pw - 20, 66, "Vask", kGold, 4) &&
             DrawLabelScaled(rgb, kWidth, kHeight, px + 10, py + 92, pw - 20, 40, "Loading ...", kWhite, 2);
    return rgb;
}

std::vector<unsigned char> Tile(const std::vector<unsigned char>& rgb, int x, int y, int w, int h) {
    std::vector<unsigned char> out(static_cast<size_t>(w) * h * 3);
    for (int ty = 0; ty < h; ++ty)
        std::copy_n(&rgb[(static_cast<size_t>(y + ty) * kWidth + x) * 3], static_cast<size_t>(w) * 3,
                    &out[static_cast<size_t>(ty) * w * 3]);
    return out;
}

bool BuildLoadingPictures(const BuildContext& ctx) {
    bool inked = true;
    const std::vector<unsigned char> rgb = LoadingPicture(&inked);
    if (!inked) {
        std::fprintf(stderr, "datakit: no font for the loading picture\n");
        return false;
    }
    struct Piece {
        const char* name;
        int x, y, w, h;
    };
    static const Piece kPieces[] = {{"Data\\Interface\\LSBg01.JPG", 0, 0, 400, 512},
                                    {"Data\\Interface\\LSBg02.JPG", 400, 0, 400, 512},
                                    {"Data\\Interface\\LSBg03.JPG", 0, 512, 400, 88},
                                    {"Data\\Interface\\LSBg04.JPG", 400, 512, 400, 88}};
    bool ok = true;
    for (const Piece& p : kPieces) ok &= WriteContainerPicture(ctx, p.name, p.w, p.h, Tile(rgb, p.x, p.y, p.w, p.h));
    return ok;
}

}  // namespace

// The pictures are dumped by the textures family.
DATAKIT_REGISTER("loading_pictures", BuildLoadingPictures, nullptr);

}  // namespace datakit
