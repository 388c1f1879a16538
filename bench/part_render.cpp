// Part rendering of 400 dressed characters (five worn parts each, levels 0 to 15, some excellent or
// ancient, their textures loaded): draw calls per frame on the recording GL table, and the frame time
// on a real context beside the floor (the frame's triangles in one draw with one state).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "assets/model_writer.h"
#include "assets/texture_registry.h"
#include "bench_texture.h"
#include "frame_triangles.h"
#include "characters/passes/part_render.h"
#include "core/camera.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"

namespace {

constexpr int kCharacters = 400;
constexpr int kParts = 5;
// Helm, armour, pants, gloves and boots of one armour set.
constexpr int kPartModels[kParts] = {MODEL_ITEM + 7 * 512 + 5, MODEL_ITEM + 8 * 512 + 5, MODEL_ITEM + 9 * 512 + 5,
                                     MODEL_ITEM + 10 * 512 + 5, MODEL_ITEM + 11 * 512 + 5};

int g_DrawCalls = 0;
struct Switches {
    int binds = 0, blends = 0, caps = 0, clientArrays = 0, pushes = 0;
};
Switches g_Switches;

// The parts' own texture and the environment textures of their level passes, loaded as the client has
// them, so each pass binds a picture instead of taking the missing-texture path.
constexpr uint32_t kPartTexture = 31005;
struct PartTextures {
    bool ok = false;
    std::string dir;
    const uint32_t ids[4] = {kPartTexture, TEXTURE_ENV_CHROME01, TEXTURE_ENV_SHINY01, TEXTURE_ENV_CHROME02};
    PartTextures() {
        char tmpl[] = "/tmp/vask_bench_parts_XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir = tmpl;
        ok = WriteBenchTexture(dir, "part");
        for (uint32_t id : ids)
            ok = ok && g_GlobalBitmap.LoadImage(id, (dir + "/part.tga").c_str(), GL_LINEAR, GL_REPEAT);
    }
    ~PartTextures() {
        for (uint32_t id : ids) g_GlobalBitmap.UnloadImage(id, true);
        if (dir.empty()) return;
        std::remove((dir + "/part.OZT").c_str());
        rmdir(dir.c_str());
    }
};

struct Dressed {
    OBJECT object;
    CharacterPart parts[kParts];
};

// A part of four boxes on one bone.
bool LoadParts() {
    for (int m : kPartModels) {
        const float centre[3] = {0, 0, 40}, half[3] = {12, 10, 24};
        ModelSource source = MakeStillBoxModel("BenchPart", centre, half, "bench.tga");
        for (int k = 1; k < 4; ++k) source.Meshes.push_back(source.Meshes[0]);
        const std::vector<uint8_t> bytes = WriteModelFile(source, 10);
        g_ModelTable[m].Release();
        if (!g_ModelTable[m].LoadFromMemory("bench.bmd", bytes.data(), bytes.size())) return false;
        for (int k = 0; k < g_ModelTable[m].MeshCount; ++k) g_ModelTable[m].TextureIds[k] = kPartTexture;
    }
    return true;
}

std::vector<Dressed> DressAll() {
    std::vector<Dressed> all(kCharacters);
    for (int i = 0; i < kCharacters; ++i) {
        OBJECT& o = all[i].object;
        o.Live = 1;
        o.Type = MODEL_PLAYER;
        o.Kind = 1;
        o.Alpha = 1.0f;
        o.Scale = 1.0f;
        o.BlendMesh = o.HiddenMesh = -1;
        o.BlendMeshLight = 1.0f;
        o.TerrainLit = 1;
        o.Position[0] = 10000.0f + static_cast<float>(i % 20 - 10) * 40.0f;
        o.Position[1] = 10400.0f + static_cast<float>(i / 20) * 40.0f;
        for (int p = 0; p < kParts; ++p) {
            CharacterPart& part = all[i].parts[p];
            part = CharacterPart{};
            part.Type = static_cast<int16_t>(kPartModels[p]);
            part.Level = static_cast<uint8_t>((i + p) % 16);
            part.Option1 = i % 5 == 0 ? 1 : 0;
            part.ExtOption = i % 7 == 0 ? 5 : 0;
        }
    }
    return all;
}

// Held: the additive passes drawn together at the end, as the character pass draws them; or each
// where it comes, as before.
void RenderFrame(std::vector<Dressed>& all, bool held) {
    const float angle[3] = {0, 0, 0}, head[2] = {0, 0}, light[3] = {0.8f, 0.8f, 0.8f};
    g_fWorldTime += 40.0f;
    if (held) BeginHeldMeshPasses();
    for (Dressed& d : all)
        for (CharacterPart& part : d.parts) {
            g_ModelTable[part.Type].AnimateBones(g_SharedBoneMatrices, 0, 0, 0, angle, head, false, false);
            RenderPartObject(&d.object, part.Type, &part, light, d.object.Alpha, part.Level * 8, part.Option1,
                             part.ExtOption, true, false, true, 0, 0x2);
        }
    if (held) EndHeldMeshPasses();
}

// Each frame starts cleared, as the client's does: drawn over the last frame's depth, every fragment
// behind what that frame left nearest failed the test, and the driver shaded less. A clear leaves the
// depth alone while depth writes are off, as the frame's last pass leaves them.
void ClearFrame() {
    EnableDepthMask();
    gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// On a context each frame sets up the camera and its depth state, as the client's frame does.
void DrawFrame(std::vector<Dressed>& all, bool onContext, bool held) {
    if (onContext) SetupCamera3D(0, 0, 640, 480);
    RenderFrame(all, held);
    if (onContext) EndCamera3D();
}

// How the timed frames draw: the real frame, or its triangles (recorded while the real frame is drawn
// once) in one draw with one state, or in one draw a state.
enum class Replay { kNone, kOneDraw, kByState };

void Run(benchmark::State& state, bool onContext, Replay replay = Replay::kNone, bool held = true) {
    const bool floor = replay != Replay::kNone;
    g_MapManager.WorldActive = 0;
    PartTextures textures;
    if (!textures.ok || !LoadParts()) {
        state.SkipWithError("bench models or textures not loaded");
        return;
    }
    std::vector<Dressed> all = DressAll();
    bench::FrameTriangles triangles;
    if (floor) {
        bench::StartRecordingTriangles(&triangles);
        ClearFrame();
        DrawFrame(all, true, held);
        bench::StopRecordingTriangles();
    }
    const bench::GroupedTriangles grouped =
        replay == Replay::kByState ? bench::GroupByState(triangles) : bench::GroupedTriangles{};
    for (auto _ : state) {
        g_DrawCalls = 0;
        g_Switches = Switches{};
        ClearFrame();
        if (floor) {
            SetupCamera3D(0, 0, 640, 480);
            if (replay == Replay::kOneDraw)
                bench::DrawTrianglesInOneDraw(triangles, kPartTexture);
            else
                bench::DrawGroupedTriangles(grouped);
            EndCamera3D();
        } else {
            DrawFrame(all, onContext, held);
        }
        if (onContext) gl.Finish();
    }
    if (floor) state.counters["triangles"] = triangles.Triangles();
    for (int m : kPartModels) g_ModelTable[m].Release();
}

// A draw is an immediate Begin, an array draw or an indexed draw; the switches between draws are
// counted as well: texture binds, blend functions, capability and client array switches, matrix pushes.
// Each call goes on to the table that was there before the counting.
platform::GlApi g_Counted;
void CountingBegin(GLenum mode) {
    ++g_DrawCalls;
    g_Counted.Begin(mode);
}
void CountingDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++g_DrawCalls;
    g_Counted.DrawArrays(mode, first, count);
}
void CountingDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
    ++g_DrawCalls;
    g_Counted.DrawElements(mode, count, type, indices);
}
void CountingBind(GLenum target, GLuint name) {
    ++g_Switches.binds;
    g_Counted.BindTexture(target, name);
}
void CountingBlend(GLenum s, GLenum d) {
    ++g_Switches.blends;
    g_Counted.BlendFunc(s, d);
}
void CountingEnable(GLenum cap) {
    ++g_Switches.caps;
    g_Counted.Enable(cap);
}
void CountingDisable(GLenum cap) {
    ++g_Switches.caps;
    g_Counted.Disable(cap);
}
void CountingEnableArray(GLenum array) {
    ++g_Switches.clientArrays;
    g_Counted.EnableClientState(array);
}
void CountingDisableArray(GLenum array) {
    ++g_Switches.clientArrays;
    g_Counted.DisableClientState(array);
}
void CountingPush() {
    ++g_Switches.pushes;
    g_Counted.PushMatrix();
}

