// datakit family "textures": generated pictures in their .OZJ, .OZT and .OZB containers, and the
// dump of any container through the client's decoders.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <vector>

#include "assets/image_containers.h"
#include "assets/texture_registry.h"
#include "datakit/datakit.h"
#include "datakit/textures.h"
#include "core/packet_reader.h"
#include "platform/paths.h"

namespace datakit {

// Generates pictures from a size, a pattern and a colour, and stores them in the client's
// containers. For each row of textures.txt, MakePicture scales the colour by a brightness factor
// per pixel; a pattern it does not know comes out solid. WriteContainerPicture then encodes the
// RGB rows as JPEG, TGA or BMP and has the client's converter wrap the result by way of scratch
// files. Pixels travel top row first until TgaFile and BmpFile turn them over. The dump picks its
// decoder by the container's extension.
std::vector<unsigned char> MakePicture(int w, int h, const std::string& pattern, int r, int g, int b) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    // "framesN": N bands stacked from the top, each darker than the one above, with a dark rim.
    const int frames = pattern.compare(0, 6, "frames") == 0 ? std::atoi(pattern.c_str() + 6) : 0;
    // At least 1, so more frames than rows cannot cause a division by zero below. 64 rows with 4
    // frames give bands of 16.
    const int band = frames > 0 ? std::max(1, h / frames) : 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float k = 1.0f;
            if (frames > 0) {
                const int inBand = y % band;
                // The bands get 1.0, 0.75 and 0.5, then 0.25 for the fourth and all later ones, so
                // none turns fully black.
                k = std::max(0.25f, 1.0f - 0.25f * static_cast<float>(y / band));
                if (x == 0 || x == w - 1 || inBand == 0 || inBand == band - 1) k *= 0.5f;
            } else if (pattern == "checker") {
                // Squares of 8 pixels: (0, 0) to (7, 7) are full, and x = 8 in the same rows
                // starts a square at 0.8.
                k = ((x / 8 + y / 8) % 2) ? 0.8f : 1.0f;
            } else if (pattern == "gradient") {
                // Runs from 1.0 in the top row to 0.2 in the bottom one. A picture one row high
                // divides by 1 instead of 0.
                k = 1.0f - 0.8f * static_cast<float>(y) / static_cast<float>(h > 1 ? h - 1 : 1);
            } else if (pattern == "glow") {
                // Bright at the centre, fading smoothly to black at the rim: a round light where it is added.
                const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
                // About 0 at the centre and 1 at the middle of each edge. The corners lie further
                // out and are held at 1, which makes them black.
                const float d = std::min(1.0f, 2.0f * std::sqrt(dx * dx + dy * dy));
                // A smooth step: 1 at d = 0, 0.5 at d = 0.5 and 0 at d = 1, level at both ends so
                // that neither the centre nor the rim shows an edge.
                k = (1.0f - d) * (1.0f - d) * (1.0f + 2.0f * d);
            } else if (pattern == "chrome") {
                // The highlight sits 35 percent in from the left and the top, not in the middle.
                const float dx = (x + 0.5f) / w - 0.35f, dy = (y + 0.5f) / h - 0.35f;
                k = 0.25f + 0.9f * std::exp(-(dx * dx + dy * dy) * 6.0f);
            }
            unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            // The chrome factor reaches up to about 1.15, so 255 could become 293, which does not
            // fit a byte; the limit holds it at 255.
            p[0] = static_cast<unsigned char>(std::min(255.0f, r * k));
            p[1] = static_cast<unsigned char>(std::min(255.0f, g * k));
            p[2] = static_cast<unsigned char>(std::min(255.0f, b * k));
        }
    return rgb;
}

