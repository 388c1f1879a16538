// The Durizi Ridazi worlds' hooks: the statue's one burst, the relic boxes' scoring effect, the scenery
// emitters that stop every object there, and the poison spirits' strike and attack choice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "world_behaviours/world_hooks.h"

namespace {

// Feeds hand-built objects to the CursedTemple singleton's draw, tick and action hooks and counts
// the effect spawns and calls that the fakes record. The active world, the temple, character
// record 5 and the random script are global, so the fixture saves or resets them around each test.
// The spawn list grows with each hook call, so a test either clears it between cases or counts on
// from the earlier spawns. Most tests change only the world or the object's type and expect a hook
// to decline what isn't its own.
class DuriziRidaziHooks : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 47;
        m_Model.BoneCount = 64;
        Temple().Reset();
        m_SavedTarget = g_Characters[5];
    }
    // The empty script drops any numbers the fire bowl case left queued, so a later test doesn't
    // draw them.
    void TearDown() override {
        g_Characters[5] = m_SavedTarget;
        Temple().Reset();
        SetRandomScript({});
        g_MapManager.WorldActive = m_SavedWorld;
    }
    static CursedTemple& Temple() { return *CursedTemple::GetInstance(); }
    static OBJECT At(int type, float x, float y, float z) {
        OBJECT o{};
        o.Type = type;
        o.Scale = 1.0f;
        o.Position[0] = x, o.Position[1] = y, o.Position[2] = z;
        return o;
    }
    // The scores sit in bytes 10 and 11, and byte 1 gives the full length of 12. The carrier key
    // in bytes 6 and 7 stays 0xFFFF, so two frames from here differ only in their scores.
    static std::vector<uint8_t> Score(uint8_t allied, uint8_t cult) {
        return {0xC1, 12, 0xBF, 0x01, 0, 0, 0xFF, 0xFF, 0, 0, allied, cult};
    }
    BmdModel m_Model;
    int m_SavedWorld = 0;
    // A copy of the whole record, since the poison spirit test writes its live flag and position
    // straight into the global array.
    CHARACTER m_SavedTarget;
};

// The statue breaks once when it falls, in a column of stones around its top; made again, it breaks again.
TEST_F(DuriziRidaziHooks, TheStatueBurstsOnceInItsLife) {
    g_MapManager.WorldActive = 0;  // decided by the model alone
    OBJECT statue = At(1089, 1000.0f, 2000.0f, 100.0f);
    statue.CurrentAction = 0;
    EXPECT_TRUE(Temple().DrawMonsterSkill(nullptr, &statue, &m_Model));
    // Standing in action 0, the statue gives off one 32132 particle per draw and no stones.
    EXPECT_TRUE(fakes::EffectSpawnsOf('E', 421).empty());
    EXPECT_EQ(fakes::EffectSpawnsOf('P', 32132).size(), 1u);
    statue.CurrentAction = 6;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        fakes::EffectSpawns().clear();
        // Three draws in the falling action must together give the counts of a single burst; a
        // burst on each frame would give 180 stones instead of 60.
        for (int frame = 0; frame < 3; ++frame) Temple().DrawMonsterSkill(nullptr, &statue, &m_Model);
        const auto top = fakes::EffectSpawnsOf('E', 422);
        const auto stones = fakes::EffectSpawnsOf('E', 421);
        ASSERT_EQ(top.size(), 1u);
        ASSERT_EQ(stones.size(), 60u);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32101).size(), 160u);
        // The column is measured from the spawned top rather than from the statue. With a top at z
        // 350, stones may lie from 100 up to but not at 350, and at most 40 to either side in x
        // and y.
        const float baseZ = top[0].position[2] - 250.0f;
        for (const fakes::EffectSpawn& s : stones) {
            EXPECT_EQ(s.owner, &statue);
            EXPECT_LE(std::fabs(s.position[0] - top[0].position[0]), 40.0f);
            EXPECT_LE(std::fabs(s.position[1] - top[0].position[1]), 40.0f);
            EXPECT_GE(s.position[2], baseZ);
            EXPECT_LT(s.position[2], baseZ + 250.0f);
        }
        // This word marks the burst as done. Without the reset the second round would find no top
        // and no stones.
        statue.UserWord2 = 0;  // as a new creation sets it
    }
}

