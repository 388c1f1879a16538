// Shared set-up of the effect tests: empty effect, hero, ribbon and trail pools, no type bodies, flat ground.
#pragma once
#include <gtest/gtest.h>

#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/skill_effect_mgr.h"
#include "effects/skills/swing_trails.h"
#include "effects/particle_fixture.h"

namespace fx {

inline void ClearEffectState() {
    for (OBJECT& o : g_EffectPool) o.Reset();
    g_SkillEffectMgr.Reset();
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) g_SkillEffectMgr.GetEffect(i)->Reset();
    for (RibbonTrail& r : g_RibbonPool) r = RibbonTrail{};
    for (WeaponSwingTrail& t : g_WeaponSwingTrails) t.Live = 0;
    for (ObjectSwingTrail& t : g_ObjectSwingTrails) t.Live = 0;
    ClearEffectTypeBodies();
}

inline int LiveEffects() {
    int n = 0;
    for (const OBJECT& o : g_EffectPool) n += o.Live ? 1 : 0;
    return n;
}

inline int LiveHeroEffects() {
    int n = 0;
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) n += g_SkillEffectMgr.GetEffect(i)->Live ? 1 : 0;
    return n;
}

class EffectTest : public ParticleTest {
protected:
    void SetUp() override {
        ParticleTest::SetUp();
        ClearEffectState();
        savedScene = g_iSceneState;
        g_iSceneState = 0;  // no ground: every height is 0
        hero = &g_pHero->Object;
        other = &g_Characters[7].Object;
    }
    void TearDown() override {
        ClearEffectState();
        g_iSceneState = savedScene;
        ParticleTest::TearDown();
    }
    void Spawn(int type, int subType = 0, OBJECT* owner = nullptr, float scale = 0.0f) {
        SpawnEffect(type, origin, zero, white, subType, owner, -1, 0, 0, 0, scale, -1);
    }
    int savedScene = 0;
    OBJECT* hero = nullptr;
    OBJECT* other = nullptr;
};

// A fixture with the world clock pinned at a time of its own for each test and put back after it.
template <class Base>
class PinnedClockTest : public Base {
protected:
    explicit PinnedClockTest(float time) : m_Time(time) {}
    void SetUp() override {
        Base::SetUp();
        m_Saved = g_fWorldTime;
        g_fWorldTime = m_Time;
    }
    void TearDown() override {
        g_fWorldTime = m_Saved;
        Base::TearDown();
    }

private:
    float m_Time;
    float m_Saved = 0.0f;
};

}  // namespace fx
