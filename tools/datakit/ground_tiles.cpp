// Ground tile pictures of the sample worlds: grass, cobbled road, earth, water, planks and stone, each
// from lattice noise or cells that wrap at the tile's edges, so the repeat shows no seam.
#include "datakit/ground_tiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace datakit {

namespace {

uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = seed ^ (static_cast<uint32_t>(x) * 0x27d4eb2du) ^ (static_cast<uint32_t>(y) * 0x165667b1u);
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    return h;
}

float Unit(uint32_t h) { return static_cast<float>(h & 0xFFFF) / 65535.0f; }

// Smooth noise 0..1 on a lattice of `cells` a side that wraps around the tile.
float WrappedNoise(float u, float v, int cells, uint32_t seed) {
    const float x = u * cells, y = v * cells;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const auto at = [&](int i, int j) { return Unit(Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed)); };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Two octaves of it, -1..1.
float Fractal(float u, float v, uint32_t seed) {
    return (WrappedNoise(u, v, 4, seed) * 0.65f + WrappedNoise(u, v, 16, seed + 7) * 0.35f) * 2.0f - 1.0f;
}

// The nearest and second-nearest distance to cell points of a cells x cells grid, wrapping; the
// nearest point's hash. Distances in tile units.
void Cells(float u, float v, int cells, uint32_t seed, float* nearest, float* second, uint32_t* which) {
    *nearest = *second = 9.0f;
    const int cx = static_cast<int>(u * cells), cy = static_cast<int>(v * cells);
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i, gy = cy + j;
            const uint32_t h = Hash(((gx % cells) + cells) % cells, ((gy % cells) + cells) % cells, seed);
            const float px = (gx + 0.2f + 0.6f * Unit(h)) / cells, py = (gy + 0.2f + 0.6f * Unit(h >> 16)) / cells;
            const float d = std::hypot(u - px, v - py);
            if (d < *nearest) *second = *nearest, *nearest = d, *which = h;
            else if (d < *second) *second = d;
        }
}

void Shade(const int base[3], float k, const float tint[3], unsigned char* out) {
    for (int i = 0; i < 3; ++i)
        out[i] = static_cast<unsigned char>(std::min(255.0f, std::max(0.0f, base[i] * k + tint[i])));
}

}  // namespace

std::vector<unsigned char> GroundTile(const std::string& surface, int size, const int base[3]) {
    std::vector<unsigned char> rgb(static_cast<size_t>(size) * size * 3);
    const float none[3] = {0, 0, 0};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            unsigned char* p = &rgb[(static_cast<size_t>(y) * size + x) * 3];
            if (surface == "grass") {
                // Patches of lighter and darker green, and short blades: a few pixels of a darker or a
                // yellower green.
                float k = 1.0f + 0.14f * Fractal(u, v, 11);
                const uint32_t h = Hash(x, y / 3, 5);
                float tint[3] = {0, 0, 0};
                if ((h & 15) == 0) k *= 0.82f;
                if ((h & 31) == 1) tint[0] = 18, tint[1] = 10;
                Shade(base, k, tint, p);
            } else if (surface == "road") {
                // Cobbles of a few shades between darker joints.
                float d1, d2;
                uint32_t which = 0;
                Cells(u, v, 6, 23, &d1, &d2, &which);
                const bool joint = d2 - d1 < 0.018f;
                const float k = joint ? 0.7f : 0.9f + 0.22f * Unit(which >> 3) + 0.05f * Fractal(u, v, 29);
                Shade(base, k, none, p);
            } else if (surface == "water") {
                // Ripples: bands that wrap, bent by noise, with light crests.
                const float bend = 0.6f * Fractal(u, v, 41);
                const float wave = std::sin((v * 4.0f + u * 2.0f) * 6.2831853f + bend * 3.0f);
                const float crest = wave > 0.85f ? 30.0f : 0.0f;
                const float tint[3] = {crest * 0.6f, crest * 0.8f, crest};
                Shade(base, 0.9f + 0.1f * wave, tint, p);
            } else if (surface == "wood") {
                // Planks across, their joints dark, grain along them.
                const int plank = y * 4 / size;
                const bool joint = y % (size / 4) == 0;
                const float grain = 0.08f * std::sin(u * 6.2831853f * 3 + 4.0f * Fractal(u, v * 0.25f, 53 + plank));
                Shade(base, joint ? 0.55f : 0.95f + grain + 0.06f * Unit(Hash(plank, 0, 59)), none, p);
            } else if (surface == "stone") {
                // Weathered rock: broad noise, and cracks where cells meet.
                float d1, d2;
                uint32_t which = 0;
                Cells(u, v, 3, 71, &d1, &d2, &which);
                const bool crack = d2 - d1 < 0.012f;
                Shade(base, crack ? 0.7f : 1.0f + 0.15f * Fractal(u, v, 73), none, p);
            } else {
                // Earth: mottled, with small pebbles.
                const bool pebble = (Hash(x / 2, y / 2, 83) & 63) == 0;
                Shade(base, pebble ? 1.2f : 1.0f + 0.12f * Fractal(u, v, 89), none, p);
            }
        }
    return rgb;
}

}  // namespace datakit