void CountSwitches() {
    g_Counted = gl;
    gl.Begin = CountingBegin;
    gl.DrawArrays = CountingDrawArrays;
    gl.DrawElements = CountingDrawElements;
    gl.BindTexture = CountingBind;
    gl.BlendFunc = CountingBlend;
    gl.Enable = CountingEnable;
    gl.Disable = CountingDisable;
    gl.EnableClientState = CountingEnableArray;
    gl.DisableClientState = CountingDisableArray;
    gl.PushMatrix = CountingPush;
}

// The last frame's counts.
void ReportSwitches(benchmark::State& state) {
    state.counters["draws_per_frame"] = g_DrawCalls;
    state.counters["binds"] = g_Switches.binds;
    state.counters["blend_funcs"] = g_Switches.blends;
    state.counters["enables_disables"] = g_Switches.caps;
    state.counters["client_array_switches"] = g_Switches.clientArrays;
    state.counters["matrix_pushes"] = g_Switches.pushes;
}

void BM_PartRenderRecorded(benchmark::State& state) {
    platform::LoadNullGlApi();
    CountSwitches();
    ResetRenderStateCache();
    // Depth tested as the camera sets it, so the additive passes are held as in the client.
    EnableDepthTest();
    Run(state, false);
    ReportSwitches(state);
    state.SetItemsProcessed(state.iterations() * kCharacters);
    platform::LoadNullGlApi();
}
BENCHMARK(BM_PartRenderRecorded)->Unit(benchmark::kMillisecond);