namespace {

// Builds a 32-bit TGA in memory. Width and height take two bytes each in the head, low byte first,
// so 300 is stored as 44, 1.
std::vector<unsigned char> TgaFile(int w, int h, const std::vector<unsigned char>& rgbTopFirst, bool opaque,
                                   bool blackClear) {
    std::vector<unsigned char> f = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<unsigned char>(w & 0xFF),
                                    static_cast<unsigned char>(w >> 8), static_cast<unsigned char>(h & 0xFF),
                                    static_cast<unsigned char>(h >> 8), 32, 8};
    for (int y = h - 1; y >= 0; --y)  // bottom row first
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &rgbTopFirst[(static_cast<size_t>(y) * w + x) * 3];
            // The pixels are stored blue, green, red, then alpha.
            f.push_back(p[2]);
            f.push_back(p[1]);
            f.push_back(p[0]);
            // blackClear goes before opaque. With neither set, alpha climbs from 0 in the left
            // column to 255 in the right: in a row of 5 pixels, x = 2 gets 255 * 2 / 4 = 127.
            if (blackClear)
                f.push_back(p[0] == 0 && p[1] == 0 && p[2] == 0 ? 0 : 255);
            else
                f.push_back(opaque ? 255 : static_cast<unsigned char>(255 * x / (w > 1 ? w - 1 : 1)));
        }
    return f;
}

std::vector<unsigned char> BmpFile(int w, int h, const std::vector<unsigned char>& rgbTopFirst) {
    // BMP rows are filled up to a multiple of four bytes. A width of 5 needs 15 bytes and gets 16;
    // a width of 4 needs 12 and stays at 12.
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t size = 54 + static_cast<uint32_t>(stride) * h;
    std::vector<unsigned char> f;
    auto u16 = [&](uint32_t v) { f.push_back(v & 0xFF), f.push_back((v >> 8) & 0xFF); };
    auto u32 = [&](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    f.push_back('B'), f.push_back('M');
    u32(size), u32(0), u32(54);
    // A positive height tells a BMP reader that the bottom row comes first, which the loop below
    // must match.
    u32(40), u32(static_cast<uint32_t>(w)), u32(static_cast<uint32_t>(h)), u16(1), u16(24), u32(0);
    u32(static_cast<uint32_t>(stride) * h), u32(2835), u32(2835), u32(0), u32(0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &rgbTopFirst[(static_cast<size_t>(y) * w + x) * 3];
            f.push_back(p[2]), f.push_back(p[1]), f.push_back(p[0]);
        }
        for (int pad = w * 3; pad < stride; ++pad) f.push_back(0);
    }
    return f;
}

}  // namespace

namespace {
// Any other extension gives "OZB", so this may be called only after the caller has turned unknown
// ones away.
const char* ContainerOf(const std::string& ext) {
    return strcasecmp(ext.c_str(), "jpg") == 0 ? "OZJ" : strcasecmp(ext.c_str(), "tga") == 0 ? "OZT" : "OZB";
}
}  // namespace

bool WriteContainerPicture(const BuildContext& ctx, const std::string& gameName, int w, int h,
                           const std::vector<unsigned char>& rgbTopFirst, bool opaque, bool blackClear) {
    // The extension of the game name chooses the encoder. opaque and blackClear matter for a .tga
    // alone, since the other two carry no alpha.
    const std::string ext = CGlobalBitmap::GetFileExtension(gameName.c_str());
    std::vector<unsigned char> plain;
    if (strcasecmp(ext.c_str(), "jpg") == 0) {
        if (!EncodeJpeg(w, h, rgbTopFirst.data(), 90, plain)) return false;
    } else if (strcasecmp(ext.c_str(), "tga") == 0) {
        plain = TgaFile(w, h, rgbTopFirst, opaque, blackClear);
    } else if (strcasecmp(ext.c_str(), "bmp") == 0) {
        plain = BmpFile(w, h, rgbTopFirst);
    } else {
        std::fprintf(stderr, "datakit: no container for %s\n", gameName.c_str());
        return false;
    }
    // The plain file goes through the client's own converter, which writes the container beside it, in
    // datakit's scratch folder: a new name in a big run folder has the folder read again each time.
    const std::string path = ScratchFolder() + "/picture." + ext;
    // Works out the name the converter gives its output, so that the container can be read back
    // and removed.
    const std::string made = CGlobalBitmap::MakeContainerName(path.c_str(), ContainerOf(ext));
    std::vector<unsigned char> container;
    // Each step needs the one before it, and the first failure skips the rest.
    const bool ok = platform::WriteFileAtomic(path, plain.data(), plain.size()) &&
                    CGlobalBitmap::ConvertImageFile(path.c_str()) && platform::ReadFileBytes(made.c_str(), container);
    // Both scratch files go before the result is looked at, so a failed conversion leaves nothing
    // behind for the next picture, which uses the same base name.
    std::remove(path.c_str());
    std::remove(made.c_str());
    if (!ok) {
        std::fprintf(stderr, "datakit: cannot convert %s\n", gameName.c_str());
        return false;
    }
    // The container goes where the client looks, in the letter case the run folder has.
    return WriteOut(ctx, CGlobalBitmap::MakeContainerName(gameName.c_str(), ContainerOf(ext)).c_str(), container);
}

