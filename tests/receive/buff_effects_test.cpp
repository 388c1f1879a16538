// The visual effects of buffs: what the register path creates and the removal path takes away.
#include <gtest/gtest.h>

#include <vector>

#include "assets/upcalls.h"
#include "data/buffs/buff_changes.h"
#include "data/model_numbers.h"
#include "data/buff_changes_fixture.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "receive/buff_effects.h"

namespace {

class BuffEffects : public buffs::BuffChangesTest {
protected:
    void SetUp() override {
        m_pSavedHero = g_pHero;
        g_pHero = &g_Characters[0];  // a test before may have left none
        BuffChangesTest::SetUp();
        ClearPools();
    }
    void TearDown() override {
        ClearPools();
        BuffChangesTest::TearDown();
        g_pHero = m_pSavedHero;
    }
    CHARACTER* m_pSavedHero = nullptr;
    static void Register(int buff, OBJECT* o) { BuffChangesTest::Register(buff, o, CreateBuffEffect); }
    static void ClearPools() {
        for (OBJECT& o : g_EffectPool) o.Live = 0;
        for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
        for (Particle& p : g_ParticlePool) p.Live = 0;
    }
    static int Effects(int type, int sub, const OBJECT* owner) {
        int n = 0;
        for (const OBJECT& e : g_EffectPool) n += e.Live && e.Type == type && e.Skin == sub && e.Owner == owner;
        return n;
    }
    static int Ribbons(int type, int sub, const OBJECT* target) {
        int n = 0;
        for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type && r.SubType == sub && r.Target == target;
        return n;
    }
};

TEST_F(BuffEffects, CleansingDropsItsListWithoutTouchingTheirEffects) {
    Register(7, &m_other);
    Register(58, &m_other);
    Register(2, &m_other);
    Register(12, &m_other);
    ASSERT_EQ(Effects(32002, 2, &m_other), 1);
    m_other.Buffs.RegisterBuff(61);
    m_other.Buffs.RegisterBuff(36);
    UnregisterBuff(12, &m_other);
    EXPECT_EQ(Contents(m_other), (std::vector<int>{36}));
    // 12's own removal takes 32002/2 and 32226/0; the listed buffs' own removals did not run.
    EXPECT_EQ(Effects(32002, 2, &m_other), 0);
    EXPECT_EQ(Effects(32226, 0, &m_other), 0);
}

TEST_F(BuffEffects, EffectsComeOnceAndGoWithTheirBuff) {
    Register(7, &m_other);
    m_other.Buffs.UnregisterBuff(7);
    Register(7, &m_other);  // reported twice: one copy
    EXPECT_EQ(Effects(32002, 2, &m_other), 1);
    Register(4, &m_other);
    EXPECT_EQ(Ribbons(322, 0, &m_other), 5);
    Register(74, &m_other);
    m_other.Buffs.UnregisterBuff(74);
    Register(74, &m_other);  // the summoner's mark comes once
    EXPECT_EQ(Effects(434, 1, &m_other), 1);
    Register(61, &m_other);
    ASSERT_EQ(Ribbons(322, 8, &m_other), 3);
    std::vector<float> heights;
    for (const RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.SubType == 8) heights.push_back(r.Position[2]);
    EXPECT_EQ(heights, (std::vector<float>{0.0f, -10.0f, -20.0f}));
    Register(113, &m_other);
    int particles = 0;
    for (const Particle& p : g_ParticlePool) particles += p.Live && p.Type == 32434;
    EXPECT_EQ(particles, 15);

    ClearBuffs(&m_other);
    EXPECT_FALSE(m_other.Buffs.HasAnyBuff());
    EXPECT_EQ(Effects(32002, 2, &m_other), 0);
    EXPECT_EQ(Ribbons(322, 0, &m_other), 0);
    EXPECT_EQ(Effects(434, 1, &m_other), 0);
    EXPECT_EQ(Ribbons(322, 8, &m_other), 3);  // 61's removal takes only its effect 32226/5
    particles = 0;
    for (const Particle& p : g_ParticlePool) particles += p.Live && p.Type == 32434;
    EXPECT_EQ(particles, 14);  // 113's removal frees the first of them

    // A monster model gets no poison ribbons.
    OBJECT monster;
    monster.Type = 700;
    Register(4, &monster);
    EXPECT_EQ(Ribbons(322, 0, &monster), 0);
    EXPECT_TRUE(monster.Buffs.IsBuffed(4));
}

// The shield of buff 114 comes once: a second report replaces the shield (effect 554) of the first, of
// whatever sub-type, and leaves another bearer's shield alone; the buff's end takes it away.
TEST_F(BuffEffects, ASecondShieldBuffReplacesTheFirstShield) {
    OBJECT bearer;
    bearer.Type = MODEL_PLAYER;
    CreateBuffEffect(114, &m_other);
    CreateBuffEffect(114, &bearer);
    const float at[3] = {0, 0, 0};
    SpawnEffect(554, at, at, at, 3, &m_other, -1, 0, 0, 0, 0.0f, -1);  // a stray shield of another sub-type
    CreateBuffEffect(114, &m_other);
    EXPECT_EQ(Effects(554, 0, &m_other), 1);
    EXPECT_EQ(Effects(554, 3, &m_other), 0);
    EXPECT_EQ(Effects(554, 0, &bearer), 1);
    DeleteBuffEffect(114, &m_other);
    EXPECT_EQ(Effects(554, 0, &m_other), 0);
    EXPECT_EQ(Effects(554, 0, &bearer), 1);
    DeleteBuffEffect(114, &bearer);
}

TEST_F(BuffEffects, ClearBuffsRemovesEffectsAndEmptiesTheSet) {
    Register(7, &m_other);
    Register(58, &m_other);
    ASSERT_EQ(Effects(32226, 0, &m_other), 1);
    ClearBuffs(&m_other);
    EXPECT_FALSE(m_other.Buffs.HasAnyBuff());
    EXPECT_EQ(Effects(32002, 2, &m_other), 0);
    EXPECT_EQ(Effects(32226, 0, &m_other), 0);
}

TEST_F(BuffEffects, ClearBuffsStepsOverABuffThatStays) {
    m_other.Buffs.RegisterBuff(99);  // hidden kind: never removed by UnregisterBuff
    Register(7, &m_other);
    Register(58, &m_other);
    ClearBuffs(&m_other);
    EXPECT_EQ(Contents(m_other), (std::vector<int>{99}));
    EXPECT_EQ(Effects(32002, 2, &m_other), 0);
    EXPECT_EQ(Effects(32226, 0, &m_other), 0);
    // What cleansing takes out of the set keeps its effects, as on the server's word.
    Register(72, &m_other);
    Register(12, &m_other);
    ClearBuffs(&m_other);
    EXPECT_EQ(Contents(m_other), (std::vector<int>{99}));
    EXPECT_EQ(Effects(218, 4, &m_other), 1);
}

}  // namespace
