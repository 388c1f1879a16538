// A full effect pool and a full hero pool ticked once per frame.
#include <benchmark/benchmark.h>

#include "assets/bmd_model.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_update.h"
#include "effects/skill_effect_mgr.h"

namespace {

// Model effects that animate, texture effects that only move, and the two kinds that run twice.
const int kTypes[] = {300, 301, 412, 700, 32101, 32002, 229, 259};

void FillPools(BmdAction* actions) {
    g_ModelTable[300].Actions = g_ModelTable[412].Actions = actions;
    g_ModelTable[300].ActionCount = g_ModelTable[412].ActionCount = 1;
    const float light[3] = {1.0f, 1.0f, 1.0f};
    for (int i = 0; i < MAX_EFFECTS + MAX_SKILL_EFFECTS; ++i) {
        const float position[3] = {float(100 + i * 20), float(3000 - i * 7), 100.0f};
        const float angle[3] = {0.0f, 0.0f, float(i * 37 % 360)};
        const bool hero = i >= MAX_EFFECTS;
        const int type = hero ? 292 : kTypes[i % 8];
        SpawnEffect(type, position, angle, light, type == 229 ? 3 : 0, hero ? &g_pHero->Object : nullptr);
    }
    auto prime = [](OBJECT& o, int i) {
        EffectLifeTime(&o) = 1 << 30;
        EffectVelocity(&o)[1] = -float(1 + i % 5);
    };
    for (int i = 0; i < MAX_EFFECTS; ++i) prime(g_EffectPool[i], i);
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) prime(*g_SkillEffectMgr.GetEffect(i), i);
}

void BM_UpdateFullEffectPools(benchmark::State& state) {
    SeedRandom(7);
    BmdAction actions[1] = {};
    actions[0].KeyCount = 30;
    FillPools(actions);
    for (auto _ : state) {
        UpdateEffects();
        benchmark::DoNotOptimize(g_EffectPool[0].Position[0]);
    }
    state.SetItemsProcessed(state.iterations() * (MAX_EFFECTS + MAX_SKILL_EFFECTS));
    g_ModelTable[300].Actions = g_ModelTable[412].Actions = nullptr;
    g_ModelTable[300].ActionCount = g_ModelTable[412].ActionCount = 0;
}
BENCHMARK(BM_UpdateFullEffectPools);

}  // namespace
