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
#include "net/handlers/map_server.h"
#include "net/handlers/world_handlers.h"
#include "platform/gl_api.h"
#include "sample_data.h"
#include "world/world_loading.h"

namespace {

std::vector<uint8_t> JoinAnswer() {
    std::vector<uint8_t> f(132, 0);
    f[0] = 0xC1;
    f[1] = 132;
    f[2] = 0xF3;
    f[3] = 0x03;
    f[4] = 125;
    f[5] = 125;
    f[6] = 0;  // world 0
    f[7] = 3;
    f[80] = 60;  // life
    f[84] = 60;
    return f;
}

void BM_WorldEntry(benchmark::State& state) {
    static const std::string dir = WriteBenchSampleData("vask_bench_world_entry");
    if (dir.empty() || chdir(dir.c_str()) != 0) {
        state.SkipWithError("datakit could not write the sample data");
        return;
    }
    RegisterSubsystemHooks();
    platform::LoadNullGlApi();
    static HeroAttributes hero;
    std::memset(&hero, 0, sizeof(hero));
    for (ITEM& item : hero.equipment) item.type = -1;
    g_HeroAttributes = &hero;
    g_HeroKey = 0x1234;
    g_SMServer.SetCharacterName("Bench");
    const std::vector<uint8_t> answer = JoinAnswer();
    bool drawn = true;
    for (auto _ : state) {
        // The game scene as the loading screen leaves it, its join request already sent.
        g_iSceneState = 5;
        g_iSceneStep = 60;
        g_iWorldEnterHold = 9999999;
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
