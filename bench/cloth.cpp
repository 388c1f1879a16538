// The capes of 400 characters stepped (and drawn on the null GL table) once per frame, five steps each; still, and
// walking with their bones swaying.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "assets/bmd_model.h"
#include "characters/character_cloth.h"
#include "characters/cloth_batch.h"
#include "characters/cloth/physics_cloth.h"
#include "core/random.h"
#include "core/render_state.h"
#include "data/object_records.h"
#include "effects/sprite_pool.h"
#include "platform/gl_api.h"
#include "platform/worker_pool.h"

namespace {

constexpr int kCharacters = 400;
constexpr int kBones = 21;

// A mix of the three cape sets: six pieces (class 4), three (class 6) and one (any other class).
int DressAll() {
    g_ModelTable[MODEL_PLAYER].BoneCount = kBones;
    g_ModelTable[MODEL_PLAYER].Scale = 1.0f;
    int pieces = 0;
    for (int i = 0; i < kCharacters; ++i) {
        CHARACTER& c = g_Characters[i];
        c.Reset();
        c.Object.Type = MODEL_PLAYER;
        c.Object.Angle[2] = static_cast<float>(i * 37 % 360);
        c.Object.BoneTransform = new float[kBones][3][4]();
        for (int b = 0; b < kBones; ++b) {
            for (int r = 0; r < 3; ++r) c.Object.BoneTransform[b][r][r] = 1.0f;
            c.Object.BoneTransform[b][0][3] = static_cast<float>(i % 20) * 100.0f;
            c.Object.BoneTransform[b][1][3] = static_cast<float>(i / 20) * 100.0f;
            c.Object.BoneTransform[b][2][3] = 150.0f + static_cast<float>(b);
        }
        const int kind = i % 3;
        c.Class = static_cast<uint8_t>(kind == 0 ? 4 : kind == 1 ? 6 : 1);
        c.Wing.Type = static_cast<int16_t>(kind == 0 ? 7321 : kind == 1 ? 7331 : -1);
        c.BodyPart[2].Type = static_cast<int16_t>(kind == 0 ? 9383 : -1);
        CreateCapeCloth(&c, &c.Object);
        pieces += c.Object.ClothCount;
    }
    return pieces;
}

void UndressAll() {
    for (int i = 0; i < kCharacters; ++i) {
        CHARACTER& c = g_Characters[i];
        DeleteCharacterCloth(&c, &c.Object, nullptr);
        delete[] c.Object.BoneTransform;
        c.Object.BoneTransform = nullptr;
        c.Reset();
    }
    g_ModelTable[MODEL_PLAYER].BoneCount = 0;
}

void BM_CapeStepsOf400Characters(benchmark::State& state) {
    SeedRandom(7);
    g_ClothWind = 0.3f;
    const int pieces = DressAll();
    for (auto _ : state)
        for (int i = 0; i < kCharacters; ++i) {
            OBJECT& o = g_Characters[i].Object;
            for (int p = 0; p < o.ClothCount; ++p) {
                CPhysicsCloth* cloth = GetObjectCloth(&o, p);
                if (cloth && cloth->GetOwner()) benchmark::DoNotOptimize(cloth->Simulate(0.005f, 5));
            }
        }
    // Items: single cloth steps (five per piece and frame).
    state.SetItemsProcessed(state.iterations() * pieces * 5);
    state.counters["pieces"] = pieces;
    UndressAll();
}
BENCHMARK(BM_CapeStepsOf400Characters)->Unit(benchmark::kMillisecond);

// The frame's sprite pass frees the glittering capes' flares; a pool left full would make every flare
// search all of it.
void FreeSprites() {
    for (OBJECT& o : g_SpritePool) o.Live = 0;
}

// Each frame every character walks on, turns a little and sways its bones, each bone turning back
// and forth on its own beat, as a crowd in a town does.
void MoveCrowd(int frame) {
    for (int i = 0; i < kCharacters; ++i) {
        OBJECT& o = g_Characters[i].Object;
        o.Angle[2] = static_cast<float>((i * 37 + frame * 2) % 360);
        const float sway = static_cast<float>((frame + i) % 16) - 8.0f;
        for (int b = 0; b < kBones; ++b) {
            float(&m)[3][4] = o.BoneTransform[b];
            const float turn = 0.25f * std::sin(0.3f * static_cast<float>(frame) + 0.7f * static_cast<float>(b + i));
            const float tilt = 0.1f * std::cos(0.2f * static_cast<float>(frame) + 0.5f * static_cast<float>(b));
            const float ct = std::cos(turn), st = std::sin(turn), cl = std::cos(tilt), sl = std::sin(tilt);
            // A turn about the vertical, then a tilt about the x axis.
            m[0][0] = ct, m[0][1] = -st * cl, m[0][2] = st * sl;
            m[1][0] = st, m[1][1] = ct * cl, m[1][2] = -ct * sl;
            m[2][0] = 0.0f, m[2][1] = sl, m[2][2] = cl;
            m[0][3] = static_cast<float>(i % 20) * 100.0f + 3.0f * static_cast<float>(frame % 50);
            m[1][3] = static_cast<float>(i / 20) * 100.0f + sway;
            m[2][3] = 150.0f + static_cast<float>(b) + 0.5f * sway;
        }
    }
}

void BM_CapeStepsOfAWalkingCrowd(benchmark::State& state) {
    SeedRandom(7);
    g_ClothWind = 0.3f;
    const int pieces = DressAll();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MoveCrowd(frame++);
        state.ResumeTiming();
        for (int i = 0; i < kCharacters; ++i) {
            OBJECT& o = g_Characters[i].Object;
            for (int p = 0; p < o.ClothCount; ++p) {
                CPhysicsCloth* cloth = GetObjectCloth(&o, p);
                if (cloth && cloth->GetOwner()) benchmark::DoNotOptimize(cloth->Simulate(0.005f, 5));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * pieces * 5);
    state.counters["pieces"] = pieces;
    UndressAll();
}
BENCHMARK(BM_CapeStepsOfAWalkingCrowd)->Unit(benchmark::kMillisecond);

// The same steps as the character pass runs them: inputs taken on this thread, the characters' steps
// side by side on the workers (the argument counts them besides this thread). Wall time.
void BM_CapeStepsOfAWalkingCrowdOnWorkers(benchmark::State& state) {
    const int saved = platform::GetWorkerCount();
    platform::SetWorkerCount(static_cast<int>(state.range(0)));
    SeedRandom(7);
    g_ClothWind = 0.3f;
    const int pieces = DressAll();
    int frame = 0;
    std::chrono::steady_clock::duration prepared{};
    for (auto _ : state) {
        state.PauseTiming();
        MoveCrowd(frame++);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCharacters; ++i) {
            OBJECT& o = g_Characters[i].Object;
            for (int p = 0; p < o.ClothCount; ++p)
                if (CPhysicsCloth* cloth = GetObjectCloth(&o, p); cloth && cloth->GetOwner()) cloth->PrepareSteps(5);
        }
        prepared += std::chrono::steady_clock::now() - start;
        platform::RunParallel(kCharacters, [](int i) {
            OBJECT& o = g_Characters[i].Object;
            for (int p = 0; p < o.ClothCount; ++p)
                if (CPhysicsCloth* cloth = GetObjectCloth(&o, p); cloth && cloth->GetOwner())
                    benchmark::DoNotOptimize(cloth->RunPreparedSteps(0.005f, 5));
        });
    }
    state.SetItemsProcessed(state.iterations() * pieces * 5);
    // The inputs taken on this thread before the batch, a share of the wall time the workers cannot take.
    state.counters["prepare_ms"] = benchmark::Counter(
        std::chrono::duration<double, std::milli>(prepared).count() / static_cast<double>(state.iterations()));
    UndressAll();
    platform::SetWorkerCount(saved);
}
BENCHMARK(BM_CapeStepsOfAWalkingCrowdOnWorkers)->Arg(0)->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CapeFramesOf400CharactersNullGl(benchmark::State& state) {
    platform::LoadNullGlApi();
    ResetRenderStateCache();
    SeedRandom(7);
    g_ClothWind = 0.3f;
    const int pieces = DressAll();
    for (auto _ : state) {
        state.PauseTiming();
        FreeSprites();
        state.ResumeTiming();
        for (int i = 0; i < kCharacters; ++i) RenderCharacterCape(&g_Characters[i], &g_Characters[i].Object, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * pieces * 5);
    UndressAll();
    platform::LoadRealGlApi();
}
BENCHMARK(BM_CapeFramesOf400CharactersNullGl)->Unit(benchmark::kMillisecond);

// The character pass's way: every cape held where it is drawn, stepped on the workers (the argument
// counts them besides the game thread) and drawn at the end; the crowd walks as above. Wall time.
void BM_CapeFramesOfAWalkingCrowdOnWorkers(benchmark::State& state) {
    platform::LoadNullGlApi();
    ResetRenderStateCache();
    const int saved = platform::GetWorkerCount();
    platform::SetWorkerCount(static_cast<int>(state.range(0)));
    SeedRandom(7);
    g_ClothWind = 0.3f;
    const int pieces = DressAll();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MoveCrowd(frame++);
        FreeSprites();
        state.ResumeTiming();
        BeginClothBatch();
        for (int i = 0; i < kCharacters; ++i) RenderCharacterCape(&g_Characters[i], &g_Characters[i].Object, nullptr);
        FlushClothBatch();
    }
    state.SetItemsProcessed(state.iterations() * pieces * 5);
    UndressAll();
    platform::SetWorkerCount(saved);
    platform::LoadRealGlApi();
}
BENCHMARK(BM_CapeFramesOfAWalkingCrowdOnWorkers)->Arg(0)->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime();

// A batch of the crowd's size whose items do nothing: the waking and the end of a batch alone (wall).
void BM_EmptyBatchOf400Items(benchmark::State& state) {
    const int saved = platform::GetWorkerCount();
    platform::SetWorkerCount(static_cast<int>(state.range(0)));
    for (auto _ : state) platform::RunParallel(400, [](int i) { benchmark::DoNotOptimize(i); });
    platform::SetWorkerCount(saved);
}
BENCHMARK(BM_EmptyBatchOf400Items)->Arg(3)->Arg(7)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace
