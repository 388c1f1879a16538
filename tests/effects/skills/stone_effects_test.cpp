// Tests of the stones, shards, bones and falling rocks: how they fly, bounce, shatter and end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "fakes/fake_calls.h"
#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using StoneTest = EffectFamilyTest;

TEST_F(StoneTest, FragmentMadeWithScaleArgumentZeroHasScaleZero) {
    OBJECT* fragment = Make(235, 13, nullptr, 0.0f);
    ASSERT_NE(fragment, nullptr);
    EXPECT_FLOAT_EQ(fragment->Scale, 0.0f);
    OBJECT* sized = Make(236, 14, nullptr, 2.0f);
    ASSERT_NE(sized, nullptr);
    EXPECT_GE(sized->Scale, 3 * 0.08f * 2.0f - 1e-5f);
    EXPECT_LE(sized->Scale, 15 * 0.08f * 2.0f + 1e-5f);
}

TEST_F(StoneTest, BouncingPieceLosesHalfItsSpeedAndTiltsFourTimesAsMuchOnTheBounce) {
    OBJECT* o = Make(237, 0);
    ASSERT_NE(o, nullptr);
    o->Position[2] = 20.0f;  // above the flat ground at 0
    EffectGravity(o) = 0.0f;
    float tilt = o->Angle[0];
    Tick(o);  // falls by 0 then speed -3: still above
    const float inAir = tilt - o->Angle[0];
    EXPECT_NEAR(inAir, o->Scale * 32.0f, 1e-3f);
    o->Position[2] = 1.0f;
    EffectGravity(o) = -10.0f;
    const int life = EffectLifeTime(o);
    tilt = o->Angle[0];
    Tick(o);
    EXPECT_NEAR(EffectGravity(o), 6.5f, 1e-4f);  // -10, then -3 more in the fall: -13 reversed and halved
    EXPECT_NEAR(tilt - o->Angle[0], o->Scale * 128.0f, 1e-3f);
    EXPECT_EQ(EffectLifeTime(o), life - 5);  // 4 for the bounce, 1 by the frame
}

// Only the falling rocks look for a void: every other piece bounces on the ground wherever it is.
TEST_F(StoneTest, FallingPiecesBounceOverAVoidTileToo) {
    MakeVoid(origin);
    const struct {
        int type, subType;
    } cases[] = {{237, 0}, {237, 13}, {235, 0}, {235, 10}, {236, 12}, {281, 0}, {282, 13}};
    for (const auto& c : cases) {
        for (OBJECT& e : g_EffectPool) e.Reset();
        OBJECT* o = Make(c.type, c.subType);
        ASSERT_NE(o, nullptr) << c.type << "/" << c.subType;
        o->Position[2] = 1.0f;
        EffectGravity(o) = -10.0f;
        const int life = EffectLifeTime(o);
        Tick(o);
        EXPECT_NEAR(EffectGravity(o), 6.5f, 1e-4f) << c.type << "/" << c.subType;
        EXPECT_EQ(EffectLifeTime(o), life - 5) << c.type << "/" << c.subType;
    }
}

// A fragment draws its life, scale, vertical speed, heading and drift in that order.
TEST_F(StoneTest, FragmentsDrawLifeScaleVerticalSpeedHeadingAndDriftInThatOrder) {
    struct Case {
        int type, subType;
        float scaleArgument, scale;
    };
    const Case cases[] = {{235, 13, 2.0f, 10 * 0.08f * 2.0f}, {236, 14, 1.0f, 10 * 0.08f}, {258, 1, 0.0f, 10 * 0.04f}};
    for (const Case& c : cases) {
        for (OBJECT& e : g_EffectPool) e.Reset();
        SetRandomScript({5, 7, 1, 90, 36});
        OBJECT* o = Make(c.type, c.subType, nullptr, c.scaleArgument);
        ASSERT_NE(o, nullptr) << c.type << "/" << c.subType;
        EXPECT_EQ(EffectLifeTime(o), 25) << c.type << "/" << c.subType;
        EXPECT_NEAR(o->Scale, c.scale, 1e-5f) << c.type << "/" << c.subType;
        EXPECT_FLOAT_EQ(EffectGravity(o), 4.0f) << c.type << "/" << c.subType;
        EXPECT_FLOAT_EQ(o->Angle[2], 90.0f) << c.type << "/" << c.subType;
        // A drift of 10 turned by a heading of 90, then raised by 15.
        const float* drift = EffectSecondAngle(o);
        EXPECT_NEAR(std::hypot(drift[0], drift[1]), 10.0f, 1e-3f) << c.type << "/" << c.subType;
        EXPECT_NEAR(drift[2], 15.0f, 1e-3f) << c.type << "/" << c.subType;
    }
}

