// datakit family "interface_pictures": the window backgrounds, input wells, labelled buttons and icon
// sheets, each at the size and layout its window draws it, from interface_pictures.txt.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datakit/datakit.h"
#include "datakit/label_ink.h"
#include "datakit/symbol_shapes.h"
#include "datakit/table_common.h"
#include "datakit/textures.h"
#include "ui/login/win.h"

namespace datakit {

namespace {

struct Colour {
    int c[3];
};

Colour ParseColour(const std::string& s) {
    const std::vector<long> v = NumList(s);
    Colour out{{0, 0, 0}};
    for (size_t i = 0; i < 3 && i < v.size(); ++i) out.c[i] = static_cast<int>(std::min(255L, std::max(0L, v[i])));
    return out;
}

Colour Scaled(const Colour& c, float k) {
    Colour out;
    for (int i = 0; i < 3; ++i) out.c[i] = std::min(255, static_cast<int>(c.c[i] * k));
    return out;
}

void Fill(std::vector<unsigned char>& rgb, int w, int h, int x, int y, int rw, int rh, const Colour& c) {
    for (int py = std::max(0, y); py < std::min(h, y + rh); ++py)
        for (int px = std::max(0, x); px < std::min(w, x + rw); ++px)
            for (int i = 0; i < 3; ++i) rgb[(static_cast<size_t>(py) * w + px) * 3 + i] = static_cast<unsigned char>(c.c[i]);
}

// A raised (or, sunken, a pressed-in) box: light edges on one side, dark on the other.
void Bevel(std::vector<unsigned char>& rgb, int w, int h, int x, int y, int rw, int rh, const Colour& face,
           bool sunken) {
    Fill(rgb, w, h, x, y, rw, rh, face);
    const Colour light = Scaled(face, 1.6f), dark = Scaled(face, 0.45f);
    const Colour& topLeft = sunken ? dark : light;
    const Colour& bottomRight = sunken ? light : dark;
    Fill(rgb, w, h, x, y, rw, 2, topLeft);
    Fill(rgb, w, h, x, y, 2, rh, topLeft);
    Fill(rgb, w, h, x, y + rh - 2, rw, 2, bottomRight);
    Fill(rgb, w, h, x + rw - 2, y, 2, rh, bottomRight);
}

// One row a state: normal, over (lighter), pressed (darker, sunken, the label a pixel lower), disabled
// (grey face and ink); a toggle's fourth row is its pressed look under the cursor instead.
std::vector<unsigned char> ButtonPicture(int w, int h, int rows, const std::string& label, const Colour& face,
                                         const Colour& ink, bool* inked, bool toggle = false) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * rows * 3, 0);
    const int total = h * rows;
    for (int r = 0; r < rows; ++r) {
        const int y = r * h;
        const bool pressed = r == 2 || (toggle && r == 3), disabled = !toggle && r == 3;
        Colour f = r == 1 ? Scaled(face, 1.3f) : r == 3 && toggle ? Scaled(face, 0.95f) : pressed ? Scaled(face, 0.75f) : face;
        Colour k = ink;
        if (disabled) {
            const int grey = (face.c[0] + face.c[1] + face.c[2]) / 3;
            f = {{grey, grey, grey}};
            k = {{grey + 50, grey + 50, grey + 50}};
        }
        Bevel(rgb, w, total, 0, y, w, h, f, pressed);
        // A face without a label is one the window writes its caption on. "\-" is a lowering button's
        // sign: a bar as long as a "+" arm, since the font's hyphen is a pale dot at this size.
        if (label == "\\-")
            Fill(rgb, w, total, w / 4, y + (pressed ? h / 2 : h / 2 - 1), w - 2 * (w / 4), 2, k);
        else if (label != "-")
            *inked &= DrawLabel(rgb, w, total, 2, y + (pressed ? 3 : 2), w - 4, h - 4, label, k.c);
    }
    return rgb;
}

// A fine grain over a face, so a flat fill still reads as a surface; follows the pixel, so pieces that
// repeat along an edge meet without seams.
void Grain(std::vector<unsigned char>& rgb, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned n = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
            const int d = static_cast<int>((n >> 7) % 9) - 4;
            unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            for (int i = 0; i < 3; ++i) p[i] = static_cast<unsigned char>(std::min(255, std::max(0, p[i] + d)));
        }
}

// One piece of a frame the window assembles: the face with a border on each side the letters name
// (t top, b bottom, l left, r right): a light outer line, then a dark one; at each box (x,y,w,h) a band
// of the face darkened, under a line the window writes in a colour the face would drown. A rim has no
// face: it is laid over a box drawn first, which shows through it.
std::vector<unsigned char> PiecePicture(int w, int h, const std::string& sides, const Colour& face, bool rim,
                                        const std::vector<long>& bands) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3, 0);
    if (!rim) {
        Fill(rgb, w, h, 0, 0, w, h, face);
        for (size_t i = 0; i + 3 < bands.size(); i += 4)
            Fill(rgb, w, h, static_cast<int>(bands[i]), static_cast<int>(bands[i + 1]), static_cast<int>(bands[i + 2]),
                 static_cast<int>(bands[i + 3]), Scaled(face, 0.25f));
        Grain(rgb, w, h);
    }
    const Colour light = Scaled(face, 2.2f), dark = Scaled(face, 0.4f);
    const auto has = [&](char c) { return sides.find(c) != std::string::npos; };
    if (has('t')) Fill(rgb, w, h, 0, 0, w, 2, light), Fill(rgb, w, h, 0, 2, w, 1, dark);
    if (has('b')) Fill(rgb, w, h, 0, h - 2, w, 2, light), Fill(rgb, w, h, 0, h - 3, w, 1, dark);
    if (has('l')) Fill(rgb, w, h, 0, 0, 2, h, light), Fill(rgb, w, h, 2, has('t') ? 2 : 0, 1, h, dark);
    if (has('r')) Fill(rgb, w, h, w - 2, 0, 2, h, light), Fill(rgb, w, h, w - 3, has('t') ? 2 : 0, 1, h, dark);
    return rgb;
}

// A frame, a title bar with the label (a panel has none), and a sunken well under each box.
std::vector<unsigned char> WindowPicture(int w, int h, const std::string* title, const Colour& face,
                                         const Colour& ink, const std::vector<long>& boxes, bool* inked) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3, 0);
    Bevel(rgb, w, h, 0, 0, w, h, Scaled(face, 0.7f), false);
    Fill(rgb, w, h, 4, 4, w - 8, h - 8, face);
    if (title) {
        Fill(rgb, w, h, 4, 4, w - 8, WIN_TITLE_HEIGHT - 4, Scaled(face, 1.5f));
        Fill(rgb, w, h, 4, WIN_TITLE_HEIGHT, w - 8, 1, Scaled(face, 0.45f));
        *inked &= DrawLabel(rgb, w, h, 4, 4, w - 8, WIN_TITLE_HEIGHT - 4, *title, ink.c);
    }
    for (size_t i = 0; i + 3 < boxes.size(); i += 4)
        Bevel(rgb, w, h, static_cast<int>(boxes[i]) - 2, static_cast<int>(boxes[i + 1]) - 2,
              static_cast<int>(boxes[i + 2]) + 4, static_cast<int>(boxes[i + 3]) + 4, Scaled(face, 0.5f), true);
    return rgb;
}

