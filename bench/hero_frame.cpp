// Benchmark: one whole game frame (logic tick and render pass) with the hero walking and 50
// monsters and NPCs in view on the sample world, on the null GL table: the CPU cost against the
// 40 ms tick.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "app/subsystem_hooks.h"
#include "characters/character_table.h"
#include "characters/path_finder.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "hero/requests/hero_walk.h"
#include "net/game_session.h"
#include "receive/map_server.h"
#include "receive/world_handlers.h"
#include "platform/gl_api.h"
#include "bench_world_entry.h"
#include "world/world_loading.h"

namespace {

constexpr int kInView = 50;
constexpr int kPlayerModel = 1129;

void BM_HeroFrame(benchmark::State& state) {
    if (!EnterBenchGame(state, "vask_bench_hero_frame")) return;
    g_iSceneState = 5;
    g_iSceneStep = 60;
    g_bMainSceneInit = true;
    g_bSceneReady = false;
    g_MapManager.WorldActive = -1;
    const std::vector<uint8_t> answer = BenchJoinAnswer();
    ReceiveJoinMapServer(answer.data(), false);
    InitPathFinder();
    g_iWorldEnterHold = 0;
    // Monsters and NPCs around the hero, every fifth an NPC; half of them walk about.
    for (int i = 0; i < kInView; ++i) {
        const uint8_t x = static_cast<uint8_t>(118 + (i % 10) * 2), y = static_cast<uint8_t>(118 + (i / 10) * 3);
        CHARACTER* c = CreateCharacter(0x2000 + i, kPlayerModel, x, y, static_cast<float>(i * 37 % 360));
        if (!c) continue;
        c->Object.Kind = i % 5 == 0 ? 4 : 2;
        c->MoveSpeed = 10;
        if (i % 2) {
            c->TargetX = static_cast<uint8_t>(x + 3);
            c->TargetY = y;
        }
    }
    // The cursor over the crowd, so that picking tests every box.
    g_iMouseX = 320;
    g_iMouseY = 200;
    bool drawn = true;
    int tick = 0;
    for (auto _ : state) {
        // The hero keeps walking back and forth along the row.
        CHARACTER* h = g_pHero;
        if (h && !h->Moving) {
            const int goal = h->PositionX >= 130 ? 125 : 131;
            if (FindPathTo(h->PositionX, h->PositionY, goal, 125, &h->Path, 0.0f, 2)) {
                BeginHeroWalk(h, &h->Object);
                ++tick;
            }
        }
        UpdateMainScene();
        drawn = drawn && RenderMainScene();
    }
    if (!drawn) state.SkipWithError("a frame was not drawn");
    // What the frames held: characters drawn in view and walks the hero started.
    int visible = 0;
    for (int i = 0; i < MAX_CHARACTERS; ++i) visible += g_Characters[i].Object.Live && g_Characters[i].Object.Visible;
    state.counters["visible"] = visible;
    state.counters["walks"] = tick;
    UnloadWorld();
    g_HeroAttributes = nullptr;
}
BENCHMARK(BM_HeroFrame)->Unit(benchmark::kMillisecond);

}  // namespace
