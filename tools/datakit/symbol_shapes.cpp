// The small drawn symbols of the sample interface pictures, each a few polygons over its cell.
#include "datakit/symbol_shapes.h"

#include <cmath>

namespace datakit {

namespace {

// Draws named symbols into an RGB picture by testing each pixel of a cell against polygons.
// ShapeOf turns the name into a list of polygons in cell coordinates, with y running downwards;
// InShape plays the list in order for one point, using Inside for each polygon. DrawSymbol maps
// pixels to those coordinates and paints the ink and a one-pixel outline. Nothing is kept between
// calls, so a symbol's look depends only on its polygons, their order and the cell size.
struct Point {
    float x, y;  // across the cell, 0 to 1
};
// A polygon that adds to the body, or cuts away what the polygons before it made.
struct Polygon {
    // The corners in order around the edge; the last joins back to the first without being
    // repeated.
    std::vector<Point> points;
    bool cut;
};
using Shape = std::vector<Polygon>;

Polygon Rect(float x0, float y0, float x1, float y1, bool cut = false) {
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, cut};
}
// Twenty corners, 18 degrees apart. A smaller circle with cut set, placed after a larger one,
// leaves a ring: radii 0.42 and 0.3 give one 0.12 wide.
Polygon Circle(float cx, float cy, float r, bool cut = false) {
    Polygon p{{}, cut};
    for (int i = 0; i < 20; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 20.0f;
        p.points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}
// A bar of the width from one point to another.
Polygon Bar(Point a, Point b, float width) {
    // The two points must differ, because their distance is divided by below.
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // The sideways step of half the width, at right angles to the bar. From (0.2, 0.5) to (0.8,
    // 0.5) with width 0.1 it is (0, 0.05), so the bar covers y 0.45 to 0.55. The ends stop flat at
    // the two points.
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    return {{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, false};
}

// Counts the edges crossed to the right of the point; an odd number means inside.
bool Inside(const Polygon& p, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = p.points.size() - 1; i < p.points.size(); j = i++) {
        const Point& a = p.points[i];
        const Point& b = p.points[j];
        // An edge counts only if its ends lie on different sides of y. That also rules out level
        // edges, so the division never meets zero, and a corner shared by two edges is not counted
        // twice.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The polygons in turn: each adds to or cuts from what those before it made.
bool InShape(const Shape& s, float x, float y) {
    bool in = false;
    // The last polygon that covers the point decides. In "restore" the point (0.5, 0.42) is filled
    // by the first frame, cut by its hole and filled again by the second frame, which therefore
    // lies in front.
    for (const Polygon& p : s)
        if (Inside(p, x, y)) in = !p.cut;
    return in;
}

Shape Sword() {
    return {{{{0.06f, 0.06f}, {0.22f, 0.1f}, {0.7f, 0.58f}, {0.58f, 0.7f}, {0.1f, 0.22f}}, false},
            Bar({0.48f, 0.8f}, {0.8f, 0.48f}, 0.1f), Bar({0.7f, 0.7f}, {0.9f, 0.9f}, 0.1f)};
}
Shape Hand(bool closed) {
    // Closing the hand lowers the fingertips by 0.3 and leaves the finger bases at 0.5. The lowest
    // tip then sits at 0.18 + 0.3 = 0.48, still just above its base.
    const float tip = closed ? 0.3f : 0.0f;
    return {Rect(0.28f, 0.45f, 0.8f, 0.92f),        Rect(0.28f, 0.12f + tip, 0.39f, 0.5f),
            Rect(0.41f, 0.05f + tip, 0.52f, 0.5f),  Rect(0.54f, 0.08f + tip, 0.65f, 0.5f),
            Rect(0.67f, 0.18f + tip, 0.78f, 0.5f),  Bar({0.08f, 0.42f}, {0.3f, 0.62f}, 0.12f)};
}
// The speech bubble with `dots` dots in it.
Shape Bubble(int dots) {
    Shape s = {Rect(0.1f, 0.12f, 0.9f, 0.56f), {{{0.24f, 0.54f}, {0.44f, 0.54f}, {0.18f, 0.84f}}, false}};
    // The dots are cuts, so they must follow the body. They start 0.2 apart: three of them begin
    // at 0.24, 0.44 and 0.64, and the last ends at 0.76, inside the body's edge at 0.9.
    for (int i = 0; i < dots; ++i) s.push_back(Rect(0.24f + 0.2f * i, 0.28f, 0.36f + 0.2f * i, 0.4f, true));
    return s;
}

// Names must match exactly; bubbles run from "bubble0" to "bubble3". An unknown name returns false
// and leaves s as it was.
bool ShapeOf(const std::string& name, Shape& s) {
    if (name == "arrow")
        s = {{{{0.06f, 0.06f}, {0.06f, 0.8f}, {0.24f, 0.62f}, {0.38f, 0.92f}, {0.5f, 0.86f}, {0.37f, 0.57f},
               {0.62f, 0.57f}},
              false}};
    else if (name == "sword") s = Sword();
    else if (name == "hand") s = Hand(false);
    else if (name == "grab") s = Hand(true);
    else if (name.size() == 7 && name.compare(0, 6, "bubble") == 0 && name[6] >= '0' && name[6] <= '3')
        s = Bubble(name[6] - '0');
    else if (name == "hammer") s = {Rect(0.08f, 0.08f, 0.62f, 0.3f), Rect(0.28f, 0.3f, 0.42f, 0.92f)};
    else if (name == "lean")
        s = {Rect(0.72f, 0.05f, 0.88f, 0.95f),
             {{{0.08f, 0.4f}, {0.42f, 0.4f}, {0.42f, 0.24f}, {0.66f, 0.5f}, {0.42f, 0.76f}, {0.42f, 0.6f}, {0.08f, 0.6f}},
              false}};
    else if (name == "sit")
        s = {Rect(0.2f, 0.5f, 0.8f, 0.62f), Rect(0.2f, 0.08f, 0.32f, 0.5f), Rect(0.2f, 0.62f, 0.3f, 0.92f),
             Rect(0.7f, 0.62f, 0.8f, 0.92f)};
    else if (name == "forbidden")
        s = {Circle(0.5f, 0.5f, 0.42f), Circle(0.5f, 0.5f, 0.3f, true), Bar({0.22f, 0.22f}, {0.78f, 0.78f}, 0.13f)};
    else if (name == "target")
        s = {Circle(0.5f, 0.5f, 0.34f), Circle(0.5f, 0.5f, 0.24f, true), Rect(0.46f, 0.02f, 0.54f, 0.3f),
             Rect(0.46f, 0.7f, 0.54f, 0.98f), Rect(0.02f, 0.46f, 0.3f, 0.54f), Rect(0.7f, 0.46f, 0.98f, 0.54f)};
    else if (name == "minimize") s = {Rect(0.2f, 0.62f, 0.8f, 0.8f)};
    else if (name == "maximize") s = {Rect(0.15f, 0.15f, 0.85f, 0.85f), Rect(0.3f, 0.38f, 0.7f, 0.7f, true)};
    else if (name == "restore")
        s = {Rect(0.3f, 0.12f, 0.88f, 0.62f), Rect(0.42f, 0.3f, 0.76f, 0.5f, true), Rect(0.12f, 0.38f, 0.7f, 0.88f),
             Rect(0.24f, 0.56f, 0.58f, 0.76f, true)};
    else if (name == "close") s = {Bar({0.18f, 0.18f}, {0.82f, 0.82f}, 0.2f), Bar({0.82f, 0.18f}, {0.18f, 0.82f}, 0.2f)};
    else if (name == "grip")
        s = {Bar({0.95f, 0.15f}, {0.15f, 0.95f}, 0.12f), Bar({0.95f, 0.5f}, {0.5f, 0.95f}, 0.12f),
             Bar({0.95f, 0.82f}, {0.82f, 0.95f}, 0.12f)};
    else if (name == "up") s = {{{{0.5f, 0.2f}, {0.85f, 0.72f}, {0.15f, 0.72f}}, false}};
    else if (name == "down") s = {{{{0.15f, 0.28f}, {0.85f, 0.28f}, {0.5f, 0.8f}}, false}};
    else if (name == "tick") s = {Bar({0.1f, 0.5f}, {0.4f, 0.85f}, 0.24f), Bar({0.4f, 0.85f}, {0.92f, 0.1f}, 0.24f)};
    else if (name == "envelope")
        s = {Rect(0.04f, 0.1f, 0.96f, 0.9f), Bar({0.04f, 0.1f}, {0.5f, 0.55f}, 0.08f), Bar({0.5f, 0.55f}, {0.96f, 0.1f}, 0.08f)};
    else if (name == "open_envelope")
        s = {Rect(0.04f, 0.4f, 0.96f, 0.95f), {{{0.04f, 0.4f}, {0.5f, 0.04f}, {0.96f, 0.4f}}, false}};
    else
        return false;
    // The envelopes' fold lines are cut, so they show through the body.
    if (name == "envelope")
        for (size_t i = 1; i < s.size(); ++i) s[i].cut = true;
    return true;
}

}  // namespace

// rgb must already hold w * h * 3 bytes. False means an unknown name or an empty cell, with the
// picture untouched; a symbol lying wholly outside the picture still returns true.
bool DrawSymbol(std::vector<unsigned char>& rgb, int w, int h, int x, int y, int cw, int ch, const std::string& name,
                const int ink[3], const int line[3]) {
    Shape shape;
    if (!ShapeOf(name, shape) || cw <= 0 || ch <= 0) return false;
    // Samples the pixel's centre: in a cell 10 wide, pixel 0 is tested at 0.05. Points beyond the
    // cell count as outside, so the outline test below may ask about neighbours past the edge.
    const auto in = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < cw && py < ch &&
               InShape(shape, (static_cast<float>(px) + 0.5f) / static_cast<float>(cw),
                       (static_cast<float>(py) + 0.5f) / static_cast<float>(ch));
    };
    for (int py = 0; py < ch; ++py)
        for (int px = 0; px < cw; ++px) {
            const int ax = x + px, ay = y + py;
            // Clipped pixel by pixel, so a cell hanging over the picture's edge is drawn in part.
            if (ax < 0 || ay < 0 || ax >= w || ay >= h) continue;
            const int* colour = nullptr;
            // Ink wins over outline. An outside pixel gets the line colour if one of its four side
            // neighbours is inside, so the edges of cut holes are outlined too; diagonal
            // neighbours do not count.
            if (in(px, py))
                colour = ink;
            else if (in(px - 1, py) || in(px + 1, py) || in(px, py - 1) || in(px, py + 1))
                colour = line;
            if (!colour) continue;
            // Three bytes per pixel, row by row: with w = 100, the pixel at (5, 2) starts at byte
            // 615.
            unsigned char* p = &rgb[(static_cast<size_t>(ay) * w + ax) * 3];
            for (int i = 0; i < 3; ++i) p[i] = static_cast<unsigned char>(colour[i]);
        }
    return true;
}

}  // namespace datakit
