// A full effect pool and a full hero pool ticked once per frame.
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "effects/effect_update.h"
#include "effect_pools.h"

namespace {

void BM_UpdateFullEffectPools(benchmark::State& state) {
    SeedRandom(7);
    BmdAction actions[1] = {};
    actions[0].KeyCount = 30;
    FillEffectPools(actions);
    for (auto _ : state) {
        UpdateEffects();
        benchmark::DoNotOptimize(g_EffectPool[0].Position[0]);
    }
    state.SetItemsProcessed(state.iterations() * (MAX_EFFECTS + MAX_SKILL_EFFECTS));
    ReleaseEffectPoolModels();
}
BENCHMARK(BM_UpdateFullEffectPools);

}  // namespace
