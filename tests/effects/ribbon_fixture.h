// Shared set-up of the ribbon tests: an empty pool and a quick way to lay a live ribbon in a slot.
#pragma once
#include <gtest/gtest.h>

#include "core/random.h"
#include "effects/ribbons/ribbon_pool.h"

namespace fx {

inline void ClearRibbons() {
    for (RibbonTrail& r : g_RibbonPool) r = RibbonTrail{};
}

class RibbonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearRibbons();
        SetRandomScript({});
        SeedRandom(4711);
    }
    void TearDown() override { ClearRibbons(); }
    // A live ribbon as a type's creation values would leave it, with its tail empty.
    static RibbonTrail& Put(int slot, int type, int subType, int maxTails = 50, int lifeTime = 100) {
        RibbonTrail& r = g_RibbonPool[slot];
        r = RibbonTrail{};
        r.Live = 1;
        r.Type = r.TexType = type;
        r.SubType = subType;
        r.BlendMode = 1;
        r.FaceMask = 3;
        r.Width = 20.0f;
        r.MaxTails = maxTails;
        r.LifeTime = lifeTime;
        r.TailEnabled = 1;
        r.Light[0] = r.Light[1] = r.Light[2] = 1.0f;
        return r;
    }
    const float zero[3] = {0.0f, 0.0f, 0.0f};
};

}  // namespace fx