// A score message that raises both sides shows the scoring only at the allied box, once.
TEST_F(DuriziRidaziHooks, OnlyTheRaisedSidesBoxShowsItsScoreOnce) {
    // The boxes stand at different x, so a ring's position tells which box made it: 500 for the
    // allied one, 900 for the cult one.
    OBJECT allied = At(1090, 500.0f, 500.0f, 0.0f), cult = At(1091, 900.0f, 500.0f, 0.0f);
    Temple().ReceiveScore(Score(1, 1).data());
    // The second frame proves that drawing the effect uses up the mark, as the counts below stay
    // at one.
    for (int frame = 0; frame < 2; ++frame) {
        Temple().DrawMonsterSkill(nullptr, &allied, &m_Model);
        Temple().DrawMonsterSkill(nullptr, &cult, &m_Model);
    }
    const auto glows = fakes::EffectSpawnsOf('E', 32131);
    const auto rings = fakes::EffectSpawnsOf('E', 32140);
    ASSERT_EQ(glows.size(), 1u);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(glows[0].subType, 1);
    EXPECT_FLOAT_EQ(rings[0].position[0], 500.0f);
    // Only the cult score rises here, from 1 to 2, so this time the mark goes to the cult box.
    Temple().ReceiveScore(Score(1, 2).data());
    Temple().DrawMonsterSkill(nullptr, &cult, &m_Model);
    // The list was not cleared, so the allied box's spawns are still at index 0 and the cult box's
    // are at index 1.
    ASSERT_EQ(fakes::EffectSpawnsOf('E', 32131).size(), 2u);
    EXPECT_EQ(fakes::EffectSpawnsOf('E', 32131)[1].subType, 2);
    EXPECT_FLOAT_EQ(fakes::EffectSpawnsOf('E', 32140)[1].position[0], 900.0f);
}

// In the event worlds every object is handled here; the emitters put their mist where they stand.
TEST_F(DuriziRidaziHooks, EveryObjectStopsHereAndTheEmittersMistWhereTheyStand) {
    // World 45's type 12 is handled without spawning anything, while world 44 declines even type
    // 79, which does emit in world 47. Type 54 puts its particles 100 below itself, at z -50 for
    // an object at 50.
    const struct {
        int world, type;
        bool handled;
        int particle, subType, count;
        float drop;  // below the object
    } cases[] = {{47, 79, true, 32146, 17, 5, 0.0f}, {47, 54, true, 32292, 0, 2, 100.0f},
                 {45, 12, true, 0, 0, 0, 0.0f},     {44, 79, false, 0, 0, 0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type));
        g_MapManager.WorldActive = c.world;
        fakes::EffectSpawns().clear();
        OBJECT o = At(c.type, 300.0f, 400.0f, 50.0f);
        EXPECT_EQ(Temple().DrawWorldObjectEffects(&o, &m_Model), c.handled);
        EXPECT_EQ(Temple().TickWorldObject(&o), c.handled);
        EXPECT_EQ(static_cast<int>(fakes::EffectSpawns().size()), c.count);
        for (const fakes::EffectSpawn& s : fakes::EffectSpawns()) {
            EXPECT_EQ(s.type, c.particle);
            EXPECT_FLOAT_EQ(s.position[0], 300.0f);
            EXPECT_FLOAT_EQ(s.position[2], 50.0f - c.drop);
        }
    }
    // The fire bowl flares only in its window: s = 200 and the rands 3 and 6 make it [203, 211).
    g_MapManager.WorldActive = 47;
    OBJECT bowl = At(78, 0.0f, 0.0f, 0.0f);
    // The ticks stand on both sides of each edge. Less 1000, they are 202 just before the window,
    // 203 its first tick, 210 its last and 211 the first one past it.
    const struct {
        uint32_t tick;
        size_t flares;
    } ticks[] = {{1202, 0}, {1203, 5}, {1210, 5}, {1211, 0}};
    for (const auto& t : ticks) {
        SCOPED_TRACE(t.tick);
        platform::UseManualClock(t.tick);
        fakes::EffectSpawns().clear();
        // Loaded afresh for each tick, so every draw starts from the same rands however many the
        // last one took.
        SetRandomScript({200, 3, 6, 0, 0, 0, 0});
        Temple().DrawWorldObjectEffects(&bowl, &m_Model);
        EXPECT_EQ(fakes::EffectSpawnsOf('E', 420).size(), t.flares);
    }
    // TearDown doesn't restore the clock, so it is done here. The loop above uses only EXPECT
    // checks, which don't leave the test early.
    platform::ResetClockHooks();
}

