// The spark and glitter textures: bright points with fading trails, and a noisy copy of bright pixels.
#include "effects/noise_textures.h"

#include <cstring>

#include "assets/texture_registry.h"
#include "core/random.h"
#include "core/render_state.h"
#include "platform/gl_api.h"

SparkPoint g_SparkPoints[MAX_SPARK_POINTS];

namespace {

// Bytes the entry's picture holds, by its own size.
size_t PictureBytes(const BitmapEntry& e) {
    if (!e.Pixels || !(e.Width > 0.0f) || !(e.Height > 0.0f)) return 0;
    return static_cast<size_t>(e.Width) * static_cast<size_t>(e.Height) * e.Components;
}

// Whether an RGB picture of the entry's width and height, and a square of `side`, lie inside its pixels.
bool HoldsRgb(const BitmapEntry& e, int side) {
    const size_t held = PictureBytes(e);
    const size_t own = static_cast<size_t>(e.Width) * static_cast<size_t>(e.Height) * 3;
    const size_t square = static_cast<size_t>(side) * side * 3;
    return held > 0 && own <= held && square <= held;
}

// A fresh texture object in place of the entry's old one, the buffer as its level 0.
void Reupload(BitmapEntry& e, int components, int width, int height, bool setParameters) {
    if (e.TextureName) gl.DeleteTextures(1, &e.TextureName);
    // The bind cache must not take the old name for this id any more.
    if (g_iBoundTexture == static_cast<int>(e.Id)) g_iBoundTexture = BOUND_TEXTURE_UNKNOWN;
    gl.GenTextures(1, &e.TextureName);
    gl.BindTexture(GL_TEXTURE_2D, e.TextureName);
    if (setParameters) {
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    gl.TexImage2D(GL_TEXTURE_2D, 0, components, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, e.Pixels);
}

}  // namespace

void UpdateSparkTexture(int textureId) {
    // An id the registry does not hold has nowhere to keep its picture.
    BitmapEntry* entry = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(textureId));
    if (!entry) return;
    BitmapEntry& e = *entry;
    if (!e.Pixels) {
        e.Width = e.Height = SPARK_TEXTURE_SIDE;
        e.Components = 3;
        const size_t n = static_cast<size_t>(SPARK_TEXTURE_SIDE) * SPARK_TEXTURE_SIDE * 3;
        e.Pixels = new uint8_t[n];
        std::memset(e.Pixels, 0, n);
    }
    if (!HoldsRgb(e, SPARK_TEXTURE_SIDE)) return;

    const size_t bytes = static_cast<size_t>(e.Width) * static_cast<size_t>(e.Height) * 3;
    for (size_t i = 0; i < bytes; ++i) e.Pixels[i] = e.Pixels[i] < 16 ? 10 : static_cast<uint8_t>(e.Pixels[i] - 6);

    for (SparkPoint& p : g_SparkPoints) {
        if (p.Life < 1) {
            p.Life = Random() % 16 + 16;
            p.X = Random() % SPARK_TEXTURE_SIDE;
            p.Y = Random() % SPARK_TEXTURE_SIDE;
            continue;
        }
        --p.Life;
        p.Y = p.Y * 8 / 10;
        if (p.Y == 0) p.X = p.X * 8 / 10;
        uint8_t* px = e.Pixels + (static_cast<size_t>(p.Y) * SPARK_TEXTURE_SIDE + static_cast<size_t>(p.X)) * 3;
        px[0] = px[1] = px[2] = 255;
    }
    Reupload(e, 3, static_cast<int>(e.Width), static_cast<int>(e.Height), true);
}

void UpdateGlitterTexture(int sourceId, int targetId) {
    BitmapEntry* source = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(sourceId));
    BitmapEntry* target = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(targetId));
    if (!source || !target || !HoldsRgb(*source, GLITTER_TEXTURE_SIDE) ||
        !HoldsRgb(*target, GLITTER_TEXTURE_SIDE))
        return;
    // The upload reads the source's width and height of RGB from the target's pixels.
    const size_t uploaded = static_cast<size_t>(source->Width) * static_cast<size_t>(source->Height) * 3;
    if (uploaded > PictureBytes(*target)) return;
    const size_t n = static_cast<size_t>(GLITTER_TEXTURE_SIDE) * GLITTER_TEXTURE_SIDE;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* s = source->Pixels + i * 3;
        if (s[0] <= 95) continue;
        uint8_t* t = target->Pixels + i * 3;
        for (int c = 0; c < 3; ++c) {
            const int v = s[c] + Random() % 64;
            t[c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
    Reupload(*target, source->Components, static_cast<int>(source->Width), static_cast<int>(source->Height), false);
}