// An icon sheet: cells of cellW x cellH in rows of `columns`, each a bevelled tile of its own hue with
// the number it stands for (first + its index), the rest of the sheet dark; a digit strip (plain) has
// its numbers on the face alone.
std::vector<unsigned char> CellsPicture(int w, int h, const std::vector<long>& layout, const Colour& face,
                                        const Colour& ink, bool* inked, bool plain = false) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3, 0);
    Fill(rgb, w, h, 0, 0, w, h, Scaled(face, 0.25f));
    if (layout.size() < 4 || layout[0] <= 0 || layout[1] <= 0 || layout[2] <= 0) return rgb;
    const int cw = static_cast<int>(layout[0]), ch = static_cast<int>(layout[1]), columns = static_cast<int>(layout[2]);
    const int rows = h / ch;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns && (c + 1) * cw <= w; ++c) {
            const int n = r * columns + c;
            if (plain) {
                Fill(rgb, w, h, c * cw, r * ch, cw, ch, face);
            } else {
                Colour tile;
                for (int i = 0; i < 3; ++i) tile.c[i] = (face.c[i] + 37 * ((n + i) % 5)) % 200 + 40;
                Bevel(rgb, w, h, c * cw, r * ch, cw, ch, tile, false);
            }
            const int inset = plain ? 0 : 2;
            // A fifth and sixth number blow the glyphs up across and down to fill their cells (a sprite
            // shows the whole cell, squeezed to a square).
            const int scaleX = layout.size() > 5 ? static_cast<int>(layout[4]) : 1;
            const int scaleY = layout.size() > 5 ? static_cast<int>(layout[5]) : 1;
            *inked &= DrawLabelStretched(rgb, w, h, c * cw + inset / 2, r * ch + inset, cw - inset, ch - 2 * inset,
                                         std::to_string(layout[3] + n), ink.c, scaleX, scaleY);
        }
    return rgb;
}

// A sunken box with its label; the boxes (x,y,w,h each) are cut out clear, where a smaller slot the
// window draws over it stands, and the label sits below the lowest of them.
std::vector<unsigned char> WellPicture(int w, int h, const std::string& label, const Colour& face, const Colour& ink,
                                       const std::vector<long>& cuts, bool* inked) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3, 0);
    Bevel(rgb, w, h, 0, 0, w, h, face, true);
    int top = 2;
    for (size_t i = 0; i + 3 < cuts.size(); i += 4) {
        const int x = static_cast<int>(cuts[i]), y = static_cast<int>(cuts[i + 1]);
        const int cw = static_cast<int>(cuts[i + 2]), ch = static_cast<int>(cuts[i + 3]);
        Fill(rgb, w, h, x, y, cw, ch, Colour{{0, 0, 0}});
        top = std::max(top, y + ch);
    }
    if (label != "-" && top < h - 2) *inked &= DrawLabel(rgb, w, h, 2, top, w - 4, h - 2 - top, label, ink.c);
    return rgb;
}

// A frame laid over other drawing: clear everywhere but a light and a dark line around each box.
std::vector<unsigned char> OutlinePicture(int w, int h, const std::vector<long>& boxes, const Colour& face) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3, 0);
    const Colour light = Scaled(face, 1.8f), dark = Scaled(face, 0.6f);
    for (size_t i = 0; i + 3 < boxes.size(); i += 4) {
        const int x = static_cast<int>(boxes[i]), y = static_cast<int>(boxes[i + 1]);
        const int bw = static_cast<int>(boxes[i + 2]), bh = static_cast<int>(boxes[i + 3]);
        Fill(rgb, w, h, x, y, bw, 1, light), Fill(rgb, w, h, x, y + bh - 1, bw, 1, dark);
        Fill(rgb, w, h, x, y, 1, bh, light), Fill(rgb, w, h, x + bw - 1, y, 1, bh, dark);
    }
    return rgb;
}

// A sheet of drawn symbols on clear ground, the cells "name:x,y,w,h" apart by blanks and drawn in
// turn: "raised" and "sunken" are boxes of the face, "face" the face alone with a light line over it
// and a dark one under it, any other name a symbol in the ink. False for a cell it cannot draw.
bool SymbolsPicture(std::vector<unsigned char>& rgb, int w, int h, const std::string& cells, const Colour& face,
                    const Colour& ink) {
    rgb.assign(static_cast<size_t>(w) * h * 3, 0);
    // The outline stays off pure black, which the sheet reads as clear.
    Colour line = Scaled(ink, 0.25f);
    for (int& c : line.c) c = std::max(c, 12);
    bool ok = true;
    size_t at = 0;
    while (at < cells.size()) {
        const size_t end = std::min(cells.find(' ', at), cells.size());
        const std::string cell = cells.substr(at, end - at);
        at = end + 1;
        const size_t colon = cell.find(':');
        const std::vector<long> box = NumList(colon == std::string::npos ? "" : cell.substr(colon + 1));
        if (box.size() != 4) {
            ok = false;
            continue;
        }
        const std::string name = cell.substr(0, colon);
        const int x = static_cast<int>(box[0]), y = static_cast<int>(box[1]);
        const int cw = static_cast<int>(box[2]), ch = static_cast<int>(box[3]);
        if (name == "raised" || name == "sunken") {
            Bevel(rgb, w, h, x, y, cw, ch, name == "raised" ? face : Scaled(face, 0.5f), name == "sunken");
        } else if (name == "face") {
            Fill(rgb, w, h, x, y, cw, ch, face);
            Fill(rgb, w, h, x, y, cw, 1, Scaled(face, 1.6f));
            Fill(rgb, w, h, x, y + ch - 1, cw, 1, Scaled(face, 0.45f));
        } else {
            ok &= DrawSymbol(rgb, w, h, x, y, cw, ch, name, ink.c, line.c);
        }
    }
    return ok;
}

