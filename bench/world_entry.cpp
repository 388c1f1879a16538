// Benchmark: world entry, from the join answer (F3 03) to the first game frame, on the sample data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "app/subsystem_hooks.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/world_number.h"
#include "net/game_session.h"
#include "receive/map_server.h"
#include "receive/world_handlers.h"
#include "platform/gl_api.h"
#include "bench_world_entry.h"
#include "world/world_loading.h"

namespace {

void BM_WorldEntry(benchmark::State& state) {
    if (!EnterBenchGame(state, "vask_bench_world_entry")) return;
    const std::vector<uint8_t> answer = BenchJoinAnswer();
    bool drawn = true;
    for (auto _ : state) {
        // The game scene as the loading screen leaves it, its join request already sent.
        g_iSceneState = 5;
        g_iSceneStep = 60;
        g_WarpWaitTicks = 9999999;
        g_bMainSceneInit = true;
        g_bSceneReady = false;
        g_MapManager.WorldActive = -1;
        ReceiveJoinMapServer(answer.data(), false);
        UpdateMainScene();
        drawn = drawn && RenderMainScene();
    }
    if (!drawn) state.SkipWithError("the first frame was not drawn");
    UnloadWorld();
    g_HeroAttributes = nullptr;
}
BENCHMARK(BM_WorldEntry)->Unit(benchmark::kMillisecond);

}  // namespace