// The frame, or its triangles replayed (see Replay).
void BM_PartRenderOnContext(benchmark::State& state, Replay replay, bool held) {
    platform::ScopedGlWindow window(320, 240);
    if (!window.Ok()) {
        state.SkipWithError(("no OpenGL context: " + window.Error()).c_str());
        return;
    }
    g_iWindowWidth = 320;
    g_iWindowHeight = 240;
    ResetRenderStateCache();
    g_vCameraPosition[0] = 10000, g_vCameraPosition[1] = 10000, g_vCameraPosition[2] = 300;
    g_vCameraAngle[0] = -60, g_vCameraAngle[1] = 0, g_vCameraAngle[2] = 0;
    g_fCameraFOV = 55.0f;
    g_fCameraViewNear = 20.0f;
    g_fCameraViewFar = 3000.0f;
    CountSwitches();
    Run(state, true, replay, held);
    ReportSwitches(state);
    gl = g_Counted;
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
// Wall time: with llvmpipe's own threads (its default) the rasterising runs beside this thread.
BENCHMARK_CAPTURE(BM_PartRenderOnContext, frame, Replay::kNone, true)->Unit(benchmark::kMillisecond)->UseRealTime();
// The frame with every pass drawn where it comes, as before the additive passes were held.
BENCHMARK_CAPTURE(BM_PartRenderOnContext, frame_in_order, Replay::kNone, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PartRenderOnContext, floor, Replay::kOneDraw, true)->Unit(benchmark::kMillisecond)->UseRealTime();
// The floor with the frame's states: one draw a state, the order of passes given up.
BENCHMARK_CAPTURE(BM_PartRenderOnContext, by_state, Replay::kByState, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
