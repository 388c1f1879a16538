// Benchmarks: path searches per second on a 256 x 256 world with obstacles, for the short ways a click
// asks for and for the worst case, a goal that cannot be reached.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "characters/path_finder.h"
#include "data/object_records.h"
#include "world/terrain_grids.h"

namespace {

struct Click {
    int sx, sy, gx, gy;
};

// One wall tile in five, scattered by a fixed generator, with the border rows and columns walled.
void BuildWorld() {
    uint32_t seed = 20240611u;
    for (int y = 0; y < TERRAIN_SIZE; ++y) {
        for (int x = 0; x < TERRAIN_SIZE; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const bool border = x == 0 || y == 0 || x == TERRAIN_SIZE - 1 || y == TERRAIN_SIZE - 1;
            g_TerrainAttribute[y * TERRAIN_SIZE + x] = border || (seed >> 24) % 5 == 0 ? TW_NOMOVE : 0;
        }
    }
    InitPathFinder();
}

bool Free(int x, int y) { return g_TerrainAttribute[y * TERRAIN_SIZE + x] == 0; }

// Clicks 8 to 12 tiles away whose way the strict search finds.
std::vector<Click> Clicks() {
    std::vector<Click> clicks;
    uint32_t seed = 7u;
    while (clicks.size() < 64) {
        seed = seed * 1664525u + 1013904223u;
        const int sx = 20 + static_cast<int>((seed >> 8) % 216), sy = 20 + static_cast<int>((seed >> 16) % 216);
        const int gx = sx + static_cast<int>((seed >> 4) % 5) + 8, gy = sy - static_cast<int>((seed >> 12) % 5);
        if (gx >= TERRAIN_SIZE - 1 || !Free(sx, sy) || !Free(gx, gy)) continue;
        if (g_pPathFinder->FindPath(sx, sy, gx, gy, true, 2, false, 0.0f)) clicks.push_back({sx, sy, gx, gy});
    }
    return clicks;
}

void BM_FindPathClick(benchmark::State& state) {
    BuildWorld();
    const std::vector<Click> clicks = Clicks();
    CharacterPath path{};
    size_t i = 0;
    for (auto _ : state) {
        const Click& c = clicks[i++ % clicks.size()];
        benchmark::DoNotOptimize(FindPathTo(c.sx, c.sy, c.gx, c.gy, &path, 0.0f, 2));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindPathClick);

// The goal is walled in: the strict search spends its 500 expansions, the retry its 50.
void BM_FindPathNoWay(benchmark::State& state) {
    BuildWorld();
    const int gx = 128, gy = 128;
    for (int y = gy - 2; y <= gy + 2; ++y)
        for (int x = gx - 2; x <= gx + 2; ++x) g_TerrainAttribute[y * TERRAIN_SIZE + x] = TW_NOMOVE;
    g_TerrainAttribute[gy * TERRAIN_SIZE + gx] = 0;
    int sx = 110, sy = 128;
    while (!Free(sx, sy)) ++sy;
    CharacterPath path{};
    for (auto _ : state) benchmark::DoNotOptimize(FindPathTo(sx, sy, gx, gy, &path, 0.0f, 2));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindPathNoWay);

}  // namespace
