// The full effect and hero-effect pools the benchmarks run with: every slot spawned and kept alive.
#pragma once
#include <climits>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/skill_effect_mgr.h"


// Model effects that animate, texture effects that only move, and the two kinds that run twice; placed
// from (x, y) on in rows of `columns`.
inline void FillEffectPools(BmdAction* actions, float x = 100.0f, float y = 3000.0f, int columns = INT_MAX) {
    static const int kTypes[] = {300, 301, 412, 700, 32101, 32002, 229, 259};
    g_ModelTable[300].Actions = g_ModelTable[412].Actions = actions;
    g_ModelTable[300].ActionCount = g_ModelTable[412].ActionCount = 1;
    const float light[3] = {1.0f, 1.0f, 1.0f};
    for (int i = 0; i < MAX_EFFECTS + MAX_SKILL_EFFECTS; ++i) {
        const int c = i % columns, r = i / columns;
        const float position[3] = {x + float(c * 20), y - float(c * 7 + r * 30), 100.0f};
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

inline void ReleaseEffectPoolModels() {
    g_ModelTable[300].Actions = g_ModelTable[412].Actions = nullptr;
    g_ModelTable[300].ActionCount = g_ModelTable[412].ActionCount = 0;
}
