// Guild mark textures from the guild cache's palette indices, the castle flag, the editor's swatches.
#include "items/guild_mark.h"

#include <algorithm>
#include <cmath>

#include "assets/texture_registry.h"
#include "characters/upcalls.h"
#include "core/draw_2d.h"
#include "data/guild_mark_cache.h"
#include "platform/gl_api.h"
#include "ui/classic/upcalls.h"

namespace {

constexpr int kMarkSide = 8;
constexpr int kMarkPixels = kMarkSide * kMarkSide;
constexpr int kLargeSide = 32;  // each mark pixel as a 4 x 4 block
constexpr int kSwatchFrameTexture = 31072;

// Palette bytes R, G, B of indices 1 to 15; index 0 is black with its own alpha.
constexpr uint8_t kPalette[16][3] = {
    {0, 0, 0},     {0, 0, 0},     {128, 128, 128}, {255, 255, 255}, {255, 0, 0},   {255, 128, 0},
    {255, 255, 0}, {128, 255, 0}, {0, 255, 0},     {0, 255, 128},   {0, 255, 255}, {0, 128, 255},
    {0, 0, 255},   {128, 0, 255}, {255, 0, 255},   {255, 0, 128},
};

void PutPixel(uint8_t* pixel, const uint8_t rgba[4]) { std::copy(rgba, rgba + 4, pixel); }

// A texture whose buffer holds 32-bit pixels; others (three-component pictures) are left alone, so
// nothing is written past their buffer.
BitmapEntry* RgbaTexture(int id) {
    BitmapEntry* e = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(id));
    return e && e->Pixels && e->Components == 4 ? e : nullptr;
}

void Upload(const BitmapEntry& e, int internalFormat) {
    gl.BindTexture(GL_TEXTURE_2D, e.TextureName);
    gl.TexImage2D(GL_TEXTURE_2D, 0, internalFormat, static_cast<GLsizei>(e.Width), static_cast<GLsizei>(e.Height), 0,
                  GL_RGBA, GL_UNSIGNED_BYTE, e.Pixels);
}

void FillMarkTexture(BitmapEntry& e, const uint8_t* mark, bool transparent) {
    const int pixels = std::min(static_cast<int>(e.Width) * static_cast<int>(e.Height), kMarkPixels);
    uint8_t colour[4];
    for (int i = 0; i < pixels; ++i) {
        GetGuildMarkColor(mark[i], transparent, colour);
        PutPixel(e.Pixels + 4 * i, colour);
    }
}

}  // namespace

void GetGuildMarkColor(int index, bool transparent, uint8_t out[4]) {
    const int i = index & 15;
    out[0] = kPalette[i][0];
    out[1] = kPalette[i][1];
    out[2] = kPalette[i][2];
    out[3] = i != 0 ? 255 : transparent ? 0 : 128;
}

void CreateGuildMarkTexture(int guildIndex, bool transparent) {
    if (guildIndex < 0 || guildIndex >= MAX_GUILD_MARKS) return;
    CreateGuildMarkTextureFromCells(g_GuildMarks[guildIndex].emblem, transparent);
}

void CreateGuildMarkTextureFromCells(const uint8_t* cells, bool transparent) {
    BitmapEntry* e = RgbaTexture(GUILD_MARK_TEXTURE);
    if (!e || !cells) return;
    FillMarkTexture(*e, cells, transparent);
    Upload(*e, e->Components);
}

void UnpackGuildMark(const uint8_t packed[32], uint8_t cells[64]) {
    for (int k = 0; k < 32; ++k) {
        cells[2 * k] = packed[k] >> 4;
        cells[2 * k + 1] = packed[k] & 15;
    }
}

void CreateGuildMarkTextureFromData(int texture, const uint8_t* mark, bool transparent) {
    if (!mark) return;
    BitmapEntry* e = RgbaTexture(texture);
    if (!e) return;
    const int w = static_cast<int>(e->Width), h = static_cast<int>(e->Height);
    int next = 0;  // the next index of the 32 x 32 mark, row by row
    uint8_t colour[4];
    for (int l = 0; l < h; ++l) {
        for (int m = 0; m < w; ++m) {
            uint8_t* pixel = e->Pixels + 4 * (l * w + m);
            if (m >= w / 2 - 16 && m < w / 2 + 16 && l >= h / 2 - 16 && l < h / 2 + 16 &&
                next < kLargeSide * kLargeSide) {
                const int r = next / kLargeSide, c = next % kLargeSide;
                GetGuildMarkColor(mark[(r / 4) * kMarkSide + c / 4], transparent, colour);
                ++next;
            } else if (m < 3 || m > w - 4 || l < 10 || l > h - 10) {
                // The frame grades from dark gold at the top; red stops at full instead of running into green.
                const int red = static_cast<int>(std::lround(l / 100.0f * 255.0f + 50.0f));
                const int green = static_cast<int>(l / 100.0f * 160.0f + 50.0f);
                colour[0] = static_cast<uint8_t>(std::min(red, 255));
                colour[1] = static_cast<uint8_t>(std::min(green, 255));
                colour[2] = 0;
                colour[3] = 255;
            } else {
                const uint8_t grey = static_cast<uint8_t>(std::min(l, 255));
                colour[0] = colour[1] = colour[2] = grey;
                colour[3] = 255;
            }
            PutPixel(pixel, colour);
        }
    }
    Upload(*e, 3);
}

void RenderGuildMarkColorBox(float x, float y, int width, int height, int index) {
    RenderBitmap(kSwatchFrameTexture, x - 1, y - 1, static_cast<float>(width + 2), static_cast<float>(height + 2), 0,
                 0, width / 32.0f, height / 30.0f);
    BitmapEntry* e = RgbaTexture(GUILD_MARK_TEXTURE);
    if (!e) return;
    uint8_t swatch[kMarkPixels];
    std::fill(swatch, swatch + kMarkPixels, static_cast<uint8_t>(index & 15));
    if ((index & 15) == 0) {
        // Black with a grey X marks the transparent colour: opaque black, the diagonals grey (index 2).
        std::fill(swatch, swatch + kMarkPixels, 1);
        for (int i = 0; i < kMarkSide; ++i) {
            swatch[i * 9] = 2;
            swatch[7 + i * 7] = 2;
        }
    }
    FillMarkTexture(*e, swatch, false);
    Upload(*e, e->Components);
    RenderBitmap(GUILD_MARK_TEXTURE, x, y, static_cast<float>(width), static_cast<float>(height), 0, 0, 1, 1);
}
