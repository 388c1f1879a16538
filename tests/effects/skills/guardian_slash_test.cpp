// Tests of the guardian worlds' ground slash and shock ring: the crack line by the target's distance,
// the camera shake's window, and the ring that keeps its start for two ticks.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effect_family_fixture.h"
#include "fakes/fake_calls.h"

namespace fx {
namespace {

// Spawns the slash, type 547, at a monster standing on the fixture's origin and steps its two
// halves by life time: sub type 0 lays the crack line and sub type 1, which appears with it,
// throws stones at the target. A single spawn call makes both, and the tests fetch them from the
// pool by sub type. The shock ring, type 553, is spawned and ticked on its own. The monster's
// whole record is copied before it is changed and put back before the base teardown.
class GuardianSlashTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, as the copy below must hold the record in the state
        // it leaves.
        EffectFamilyTest::SetUp();
        savedOther = *other;
        other->Live = 1;
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k], other->Angle[k] = 0.0f;
    }
    void TearDown() override {
        *other = savedOther;
        EffectFamilyTest::TearDown();
    }
    // The slash at the monster, its target in the light argument.
    OBJECT* Slash(float distance) {
        // The distance counts from a point 100 along -y from the monster. Counted from the monster
        // itself, the case of 50 would be 150 and call for two cracks instead of one.
        const float target[3] = {origin[0], origin[1] - 100.0f - distance, origin[2]};
        SpawnEffect(547, origin, zero, target, 0, other, -1, 0, 0, 0, 1.0f, -1);
        return First(547, 0);
    }
    OBJECT savedOther;
};

TEST_F(GuardianSlashTest, CrackLineRunsTowardTheTargetByItsDistance) {
    struct Case {
        float distance;
        int cracks;
    };
    // One crack per whole hundred and one more: 50 gives 0 + 1, 399 gives 3 + 1 and 1000 gives 10
    // + 1.
    for (const Case& c : {Case{1000.0f, 11}, Case{50.0f, 1}, Case{399.0f, 4}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* slash = Slash(c.distance);
        ASSERT_NE(slash, nullptr);
        ASSERT_NE(First(547, 1), nullptr);
        EXPECT_EQ(EffectLifeTime(slash), 40);
        EXPECT_FLOAT_EQ(First(547, 1)->Position[2], 150.0f);
        EXPECT_FLOAT_EQ(First(547, 1)->Scale, 2.0f);
        while (EffectLifeTime(slash) > 23) Tick(slash);
        EXPECT_EQ(Count(501), 0);
        // The whole line is laid by this one tick, which finds the life at 23.
        Tick(slash);
        EXPECT_EQ(Count(501), c.cracks) << c.distance;
        EXPECT_EQ(Count(499), 2);
        EXPECT_EQ(Count(500), 1);
        float far = 0.0f;
        for (const OBJECT& o : g_EffectPool)
            if (o.Live && o.Type == 501) far = std::max(far, std::hypot(o.Position[0] - slash->Position[0],
                                                                        o.Position[1] - slash->Position[1]));
        // The spacing stays 55 however far the target is, so eleven cracks end at 550, well short
        // of a target 1000 away.
        EXPECT_NEAR(far, 55.0f * (c.cracks - 1), 1e-2f);
    }
}

// Each crack turns away from the monster's heading by 10 to 29 degrees, to the left at the even places
// of the line (0, 110, 220 ...) and to the right at the odd ones.
TEST_F(GuardianSlashTest, CracksTurnLeftAndRightInTurnAlongTheLine) {
    // A heading other than 0, set before the spawn, proves that the cracks turn from the monster's
    // heading and not from a fixed axis.
    other->Angle[2] = 30.0f;
    OBJECT* slash = Slash(1000.0f);
    ASSERT_NE(slash, nullptr);
    while (EffectLifeTime(slash) > 22) Tick(slash);
    bool seen[11] = {};
    for (const OBJECT& o : g_EffectPool) {
        if (!o.Live || o.Type != 501) continue;
        const float along = std::hypot(o.Position[0] - slash->Position[0], o.Position[1] - slash->Position[1]);
        // The place comes from the distance along the line, 165 giving 3, so the check doesn't
        // depend on the order of the pool's slots.
        const int place = static_cast<int>(std::lround(along / 55.0f));
        // Must stop the test on failure, because the place indexes the eleven entries of seen
        // below.
        ASSERT_LT(place, 11);
        EXPECT_NEAR(along, 55.0f * place, 1e-2f);
        seen[place] = true;
        const float turn = o.Angle[2] - 90.0f - 30.0f;  // a crack's own set-up lays it across (+90)
        if (place % 2 == 0) {
            EXPECT_GE(turn, 10.0f) << place;
            EXPECT_LE(turn, 29.0f) << place;
        } else {
            EXPECT_LE(turn, -10.0f) << place;
            EXPECT_GE(turn, -29.0f) << place;
        }
    }
    for (int place = 0; place < 11; ++place) EXPECT_TRUE(seen[place]) << place;
}

TEST_F(GuardianSlashTest, CameraShakesOnlyFromLifeTime24To15) {
    OBJECT* slash = Slash(500.0f);
    ASSERT_NE(slash, nullptr);
    int shakes = 0;
    while (slash->Live) {
        const int life = EffectLifeTime(slash);
        // The fake's count runs on from tick to tick, so the calls of one tick are a difference.
        const int before = fakes::Count("SetCameraShake");
        Tick(slash);
        const int written = fakes::Count("SetCameraShake") - before;
        // Ticks that find the life from 40 to 25 make no call, and those from 24 down to 1 make
        // one each, which gives the total of 24 below.
        EXPECT_EQ(written, life < 25 ? 1 : 0) << life;
        shakes += written;
    }
    EXPECT_EQ(shakes, 24);
}

TEST_F(GuardianSlashTest, TargetHalfThrowsFiveToSevenStones) {
    for (int run = 0; run < 10; ++run) {
        ClearEffectState();
        RegisterEffectFamilies();
        Slash(300.0f);
        OBJECT* target = First(547, 1);
        ASSERT_NE(target, nullptr);
        while (EffectLifeTime(target) > 22) Tick(target);
        // The stones are split between two types, so just their sum has to lie within 5 to 7.
        const int stones = Count(235, 13) + Count(236, 13);
        EXPECT_GE(stones, 5);
        EXPECT_LE(stones, 7);
        EXPECT_EQ(Count(221, 0), 1);
    }
}

TEST_F(GuardianSlashTest, ShockRingKeepsItsStartForTwoTicksThenGrowsAndDims) {
    // For this effect the light argument is a real colour, not a target position as it is for the
    // slash.
    const float light[3] = {0.8f, 0.8f, 1.0f};
    SpawnEffect(553, origin, zero, light, 0, other, -1, 0, 0, 0, 0.0f, -1);
    OBJECT* ring = First(553);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(EffectLifeTime(ring), 20);
    Tick(ring, 2);
    EXPECT_FLOAT_EQ(ring->Scale, 0.9f);
    EXPECT_FLOAT_EQ(ring->Light[0], 0.8f);
    Tick(ring);
    // The third tick is the first to change anything: the scale goes from 0.9 to 0.99, and blue
    // from 1.0 to about 0.714.
    EXPECT_FLOAT_EQ(ring->Scale, 0.9f * 1.1f);
    EXPECT_FLOAT_EQ(ring->Light[2], 1.0f / 1.4f);
}

}  // namespace
}  // namespace fx
