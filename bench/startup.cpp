// Benchmark: the start-up scene on the sample data, from the first texture to the login scene's state,
// with the bytes it reads (the data rate is reported beside the time).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/client_hooks.h"
#include "app/gl_setup.h"
#include "app/startup_scene.h"
#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/scene_state.h"
#include "data/item_table.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "platform/paths.h"
#include "sample_data.h"

namespace {

namespace fs = std::filesystem;

const std::string& SampleData() {
    static const std::string dir = WriteBenchSampleData("vask_bench_startup");
    return dir;
}

int64_t g_BytesRead = 0;
void CountRead(const char* name, bool opened, void*) {
    if (!opened) return;
    std::error_code error;
    const auto size = fs::file_size(platform::ResolvePath(name), error);
    if (!error) g_BytesRead += static_cast<int64_t>(size);
}

GLuint g_TextureName = 1;

void BM_StartupToLoginScene(benchmark::State& state) {
    const std::string& d = SampleData();
    if (d.empty()) {
        state.SkipWithError("datakit could not write the sample data");
        return;
    }
    setenv("VASK_HEADLESS", "1", 1);
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    fs::current_path(d);
    platform::LoadNullGlApi();
    gl.GenTextures = [](GLsizei n, GLuint* names) {
        for (GLsizei i = 0; i < n; ++i) names[i] = g_TextureName++;
    };
    InstallClientHooks();
    g_iWindowWidth = 800;
    g_iWindowHeight = 600;
    g_ItemInfo = new ItemInfo[MAX_ITEM_TYPES]();
    g_GateInfo = new GateInfo[MAX_GATES]();
    InitDirectSound(nullptr);
    int64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < MAX_MODELS; ++i) g_ModelTable[i].Release();
        g_GlobalBitmap.UnloadAllImages();
        for (int slot = 0; slot < MAX_SOUND_SLOTS; ++slot) ReleaseSoundEffect(slot);
        g_TextTable.Clear();
        g_iSceneState = 1;
        g_BytesRead = 0;
        platform::SetFileReadObserver(CountRead);
        state.ResumeTiming();
        LoadStartupScene(nullptr);
        state.PauseTiming();
        platform::SetFileReadObserver(nullptr);
        bytes += g_BytesRead;
        if (g_iSceneState != 2) state.SkipWithError("the start-up did not reach the login scene");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(bytes);
    state.counters["bytes_loaded"] = state.iterations() ? static_cast<double>(bytes) / state.iterations() : 0.0;
    ShutdownDirectSound();
}
BENCHMARK(BM_StartupToLoginScene)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