bool BuildInterfacePictures(const BuildContext& ctx) {
    bool ok = true;
    for (const auto& row : ReadSampleTable(ctx.sampleDir + "/interface_pictures.txt")) {
        if (row.size() < 8) continue;
        const std::string& kind = row[0];
        const int w = std::atoi(row[2].c_str()), h = std::atoi(row[3].c_str());
        const int rows = std::max(1, std::atoi(row[4].c_str()));
        if (w <= 0 || h <= 0 || w > 1024 || h * rows > 1024) {
            std::fprintf(stderr, "datakit: interface picture %s: size %d x %d x %d out of range\n", row[1].c_str(),
                         w, h, rows);
            ok = false;
            continue;
        }
        const Colour face = ParseColour(row[6]), ink = ParseColour(row[7]);
        bool inked = true;
        std::vector<unsigned char> rgb;
        if (kind == "button" || kind == "toggle") {
            rgb = ButtonPicture(w, h, rows, row[5], face, ink, &inked, kind == "toggle");
        } else if (kind == "window" || kind == "panel") {
            rgb = WindowPicture(w, h, kind == "window" ? &row[5] : nullptr, face, ink, NumList(row.size() > 8 ? row[8] : ""), &inked);
        } else if (kind == "piece" || kind == "rim") {
            rgb = PiecePicture(w, h, row[5], face, kind == "rim", NumList(row.size() > 8 ? row[8] : ""));
        } else if (kind == "cells" || kind == "digits") {
            rgb = CellsPicture(w, h, NumList(row[5]), face, ink, &inked, kind == "digits");
        } else if (kind == "outline") {
            rgb = OutlinePicture(w, h, NumList(row.size() > 8 ? row[8] : ""), face);
        } else if (kind == "symbols") {
            if (!SymbolsPicture(rgb, w, h * rows, row[5], face, ink)) {
                std::fprintf(stderr, "datakit: interface picture %s: a cell it cannot draw in %s\n", row[1].c_str(),
                             row[5].c_str());
                ok = false;
                continue;
            }
        } else if (kind == "well") {
            rgb = WellPicture(w, h, row[5], face, ink, NumList(row.size() > 8 ? row[8] : ""), &inked);
        } else {
            std::fprintf(stderr, "datakit: interface picture %s: unknown kind %s\n", row[1].c_str(), kind.c_str());
            ok = false;
            continue;
        }
        if (!inked) std::fprintf(stderr, "datakit: no font for the label of %s\n", row[1].c_str());
        // A digit strip on black is a sprite's (the floating numbers): its black is clear.
        const bool blackFace = face.c[0] == 0 && face.c[1] == 0 && face.c[2] == 0;
        const bool clear = kind == "outline" || kind == "rim" || kind == "symbols" || (kind == "well" && row.size() > 8) ||
                           (kind == "digits" && blackFace);
        ok &= inked && WriteContainerPicture(ctx, row[1], w, h * rows, rgb, !clear, clear);
    }
    return ok;
}

}  // namespace

// The pictures are dumped by the textures family.
DATAKIT_REGISTER("interface_pictures", BuildInterfacePictures, nullptr);

}  // namespace datakit