// A poison spirit clouds the character it strikes and takes its skill's action; the other spirits do not.
TEST_F(DuriziRidaziHooks, OnlyThePoisonSpiritStrikesItsTargetAndPicksItsSkillAction) {
    CHARACTER& target = g_Characters[5];
    target.Object.Live = 1;
    target.Object.Position[0] = 4200.0f, target.Object.Position[1] = 3100.0f, target.Object.Position[2] = 10.0f;
    const struct {
        int world, type;
        bool handled;
        size_t clouds;
    } cases[] = {{47, 391, true, 5}, {47, 403, true, 5}, {47, 386, false, 0}, {47, 390, false, 0}, {52, 391, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type));
        g_MapManager.WorldActive = c.world;
        fakes::EffectSpawns().clear();
        CHARACTER spirit{};
        spirit.MonsterType = static_cast<int16_t>(c.type);
        // Must name the record prepared above, because the clouds are expected at that character's
        // x and y and not at the spirit's own position.
        spirit.TargetIndex = 5;
        spirit.Skill = 4;
        spirit.Object.CurrentAction = 3;
        EXPECT_EQ(Temple().TickMonsterEffects(&spirit, &spirit.Object, &m_Model), c.handled);
        const auto clouds = fakes::EffectSpawnsOf('P', 32101);
        ASSERT_EQ(clouds.size(), c.clouds);
        for (const fakes::EffectSpawn& s : clouds) {
            EXPECT_FLOAT_EQ(s.position[0], 4200.0f);
            EXPECT_FLOAT_EQ(s.position[1], 3100.0f);
        }
        // Recorded calls add up over the cases, so the count before the call is taken off to leave
        // this case's share.
        const int asked = fakes::Count("SetMonsterSkillAction");
        EXPECT_EQ(Temple().PickMonsterAction(&spirit, &spirit.Object), c.handled);
        EXPECT_EQ(fakes::Count("SetMonsterSkillAction") - asked, c.handled ? 1 : 0);
    }
}

// The event NPCs float at their heights only in the event worlds.
TEST_F(DuriziRidaziHooks, TheEventNpcsFloatAtTheirHeights) {
    // All start at z 0, so the z after the call is the floating height itself.
    OBJECT a = At(1087, 0.0f, 0.0f, 0.0f), b = At(1088, 0.0f, 0.0f, 0.0f), c = At(1086, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Temple().DrawMonsterEffects(&a, &m_Model));
    EXPECT_TRUE(Temple().DrawMonsterEffects(&b, &m_Model));
    EXPECT_FALSE(Temple().DrawMonsterEffects(&c, &m_Model));
    EXPECT_FLOAT_EQ(a.Position[2], 225.0f);
    EXPECT_FLOAT_EQ(b.Position[2], 250.0f);
    g_MapManager.WorldActive = 51;
    // A new object is needed because the first one of this type has already been raised to 225.
    OBJECT d = At(1087, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(Temple().DrawMonsterEffects(&d, &m_Model));
    EXPECT_FLOAT_EQ(d.Position[2], 0.0f);
}

}  // namespace
