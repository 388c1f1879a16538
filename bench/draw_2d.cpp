// The 2D drawing path: textured quads through the render-state cache, without and with a real context,
// with the draws a frame takes.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/camera.h"
#include "core/draw_2d.h"
#include "core/quad_batch.h"
#include "core/screen_size.h"
#include "core/render_state.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"

namespace {

int g_Draws = 0;
void (*g_RealDrawArrays)(GLenum, GLint, GLsizei) = nullptr;
void (*g_RealBegin)(GLenum) = nullptr;
// A draw is an array draw or an immediate Begin.
void CountingDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++g_Draws;
    g_RealDrawArrays(mode, first, count);
}
void CountingBegin(GLenum mode) {
    ++g_Draws;
    g_RealBegin(mode);
}
void CountDraws() {
    g_Draws = 0;
    g_RealDrawArrays = gl.DrawArrays;
    g_RealBegin = gl.Begin;
    gl.DrawArrays = CountingDrawArrays;
    gl.Begin = CountingBegin;
}

// Interface-like work: runs of quads sharing a texture, a blend switch now and then.
void DrawFrameOfQuads(int quads, const int* textures, int textureCount) {
    for (int i = 0; i < quads; ++i) {
        if (i % 64 == 0) (i / 64) % 2 ? EnableAlphaBlend(true) : DisableAlphaBlend();
        int tex = textures[(i / 16) % textureCount];
        float x = static_cast<float>(i % 40) * 16.0f, y = static_cast<float>((i / 40) % 30) * 16.0f;
        RenderBitmap(tex, x, y, 16, 16, 0, 0, 1, 1, true, true, (i % 3) ? 0.0f : 0.8f);
    }
}

void BM_QuadsCpuPath(benchmark::State& state) {
    platform::LoadNullGlApi();
    g_iWindowWidth = 1024;
    g_iWindowHeight = 768;
    ResetRenderStateCache();
    const int textures[4] = {-1, -2, -3, -4};
    const int quads = 1000;
    CountDraws();
    for (auto _ : state) DrawFrameOfQuads(quads, textures, 4);
    FlushQuadBatch();
    state.SetItemsProcessed(state.iterations() * quads);
    state.counters["draws_per_frame"] = benchmark::Counter(g_Draws, benchmark::Counter::kAvgIterations);
    platform::LoadRealGlApi();
}
BENCHMARK(BM_QuadsCpuPath);

void BM_QuadsOnContext(benchmark::State& state) {
    platform::ScopedGlWindow window(320, 240);
    if (!window.Ok()) {
        state.SkipWithError(("no OpenGL context: " + window.Error()).c_str());
        return;
    }
    g_iWindowWidth = 320;
    g_iWindowHeight = 240;
    ResetRenderStateCache();
    std::vector<GLuint> names(4);
    gl.GenTextures(4, names.data());
    const uint8_t texel[4 * 4 * 4] = {255, 255, 255, 255};
    int textures[4];
    for (int i = 0; i < 4; ++i) {
        gl.BindTexture(GL_TEXTURE_2D, names[i]);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        textures[i] = -static_cast<int>(names[i]);
    }
    const int quads = 1000;
    CountDraws();
    for (auto _ : state) {
        Begin2DMode();
        DrawFrameOfQuads(quads, textures, 4);
        End2DMode();
        gl.Finish();
    }
    state.SetItemsProcessed(state.iterations() * quads);
    state.counters["draws_per_frame"] = benchmark::Counter(g_Draws, benchmark::Counter::kAvgIterations);
    gl.DrawArrays = g_RealDrawArrays;
    gl.Begin = g_RealBegin;
    gl.DeleteTextures(4, names.data());
    ResetRenderStateCache();
}
// Wall time, what a player waits for: with llvmpipe's own threads (the default) most of the driver's
// work runs beside this thread, which the CPU column does not count.
BENCHMARK(BM_QuadsOnContext)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
