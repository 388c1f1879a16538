// Tests of the earthquake blow: what each mode makes at the impact, which tiles stop cracks and chains,
// the caster that makes no impact pieces, and the pieces' own shakes and sinking.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "effects/effect_family_fixture.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

// Sets up a live caster of type 300 in world 0. Both the world and the caster's type change what a
// blow makes, so they are saved before the test and put back after it.
class EarthquakeTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        savedType = other->Type;
        other->Live = 1;
        other->Type = 300;
        other->Angle[0] = other->Angle[1] = other->Angle[2] = 0.0f;
    }
    void TearDown() override {
        other->Live = 0;
        other->Type = savedType;
        g_MapManager.WorldActive = savedWorld;
        EffectFamilyTest::TearDown();
    }
    // The blow is made at a fixed point with the caster as its owner. The hit flag picks the mode:
    // the tests use 0, 1 and 2.
    OBJECT* Blow(int hitFlag) {
        return SpawnHeldEffect(301, kAt, zero, white, 0, other, -1, 0, hitFlag, 0, 0.0f, -1);
    }
    static void RunOut(OBJECT* o) {
        // Stops at 30 ticks even if the blow is still live, so a caller that needs it ended has to
        // check that itself. A blow of flag 1 has 11 left after nine ticks and so ends well within
        // the bound.
        for (int i = 0; i < 30 && o->Live; ++i) Tick(o);
    }
    static int CountRibbons(int type) {
        int n = 0;
        for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type;
        return n;
    }
    static constexpr float kAt[3] = {5000.0f, 5000.0f, 0.0f};
    int savedWorld = 0;
    int savedType = 0;
};

TEST_F(EarthquakeTest, EachModeMakesItsOwnImpact) {
    // Flashes, tails and sparks come with flag 0 in either world. Ripples need world 24 and a flag
    // of 0 or 2, and the raised pieces need world 24 with flag 1.
    struct Case {
        int world, hitFlag, ripples, flashes, tails, sparks;
        // An offset of 25 over ground at 0 gives 25 - 27 = -2, and one of 100 gives 73.
        float pieceZ;  // the impact's ground offset less 27
    } cases[] = {
        {0, 0, 0, 1, 8, 8, -2.0f},
        {24, 0, 1, 1, 8, 8, -2.0f},
        {24, 2, 1, 0, 0, 0, -2.0f},
        {24, 1, 0, 0, 0, 0, 73.0f},
        {0, 1, 0, 0, 0, 0, -2.0f},
    };
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        // The calls are counted as a difference, so those logged by earlier cases don't matter.
        const int ripplesBefore = fakes::Count("AddWaterRipple");
        g_MapManager.WorldActive = c.world;
        OBJECT* blow = Blow(c.hitFlag);
        ASSERT_NE(blow, nullptr);
        RunOut(blow);
        EXPECT_FALSE(blow->Live);
        EXPECT_EQ(fakes::Count("AddWaterRipple") - ripplesBefore, c.ripples) << c.world << "/" << c.hitFlag;
        EXPECT_EQ(Count(310), c.flashes) << c.world << "/" << c.hitFlag;
        EXPECT_EQ(Count(311), c.tails) << c.world << "/" << c.hitFlag;
        EXPECT_EQ(CountRibbons(32222), c.sparks) << c.world << "/" << c.hitFlag;
        for (int type : {302, 303, 304}) {
            const OBJECT* piece = First(type);
            ASSERT_NE(piece, nullptr) << type;
            EXPECT_FLOAT_EQ(piece->Position[2], c.pieceZ) << c.world << "/" << c.hitFlag << " " << type;
            EXPECT_FLOAT_EQ(piece->Scale, 1.5f);
            // The impact pieces belong to the blow, unlike the cracks and chains, which belong to
            // the caster. The blow has ended by now; the check compares its address.
            EXPECT_EQ(piece->Owner, blow);
        }
    }
}

TEST_F(EarthquakeTest, UndrawnTilesStopCracksButChainsOnlyWhereAllThreeBitsAreSet) {
    struct Case {
        uint16_t bits;
        // Cracks stop at 0x08 alone and at 0x04 with 0x10, while chains go on in both cases. They
        // stop only at 0x1C, where the three bits are set together.
        int cracks, chains;
    } cases[] = {{0x00, 5, 20}, {0x08, 0, 20}, {0x04 | 0x10, 0, 20}, {0x04 | 0x08 | 0x10, 0, 0}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        // All tiles get the same bits, so the counts don't depend on where around the blow the
        // pieces land.
        for (int i = 0; i < TERRAIN_CELLS; ++i) g_TerrainAttribute[i] = c.bits;
        OBJECT* blow = Blow(1);
        ASSERT_NE(blow, nullptr);
        RunOut(blow);
        EXPECT_EQ(Count(305), c.cracks) << c.bits;
        EXPECT_EQ(Count(306), c.cracks) << c.bits;
        EXPECT_EQ(Count(308), c.chains) << c.bits;
        EXPECT_EQ(Count(309), c.chains) << c.bits;
        for (const OBJECT& o : g_EffectPool)
            if (o.Live && o.Type >= 305 && o.Type <= 309) {
                EXPECT_EQ(o.Owner, other);
                EXPECT_FLOAT_EQ(o.Position[2], 3.0f);
            }
    }
}

TEST_F(EarthquakeTest, CasterOfType705MakesNoImpactPiecesAndItsCracksGlowBlue) {
    struct Case {
        int casterType;
        int impactPieces;
        bool blue;
    } cases[] = {{705, 0, true}, {300, 3, false}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        // Set before the blow is made and kept until it has run out, as the type of the caster
        // decides both the impact pieces and the colour of the cracks.
        other->Type = c.casterType;
        OBJECT* blow = Blow(1);
        ASSERT_NE(blow, nullptr);
        RunOut(blow);
        EXPECT_EQ(Count(302) + Count(303) + Count(304), c.impactPieces) << c.casterType;
        OBJECT* crack = First(306);
        ASSERT_NE(crack, nullptr);
        const std::vector<float> saved(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
        // With the frame light zeroed first, what the sum finds is the crack's own light from one
        // tick. Adding up all cells spares the test from knowing which tiles it lights. The saved
        // grid goes back right after.
        std::fill(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3, 0.0f);
        Tick(crack);
        float sum[3] = {0.0f, 0.0f, 0.0f};
        for (int i = 0; i < TERRAIN_CELLS; ++i)
            for (int ch = 0; ch < 3; ++ch) sum[ch] += g_TerrainFrameLight[i][ch];
        std::copy(saved.begin(), saved.end(), &g_TerrainFrameLight[0][0]);
        const float red = sum[0], blue = sum[2];
        // The glow is pure: no green in either case, and only one of red and blue above zero.
        EXPECT_FLOAT_EQ(sum[1], 0.0f) << c.casterType;
        EXPECT_GT(c.blue ? blue : red, 0.0f) << c.casterType;
        EXPECT_FLOAT_EQ(c.blue ? red : blue, 0.0f) << c.casterType;
    }
}

TEST_F(EarthquakeTest, ImpactPieceShakesTheCameraEveryThirdTickFromThirtyThreeToEighteen) {
    OBJECT* piece = Make(302, 0, nullptr, 0.0f, 150);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(EffectLifeTime(piece), 35);
    std::vector<int> shakes;
    while (piece->Live) {
        const int life = EffectLifeTime(piece), before = fakes::Count("SetCameraShake");
        Tick(piece);
        if (fakes::Count("SetCameraShake") > before) shakes.push_back(life);
    }
    // These are the multiples of three from 33 to 18. The piece starts at 35, and lives 15 and
    // below shake nothing more.
    EXPECT_EQ(shakes, (std::vector<int>{33, 30, 27, 24, 21, 18}));
}

TEST_F(EarthquakeTest, DroppedItemsGroundPieceIsSmallAndSinksInItsLastTwelveTicks) {
    OBJECT* piece = Make(307, 0, nullptr, 0.0f, 55);
    ASSERT_NE(piece, nullptr);
    // The size is passed in hundredths: 55 becomes a scale of 0.55.
    EXPECT_FLOAT_EQ(piece->Scale, 0.55f);
    EXPECT_EQ(EffectLifeTime(piece), 35);
    int ticks = 0;
    while (piece->Live) {
        const int life = EffectLifeTime(piece);
        const float z = piece->Position[2];
        Tick(piece), ++ticks;
        // Lives 12 and below sink by 0.5 a tick. The check needs a live piece, so the tick at life
        // 1, which ends it, isn't judged.
        if (piece->Live) { EXPECT_FLOAT_EQ(piece->Position[2], life < 13 ? z - 0.5f : z) << life; }
    }
    EXPECT_EQ(ticks, 35);
}

TEST_F(EarthquakeTest, SwingHeightClimbsByEightThenTurnsAndSinks) {
    OBJECT* blow = Blow(1);
    ASSERT_NE(blow, nullptr);
    // The size grows by 8 on each tick. The sixth would reach 98 but comes out as -98, and from
    // there the height goes on down by 8 a tick.
    const float expected[] = {58, 66, 74, 82, 90, -98, -106, -114, -122};
    for (float offset : expected) {
        Tick(blow);
        EXPECT_FLOAT_EQ(EffectGravity(blow), offset);
    }
    EXPECT_EQ(EffectLifeTime(blow), 11);
}

}  // namespace
}  // namespace fx
