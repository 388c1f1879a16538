// A full particle pool updated and drawn once per frame, on the null GL table and on a real context.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/texture_registry.h"
#include "core/camera.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "effects/particles/particle_pool.h"
#include "effects/particles/particle_render.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"

namespace {

const int kTypes[] = {32002, 31763, 32146, 32495, 32211, 32095};

// A 16 x 16 picture in the TGA container: 4 bytes of head, the 18-byte header, BGRA pixels.
void WriteContainer(const std::string& path) {
    std::vector<uint8_t> b(4 + 18, 0);
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 16, 0, 32, 0};
    for (int i = 0; i < 18; ++i) b[4 + i] = header[i];
    for (int i = 0; i < 16 * 16; ++i) b.insert(b.end(), {180, 180, 180, 200});
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

bool LoadParticleTextures() {
    // A folder of this run's own: two runs side by side would write each other's pictures.
    char tmpl[] = "/tmp/vask_bench_particles_XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    const std::string dir = tmpl;
    bool ok = true;
    for (int id : kTypes) {
        const std::string base = dir + "/p" + std::to_string(id);
        WriteContainer(base + ".OZT");
        ok = ok && g_GlobalBitmap.LoadImage(id, (base + ".tga").c_str(), GL_NEAREST, GL_CLAMP);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);  // loaded: the files are not read again
    return ok;
}

// Tops the pool up to all 3000 slots with a mix of flares, torches, fog banks, fire trails and plain quads.
void FillPool() {
    const float light[3] = {0.8f, 0.6f, 0.4f};
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < MAX_PARTICLES; ++i) {
        if (g_ParticlePool[i].Live) continue;
        const float pos[3] = {static_cast<float>(i % 60) * 40.0f, static_cast<float>(i / 60) * 40.0f, 100.0f};
        const int type = kTypes[i % 6];
        SpawnParticle(type, pos, angle, light, type == 32146 ? 8 : 0, 1.0f, nullptr);
    }
}

void RunFrames(benchmark::State& state) {
    SeedRandom(7);
    ClearParticles();
    for (auto _ : state) {
        FillPool();
        UpdateParticles();
        RenderParticles(0);
    }
    state.SetItemsProcessed(state.iterations() * MAX_PARTICLES);
    ClearParticles();
    g_GlobalBitmap.UnloadAllImages();
}

void BM_FullParticlePoolCpuPath(benchmark::State& state) {
    platform::LoadNullGlApi();
    ResetRenderStateCache();
    if (!LoadParticleTextures()) {
        state.SkipWithError("particle textures not loaded");
        return;
    }
    RunFrames(state);
    platform::LoadRealGlApi();
}
BENCHMARK(BM_FullParticlePoolCpuPath)->Unit(benchmark::kMillisecond);

void BM_FullParticlePoolOnContext(benchmark::State& state) {
    platform::ScopedGlWindow window(320, 240);
    if (!window.Ok()) {
        state.SkipWithError(("no OpenGL context: " + window.Error()).c_str());
        return;
    }
    g_iWindowWidth = 320;
    g_iWindowHeight = 240;
    ResetRenderStateCache();
    if (!LoadParticleTextures()) {
        state.SkipWithError("particle textures not loaded");
        return;
    }
    RunFrames(state);
}
BENCHMARK(BM_FullParticlePoolOnContext)->Unit(benchmark::kMillisecond);

}  // namespace
