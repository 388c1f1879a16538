// Tests of the warp portals, the temple event's carried relics and the event worlds' falling stones:
// portals that never expire, relics that end with their carrier, and stones that shatter on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/bmd_model.h"
#include "effects/effect_family_fixture.h"
#include "support/mesh_passes.h"

namespace fx {
namespace {

// Makes effects of types 373 to 378 and 417 to 420 through the family fixture, ticks them one at a
// time and reads the result back from the object or the effect pool. The object other stands in as
// carrier or owner: SetUp makes it live at the origin after copying its whole record, and TearDown
// puts that copy back before the base fixture ends, so tests may move, turn or end it freely.
// Tests that loop over cases clear the effect state and register the families again each round, so
// pool counts start from nothing.
class WarpRelicTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        savedOther = *other;
        other->Live = 1;
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    }
    void TearDown() override {
        *other = savedOther;
        EffectFamilyTest::TearDown();
    }
    OBJECT savedOther;
};

// The life counter does run down, but from so high a start that 300 ticks leave it at 16776915,
// which is why never expiring is checked by the count as well as by Live.
TEST_F(WarpRelicTest, PortalsNeverExpireAndGlowByTheirKind) {
    struct Case {
        int type, subType;
        float scaleLow, scaleHigh;
    };
    for (const Case& c : {Case{373, 0, 1.3f, 1.79f}, Case{377, 1, 1.3f, 1.79f}, Case{375, 0, 0.6f, 0.6f},
                          Case{378, 1, 0.6f, 0.6f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* portal = Make(c.type, c.subType);
        ASSERT_NE(portal, nullptr);
        EXPECT_EQ(EffectLifeTime(portal), 16777215);
        EXPECT_EQ(portal->BlendMesh, -2);
        EXPECT_GE(portal->Scale, c.scaleLow - 1e-5f);
        EXPECT_LE(portal->Scale, c.scaleHigh + 1e-5f);
        for (int i = 0; i < 300; ++i) {
            // The clock moves 40 on each tick, so the light is checked at times from 0 to 11960
            // and not at one moment of its glow.
            g_fWorldTime = static_cast<float>(i * 40);
            Tick(portal);
            ASSERT_TRUE(portal->Live);
            if (c.subType == 0) {
                // Each channel of sub type 0 may swing 0.2 to either side of 0.01, that is from
                // -0.19 to 0.21.
                for (float l : portal->Light) ASSERT_LE(std::abs(l - 0.01f), 0.2f + 1e-5f);
            } else {
                // Sub type 1 is held to its colour and not its brightness: with red at 0.3, green
                // must be 0.5 and blue 0.4.
                ASSERT_NEAR(portal->Light[1] - portal->Light[0], 0.2f, 1e-5f);
                ASSERT_NEAR(portal->Light[2] - portal->Light[0], 0.1f, 1e-5f);
            }
        }
        EXPECT_EQ(EffectLifeTime(portal), 16777215 - 300);
    }
}

TEST_F(WarpRelicTest, CarriedRelicsEndOnTheFirstTickAfterTheirCarrierIsGone) {
    for (int type : {417, 418, 419}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // The round before ended with the carrier gone, so it has to be live again before the next
        // relic is made.
        other->Live = 1;
        OBJECT* relic = Make(type, 0, other);
        ASSERT_NE(relic, nullptr);
        EXPECT_EQ(EffectLifeTime(relic), 9999999);
        // A low life shows that the tick refills the counter: without the refill it would read 4
        // afterwards, with it 999999 less the tick's own 1.
        EffectLifeTime(relic) = 5;
        Tick(relic);
        EXPECT_EQ(EffectLifeTime(relic), 999999 - 1) << type;
        EXPECT_EQ(Count(32278, 10), type == 418 ? 1 : 0) << type;
        // The relic still has nearly a million ticks of life here, so only the missing carrier can
        // end it.
        other->Live = 0;
        Tick(relic);
        EXPECT_FALSE(relic->Live) << type;
    }
}

TEST_F(WarpRelicTest, GroundStoneShattersIntoTwoOrThreePiecesThatFadeAsTheyBounce) {
    std::vector<int> pieces;
    // The number of pieces differs from run to run, and the last two checks need both 2 and 3 to
    // turn up, so the stone is broken twelve times.
    for (int run = 0; run < 12; ++run) {
        ClearEffectState();
        RegisterEffectFamilies();
        const float low[3] = {origin[0], origin[1], 10.0f};
        OBJECT* stone = Make(420, 2, nullptr, 1.0f, -1, low);
        ASSERT_NE(stone, nullptr);
        EXPECT_EQ(EffectLifeTime(stone), 100);
        Tick(stone);
        EXPECT_FALSE(stone->Live);
        pieces.push_back(Count(420, 3));
        for (OBJECT& o : g_EffectPool) {
            if (!o.Live || o.Skin != 3) continue;
            EXPECT_GE(EffectLifeTime(&o), 15);
            EXPECT_LE(EffectLifeTime(&o), 19);
            float alpha = o.Alpha;
            while (o.Live) {
                // This must be worked out before the tick changes the values. It is the height the
                // piece is about to reach: speed 2, gravity 3 and height 4 give 3, still in the
                // air, while height 0.5 gives -0.5, a touch of the ground that costs 0.15 of
                // alpha.
                const bool falling = EffectSecondAngle(&o)[2] - EffectGravity(&o) + o.Position[2] > 0.0f;
                Tick(&o);
                if (o.Live) { EXPECT_FLOAT_EQ(o.Alpha, falling ? alpha : alpha - 0.15f); }
                alpha = o.Alpha;
            }
        }
    }
    EXPECT_EQ(*std::min_element(pieces.begin(), pieces.end()), 2);
    EXPECT_EQ(*std::max_element(pieces.begin(), pieces.end()), 3);
}

TEST_F(WarpRelicTest, CeilingStonesFallFasterEachTick) {
    const float high[3] = {origin[0], origin[1], 800.0f};
    OBJECT* stone = Make(420, 0, nullptr, 1.0f, -1, high);
    ASSERT_NE(stone, nullptr);
    EXPECT_GE(EffectLifeTime(stone), 100);
    EXPECT_LE(EffectLifeTime(stone), 104);
    const float fall = EffectGravity(stone);
    const float z = stone->Position[2];
    Tick(stone, 2);
    // The first tick drops the stone by its starting gravity and the second by 0.1 more, so a fall
    // of 5 gives 5 + 5.1 = 10.1.
    EXPECT_NEAR(stone->Position[2], z - 2.0f * fall - 0.1f, 1e-3f);
}

TEST_F(WarpRelicTest, TheRoofRidesItsOwnerAndTheShieldSendsItsWaveFromTheOwnerEveryTick) {
    OBJECT* roof = Make(419, 0, other);
    ASSERT_NE(roof, nullptr);
    OBJECT* shield = Make(418, 0, other);
    ASSERT_NE(shield, nullptr);
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        // The owner moves and turns before every round, so a position or angle taken only at
        // creation would fail the checks below.
        other->Position[0] += 150.0f;
        other->Angle[2] = 40.0f * static_cast<float>(tick);
        Tick(roof);
        Tick(shield);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(roof->Position[k], other->Position[k]) << k;
        EXPECT_FLOAT_EQ(roof->Angle[2], other->Angle[2]);
        EXPECT_FLOAT_EQ(roof->Alpha, 0.6f);
        EXPECT_FLOAT_EQ(shield->Alpha, 0.3f);
        EXPECT_FLOAT_EQ(shield->Angle[2], other->Angle[2]);
        int waves = 0;
        for (const OBJECT& o : g_EffectPool) {
            if (!o.Live || o.Type != 32278 || o.Owner != other) continue;
            ++waves;
            // Nothing ticks the waves here, so they pile up one per round. The last one met in
            // pool order is taken as the newest and must start at the owner's present place; the
            // earlier ones stay 150 or 300 behind.
            if (waves == tick + 1) { EXPECT_FLOAT_EQ(o.Position[0], other->Position[0]); }
        }
        EXPECT_EQ(waves, tick + 1);
    }
}

TEST_F(WarpRelicTest, CeilingStonesFallNearWhereTheyAreMadeAndTumble) {
    for (int subType : {0, 1}) {
        SCOPED_TRACE(subType);
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* stone = Make(420, subType);
        ASSERT_NE(stone, nullptr);
        EXPECT_GE(EffectLifeTime(stone), 100);
        EXPECT_LE(EffectLifeTime(stone), 104);
        EXPECT_GE(stone->Position[0], origin[0] - 50.0f);
        EXPECT_LE(stone->Position[0], origin[0] + 49.0f);
        EXPECT_GE(stone->Position[1], origin[1] - 50.0f);
        EXPECT_LE(stone->Position[1], origin[1] + 49.0f);
        const float fall = EffectGravity(stone);
        EXPECT_GE(fall, 5.0f);
        EXPECT_LE(fall, 9.5f);
        // Taken after creation because the stone is scattered around the origin, so the fall and
        // the turn are measured from where it really starts.
        const float x = stone->Position[0], z = stone->Position[2], turn = stone->Angle[1];
        Tick(stone, 2);
        EXPECT_FLOAT_EQ(stone->Position[0], x) << "straight down";
        EXPECT_NEAR(stone->Position[2], z - fall - (fall + 0.1f), 1e-3f);
        EXPECT_FLOAT_EQ(stone->Angle[1], turn + 1.0f);
    }
}

// A carrier whose model has 21 still bones, bone b standing at (10 b, 0, 0) of its own matrices.
class CarriedRelicTest : public WarpRelicTest {
protected:
    void SetUp() override {
        WarpRelicTest::SetUp();
        meshpass::LoadBoxes(g_ModelTable[kCarrier], 1, 21);
        g_ModelTable[kCarrier].Scale = 1.0f;
        // Each matrix is an identity rotation with the position in its fourth column, so bone 1
        // stands at x = 10 and bone 20 at x = 200.
        for (int b = 0; b < 21; ++b)
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 4; ++k) m_Bones[b][r][k] = r == k ? 1.0f : (k == 3 && r == 0 ? 10.0f * b : 0.0f);
        other->Type = kCarrier;
        other->BoneTransform = m_Bones;
    }
    // The base TearDown also puts back other's old BoneTransform, so it does not go on pointing at
    // this fixture's m_Bones.
    void TearDown() override {
        g_ModelTable[kCarrier].Release();
        WarpRelicTest::TearDown();
    }
    static constexpr int kCarrier = 905;
    float m_Bones[21][3][4] = {};
};

TEST_F(CarriedRelicTest, TheRelicSitsAtTheCarriersBoneTwentyAndTheShieldAtBoneOne) {
    OBJECT* relic = Make(417, 0, other);
    OBJECT* shield = Make(418, 0, other);
    ASSERT_NE(relic, nullptr);
    ASSERT_NE(shield, nullptr);
    other->Position[1] += 250.0f;
    Tick(relic);
    Tick(shield);
    // Bone 20 gives 200 and the relic sits 70 beyond it; the shield below sits 23 short of bone 1,
    // at 10 - 23 = -13 from the carrier.
    EXPECT_FLOAT_EQ(relic->Position[0], other->Position[0] + 200.0f + 70.0f);
    EXPECT_FLOAT_EQ(shield->Position[0], other->Position[0] + 10.0f - 23.0f);
    for (const OBJECT* o : {relic, shield}) {
        EXPECT_FLOAT_EQ(o->Position[1], other->Position[1]);
        EXPECT_FLOAT_EQ(o->Position[2], other->Position[2]);
        for (float ch : o->Light) EXPECT_FLOAT_EQ(ch, 1.0f);
    }
}

}  // namespace
}  // namespace fx
