// Shared set-up of the pet tests: two owners in the game scene, no ground items or effects, a manual
// clock, the hero fakes at rest; all put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"
#include "fakes/hero/pets_calls.h"
#include "platform/clock.h"
#include "world/ground_items.h"

namespace pettest {

inline void ClearWorld() {
    for (OBJECT& o : g_EffectPool) o.Reset();
    for (GROUND_ITEM& g : g_GroundItems) g.Object.Live = 0;
    g_Characters[0].Reset();
    g_Characters[1].Reset();
}

class PetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedScene = g_iSceneState;
        g_iSceneState = 5;
        ClearWorld();
        platform::UseManualClock(500000);
        for (int i = 0; i < 2; ++i) {
            CHARACTER& c = g_Characters[i];
            c.Object.Live = 1;
            c.Object.Kind = 1;
            c.Object.Scale = 1.0f;
            c.Object.Position[0] = 10000.0f + 5000.0f * i;
            c.Object.Position[1] = 10000.0f;
        }
    }
    void TearDown() override {
        ClearWorld();
        platform::ResetClockHooks();
        g_iSceneState = savedScene;
    }
    // A money item lying on the ground at (x, y).
    static void DropMoney(int index, float x, float y) {
        GROUND_ITEM& g = g_GroundItems[index];
        g.Item.type = ITEM_TYPE_MONEY;
        g.Object.Live = 1;
        g.Object.Visible = 1;
        g.Object.Position[0] = x;
        g.Object.Position[1] = y;
        g.Object.Position[2] = 0.0f;
    }
    int savedScene = 0;
};

}  // namespace pettest