TEST_F(StoneTest, CrashingRockMakesFivePiecesAndShakesTheCamera) {
    OBJECT* rock = Make(278, 0);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->Skin, 1);
    EXPECT_EQ(EffectLifeTime(rock), 100);
    int ticks = 0;
    while (rock->Live && rock->Type == 278 && ticks < 100) Tick(rock), ++ticks;
    EXPECT_LT(ticks, 100);
    EXPECT_EQ(Count(281) + Count(282), 5);
    // All five start where the rock struck, the one in the rock's own slot too.
    const OBJECT* first = First(281) ? First(281) : First(282);
    for (const OBJECT& piece : g_EffectPool) {
        if (!piece.Live || (piece.Type != 281 && piece.Type != 282)) continue;
        EXPECT_FLOAT_EQ(piece.Position[0], first->Position[0]);
        EXPECT_FLOAT_EQ(piece.Position[1], first->Position[1]);
        EXPECT_FLOAT_EQ(piece.Position[2], 0.0f);
    }
    ASSERT_EQ(fakes::Count("SetCameraShake"), 1);
    float shake = 0.0f;
    for (const std::string& call : fakes::Calls())
        if (call.rfind("SetCameraShake ", 0) == 0) shake = std::strtof(call.c_str() + 15, nullptr);
    EXPECT_GE(shake, -0.8f - 1e-5f);
    EXPECT_LE(shake, -0.1f + 1e-5f);
}

TEST_F(StoneTest, RockOverAVoidEndsAfterItsHundredTicks) {
    OBJECT* rock = Make(279, 0);
    ASSERT_NE(rock, nullptr);
    for (int i = 0; i < TERRAIN_CELLS; ++i) g_TerrainAttribute[i] |= 0x08;
    Tick(rock, 99);
    EXPECT_TRUE(rock->Live);
    EXPECT_LT(rock->Position[2], 0.0f);  // never landed
    Tick(rock);
    EXPECT_FALSE(rock->Live);
    EXPECT_EQ(Count(281) + Count(282), 0);
}

TEST_F(StoneTest, BackwardShardNeverSpinsOrFalls) {
    OBJECT* shard = Make(487, 14);
    ASSERT_NE(shard, nullptr);
    const float spin = shard->Angle[2];
    const float tilt = shard->Angle[0];
    Tick(shard, 3);
    EXPECT_FLOAT_EQ(shard->Angle[2], spin);
    EXPECT_FLOAT_EQ(shard->Angle[0], tilt);
    EXPECT_FLOAT_EQ(EffectGravity(shard), 0.0f);
}

TEST_F(StoneTest, HeldPiecesFollowTheirOwnerAndHandleAMissingOne) {
    OBJECT* owner = &g_Characters[9].Object;
    owner->Live = 1;
    owner->Position[0] = 500.0f, owner->Position[1] = 600.0f, owner->Position[2] = 0.0f;
    const float offset[3] = {10.0f, 20.0f, 30.0f};
    OBJECT* bone = Make(260, 5, owner, 0.0f, -1, offset);
    ASSERT_NE(bone, nullptr);
    owner->Position[0] += 100.0f;
    Tick(bone);
    EXPECT_FLOAT_EQ(bone->Position[0], 610.0f);
    EXPECT_FLOAT_EQ(bone->Position[1], 620.0f);
    owner->Live = 0;
    Tick(bone);
    EXPECT_FALSE(bone->Live);

    // A stone held without an owner stays where it was made.
    OBJECT* loose = Make(235, 5);
    ASSERT_NE(loose, nullptr);
    Tick(loose, 3);
    EXPECT_TRUE(loose->Live);
    EXPECT_FLOAT_EQ(loose->Position[0], origin[0]);
    EXPECT_FLOAT_EQ(loose->Position[2], origin[2]);

    owner->Live = 1;
    OBJECT* stone = Make(236, 5, owner, 0.0f, -1, origin);
    ASSERT_NE(stone, nullptr);
    owner->Position[1] += 50.0f;
    Tick(stone);
    EXPECT_FLOAT_EQ(stone->Position[1], origin[1] + 50.0f);
    owner->Live = 0;
}

TEST_F(StoneTest, ThrownSnowballBurstsIntoTwoLumpsNearItsOwner) {
    OBJECT* target = &g_Characters[11].Object;
    target->Live = target->Visible = 1;
    target->Position[0] = origin[0], target->Position[1] = origin[1];
    OBJECT* ball = Make(262, 0, target);
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->Scale, 1.2f);
    Tick(ball);
    EXPECT_EQ(Count(263) + Count(264), 2);
    target->Live = 0;
}

}  // namespace
}  // namespace fx