namespace {

bool BuildTextures(const BuildContext& ctx) {
    bool ok = true;
    for (const auto& row : ReadSampleTable(ctx.sampleDir + "/textures.txt")) {
        if (row.size() < 7) continue;
        const int w = std::atoi(row[1].c_str()), h = std::atoi(row[2].c_str());
        // &= still makes the call after an earlier failure, so one bad picture does not keep the
        // others from being written, yet the family reports false.
        ok &= WriteContainerPicture(ctx, row[0], w, h,
                                    MakePicture(w, h, row[3], std::atoi(row[4].c_str()), std::atoi(row[5].c_str()),
                                                std::atoi(row[6].c_str())));
    }
    return ok;
}

bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::char_traits<char>::length(suffix);
    return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}

DumpResult DumpTextures(const std::string& path, const std::vector<unsigned char>& bytes) {
    char reason[96];
    if (EndsWith(path, ".OZJ")) {
        DecodedPicture pic;
        if (!DecodeJpegContainer(bytes.data(), bytes.size(), 0, pic)) {
            std::snprintf(reason, sizeof(reason), "JPEG container, damaged (%zu bytes)", bytes.size());
            return Refused(path, reason);
        }
        // The texture size is printed next to the picture size because the decoder may pad a
        // picture to a larger texture.
        std::printf("%s: JPEG container, head %zu bytes, picture %d x %d RGB, texture %d x %d\n", path.c_str(),
                    OZJ_HEAD_SIZE, pic.Width, pic.Height, pic.PaddedWidth, pic.PaddedHeight);
        return DumpResult::Printed;
    }
    if (EndsWith(path, ".OZT")) {
        DecodedPicture pic;
        if (!DecodeTgaContainer(bytes.data(), bytes.size(), pic)) {
            std::snprintf(reason, sizeof(reason), "TGA container, not 32-bit, above 1024 or short (%zu bytes)",
                          bytes.size());
            return Refused(path, reason);
        }
        std::printf("%s: TGA container, head %zu bytes, picture %d x %d RGBA, texture %d x %d\n", path.c_str(),
                    OZT_HEAD_SIZE, pic.Width, pic.Height, pic.PaddedWidth, pic.PaddedHeight);
        return DumpResult::Printed;
    }
    if (EndsWith(path, ".OZB")) {
        // This branch reads the few head fields itself and decodes no pixels. After the
        // container's head come the two letters, then width and height 18 bytes into the BMP, and
        // the bits a pixel at byte 28, the places where BmpFile puts them.
        PacketReader r(bytes.data(), bytes.size());
        r.Seek(OZB_HEAD_SIZE);
        const uint8_t b = r.Byte(), m = r.Byte();
        r.Skip(16);
        const int32_t w = r.Int(), h = r.Int();
        r.Skip(2);
        const int bpp = r.Word();
        // One check after the last read covers all of them, so no field may be used before this
        // point.
        if (r.Overrun() || b != 'B' || m != 'M') {
            std::snprintf(reason, sizeof(reason), "BMP container, damaged (%zu bytes)", bytes.size());
            return Refused(path, reason);
        }
        std::printf("%s: BMP container, head %zu bytes, picture %d x %d, %d bits a pixel\n", path.c_str(),
                    OZB_HEAD_SIZE, w, h, bpp);
        return DumpResult::Printed;
    }
    return DumpResult::NotMine;
}

DATAKIT_REGISTER("textures", BuildTextures, DumpTextures);

}  // namespace

}  // namespace datakit
