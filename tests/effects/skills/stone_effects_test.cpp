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

// Set-ups 10, 11 and 12 with their draws scripted (launch speed, life, scale, heading, vertical speed),
// then two ticks in the air: the falling pieces lose 3 of vertical speed and a tenth of velocity a tick
// and tilt by scale x 32; the big stone only ages.
TEST_F(StoneTest, SetUpsTenElevenAndTwelveAndTheirFirstTwoTicks) {
    struct Case {
        int type, subType;
        float speed;
        int life;
        float scale, heading, vertical, raised;
    };
    const Case cases[] = {
        {235, 10, 14.8f, 37, 0.85f, 90.0f, 31.0f, 0.0f}, {236, 12, 7.4f, 37, 1.7f, 90.0f, 11.0f, 0.0f},
        {263, 10, 14.8f, 37, 0.85f, 90.0f, 31.0f, 0.0f}, {276, 10, 14.8f, 37, 0.85f, 90.0f, 31.0f, 0.0f},
        {260, 12, 7.4f, 37, 1.7f, 90.0f, 11.0f, 150.0f}, {264, 11, 0.0f, 40, 8.0f, 5.0f, 0.0f, 0.0f},
        {236, 11, 0.0f, 40, 8.0f, 5.0f, 0.0f, 0.0f},
    };
    const float high[3] = {origin[0], origin[1], 1000.0f};
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.type) + "/" + std::to_string(c.subType);
        for (OBJECT& e : g_EffectPool) e.Reset();
        SetRandomScript({10, 5, 2, 90, 3});
        OBJECT* o = Make(c.type, c.subType, nullptr, 0.0f, -1, high);
        ASSERT_NE(o, nullptr) << label;
        const float* v = EffectVelocity(o);
        const auto speed = [v] { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); };
        EXPECT_NEAR(speed(), c.speed, 1e-4f) << label;
        EXPECT_EQ(EffectLifeTime(o), c.life) << label;
        EXPECT_NEAR(o->Scale, c.scale, 1e-5f) << label;
        EXPECT_FLOAT_EQ(o->Angle[2], c.heading) << label;
        EXPECT_FLOAT_EQ(EffectGravity(o), c.vertical) << label;
        EXPECT_FLOAT_EQ(o->Position[2], 1000.0f + c.raised) << label;
        for (int tick = 1; tick <= 2; ++tick) {
            SetRandomScript({1});  // no smoke or fire this tick
            const float tilt = o->Angle[0], vertical = EffectGravity(o), was = speed(), alpha = o->Alpha;
            const float z = o->Position[2];
            Tick(o);
            EXPECT_EQ(EffectLifeTime(o), c.life - tick) << label << " tick " << tick;
            if (c.subType == 11) {
                EXPECT_FLOAT_EQ(o->Alpha, alpha) << label;  // it fades only below a life of 10
                EXPECT_FLOAT_EQ(o->Position[2], z) << label;
                continue;
            }
            EXPECT_FLOAT_EQ(EffectGravity(o), vertical - 3.0f) << label << " tick " << tick;
            EXPECT_NEAR(speed(), was * 0.9f, 1e-3f) << label << " tick " << tick;
            EXPECT_NEAR(tilt - o->Angle[0], o->Scale * 32.0f, 1e-3f) << label << " tick " << tick;
        }
    }
    // The big stone fades by a fifth a tick once its life is below 10.
    for (OBJECT& e : g_EffectPool) e.Reset();
    OBJECT* big = Make(235, 11);
    ASSERT_NE(big, nullptr);
    EffectLifeTime(big) = 9;
    big->Alpha = 1.0f;
    Tick(big);
    EXPECT_FLOAT_EQ(big->Alpha, 0.8f);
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
