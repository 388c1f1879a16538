// The 2D drawing path: textured quads through the render-state cache, without and with a real context,
// with the draws and switches a frame takes, beside the floor (the frame's triangles in one draw).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/camera.h"
#include "core/draw_2d.h"
#include "core/quad_batch.h"
#include "core/screen_size.h"
#include "core/render_state.h"
#include "frame_triangles.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"

namespace {

int g_Draws = 0, g_Binds = 0, g_BlendFuncs = 0;
platform::GlApi g_Counted;
// A draw is an array draw or an immediate Begin; texture binds and blend functions are counted too.
// Each call goes on to the table that was there before the counting.
void CountingDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++g_Draws;
    g_Counted.DrawArrays(mode, first, count);
}
void CountingBegin(GLenum mode) {
    ++g_Draws;
    g_Counted.Begin(mode);
}
void CountingBind(GLenum target, GLuint name) {
    ++g_Binds;
    g_Counted.BindTexture(target, name);
}
void CountingBlend(GLenum s, GLenum d) {
    ++g_BlendFuncs;
    g_Counted.BlendFunc(s, d);
}
void CountDraws() {
    g_Draws = g_Binds = g_BlendFuncs = 0;
    g_Counted = gl;
    gl.DrawArrays = CountingDrawArrays;
    gl.Begin = CountingBegin;
    gl.BindTexture = CountingBind;
    gl.BlendFunc = CountingBlend;
}
void ReportCounts(benchmark::State& state) {
    using C = benchmark::Counter;
    state.counters["draws_per_frame"] = C(g_Draws, C::kAvgIterations);
    state.counters["binds"] = C(g_Binds, C::kAvgIterations);
    state.counters["blend_funcs"] = C(g_BlendFuncs, C::kAvgIterations);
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
    ReportCounts(state);
    platform::LoadRealGlApi();
}
BENCHMARK(BM_QuadsCpuPath);

// With `floor`, the frame is drawn once while its triangles are recorded, and each timed frame draws
// those in one draw with one state.
void BM_QuadsOnContext(benchmark::State& state, bool floor) {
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
    bench::FrameTriangles triangles;
    if (floor) {
        bench::StartRecordingTriangles(&triangles);
        Begin2DMode();
        DrawFrameOfQuads(quads, textures, 4);
        End2DMode();
        FlushQuadBatch();
        bench::StopRecordingTriangles();
    }
    CountDraws();
    for (auto _ : state) {
        Begin2DMode();
        if (floor)
            bench::DrawTrianglesInOneDraw(triangles, textures[0]);
        else
            DrawFrameOfQuads(quads, textures, 4);
        End2DMode();
        gl.Finish();
    }
    state.SetItemsProcessed(state.iterations() * quads);
    ReportCounts(state);
    if (floor) state.counters["triangles"] = triangles.Triangles();
    gl = g_Counted;
    gl.DeleteTextures(4, names.data());
    ResetRenderStateCache();
}
// Wall time, what a player waits for: with llvmpipe's own threads (the default) most of the driver's
// work runs beside this thread, which the CPU column does not count.
BENCHMARK_CAPTURE(BM_QuadsOnContext, frame, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_QuadsOnContext, floor, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
