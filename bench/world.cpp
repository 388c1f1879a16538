// Benchmarks: loading a sample world, and one frame's terrain CPU work (view volume, visible blocks).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/subsystem_hooks.h"
#include "core/camera.h"
#include "core/scene_state.h"
#include "platform/gl_api.h"
#include "world/terrain_queries.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"
#include "world/world_loading.h"
#include "data/world_number.h"
#include "world/world_objects.h"

namespace {

// The sample data set, written by the datakit next to this program's folder into a temporary folder.
bool EnterSampleFolder() {
    static int s_state = 0;  // 0 not tried, 1 ready, -1 failed
    if (s_state) return s_state > 0;
    s_state = -1;
    char exe[1024];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0) return false;
    exe[n] = 0;
    std::string dir = exe;
    dir = dir.substr(0, dir.rfind('/'));
    char tmpl[] = "/tmp/vask_bench_world_XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    const std::string cmd = dir + "/../datakit build " + tmpl + " > /dev/null";
    if (std::system(cmd.c_str()) != 0 || chdir(tmpl) != 0) return false;
    s_state = 1;
    return true;
}

void Prepare() {
    RegisterSubsystemHooks();  // the window system's windows, as at the client's start
    platform::LoadNullGlApi();
    g_iSceneState = 5;
    g_MapManager.WorldActive = 0;
}

void BM_LoadWorld(benchmark::State& state) {
    if (!EnterSampleFolder()) {
        state.SkipWithError("datakit could not write the sample data");
        return;
    }
    Prepare();
    for (auto _ : state) {
        g_MapManager.LoadWorld(0);
        benchmark::DoNotOptimize(CountWorldObjects());
    }
    UnloadWorld();
}
BENCHMARK(BM_LoadWorld)->Unit(benchmark::kMillisecond);

// The game camera's usual pose over the middle of the world.
void PlaceCamera(float x, float y) {
    g_vCameraAngle[0] = -48.5f;
    g_vCameraAngle[1] = 0.0f;
    g_vCameraAngle[2] = -45.0f;
    g_vCameraPosition[0] = x + 700.0f;
    g_vCameraPosition[1] = y - 700.0f;
    g_vCameraPosition[2] = 1000.0f;
}

void BM_TerrainFrameCpu(benchmark::State& state) {
    if (!EnterSampleFolder()) {
        state.SkipWithError("datakit could not write the sample data");
        return;
    }
    Prepare();
    g_MapManager.LoadWorld(0);
    mat34_t view;
    const vec3_t angles = {g_vCameraAngle[0], g_vCameraAngle[1], g_vCameraAngle[2]};
    EulerToMatrix(angles, view);
    float step = 0.0f;
    int blocks = 0;
    for (auto _ : state) {
        const float centre[3] = {12800.0f + step, 12500.0f, 0.0f};
        PlaceCamera(centre[0], centre[1]);
        BuildViewFrustum(1.0f, view);
        CreateViewFrustum2D(centre);
        UpdateTerrainLight();
        RenderTerrain(false);  // every gl call lands in the null table: the walk and the per-tile work
        RenderWorldObjects();
        blocks = 0;
        for (const OBJECT_BLOCK& b : g_ObjectBlocks) blocks += b.Visible ? 1 : 0;
        step = step > 1000.0f ? 0.0f : step + 10.0f;
    }
    state.counters["visible_object_blocks"] = blocks;
    state.counters["view_tiles"] = (g_ViewEndX - g_ViewStartX + 1) * (g_ViewEndY - g_ViewStartY + 1);
    UnloadWorld();
}
BENCHMARK(BM_TerrainFrameCpu)->Unit(benchmark::kMicrosecond);

}  // namespace
