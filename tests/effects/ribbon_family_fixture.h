// Shared set-up of the ribbon family tests: the families registered, empty pools, counts of what they spawn.
#pragma once
#include <gtest/gtest.h>

#include "effects/effect_fixture.h"
#include "effects/particle_pool.h"
#include "effects/ribbon_families.h"
#include "effects/ribbon_pool.h"
#include "effects/ribbon_update.h"
#include "effects/sprite_pool.h"

namespace fx {

class RibbonFamilyTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        RegisterRibbonFamilies();
    }
    void TearDown() override {
        ClearRibbonCreations();
        ClearRibbonBehaviours();
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        for (CHARACTER& c : g_Characters) c.Object.Live = 0;
        EffectTest::TearDown();
    }
    static int Particles(int type) {
        int n = 0;
        for (const Particle& p : g_ParticlePool) n += p.Live && p.Type == type ? 1 : 0;
        return n;
    }
    static int Sprites(int type) {
        int n = 0;
        for (const OBJECT& s : g_SpritePool) n += s.Live && s.Type == type ? 1 : 0;
        return n;
    }
    static int LiveRibbons(int type) {
        int n = 0;
        for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type ? 1 : 0;
        return n;
    }
    // One logic tick of the ribbon pool.
    static void Tick() { UpdateRibbons(); }
    const float here[3] = {12345.6f, 250.9f, 200.0f};
};

}  // namespace fx
