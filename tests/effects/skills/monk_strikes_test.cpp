// Tests of the monk class's strikes: the punches' single hit and hand-over and their flare, the shockwave
// ring's switch and its need of an owner, the dash's rings, the combo flash's ring, the impact rains
// without a target and the giant swing.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/effect_textures.h"
#include "characters/character_passes.h"
#include "characters/dualweapon/multi_target_dash.h"
#include "core/math_3d.h"
#include "data/world_number.h"
#include "effects/effect_family_helpers.h"
#include "effects/monk_fixture.h"
#include "effects/sprite_pool.h"

namespace fx {
namespace {

using MonkStrikeTest = MonkTest;

TEST_F(MonkStrikeTest, PunchHitsItsTargetOnceAndTheLeftHandsOverToTheRight) {
    struct Case {
        int type;
        float frame;
        bool hits, handsOver;
    };
    // Ending at frame 6 frees the left punch's slot, and the right punch that takes it starts at frame 0.
    for (const Case& c : {Case{589, 3.0f, true, false}, Case{589, 6.0f, false, true}, Case{589, 2.0f, false, false},
                          Case{588, 5.0f, true, false}, Case{588, 4.0f, false, false}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        GiveTarget();
        OBJECT* punch = Make(c.type, 0, other);
        ASSERT_NE(punch, nullptr);
        EXPECT_EQ(EffectLifeTime(punch), 100);
        punch->AnimationFrame = c.frame;
        Tick(punch);
        // A hit leaves 40, below the gate of 51, and the frame took one off it.
        EXPECT_EQ(EffectLifeTime(punch), c.hits ? 39 : 99) << c.type << " " << c.frame;
        EXPECT_EQ(Count(588) - (c.type == 588 && punch->Live ? 1 : 0), c.handsOver ? 1 : 0) << c.type << " " << c.frame;
        if (!punch->Live) continue;
        Tick(punch);
        EXPECT_EQ(EffectLifeTime(punch), c.hits ? 38 : 98);
    }
}

TEST_F(MonkStrikeTest, PunchOfAGoneOwnerEndsWithoutAHitOrAHandOver) {
    GiveTarget();
    OBJECT* punch = Make(589, 0, other);
    ASSERT_NE(punch, nullptr);
    punch->AnimationFrame = 6.0f;
    other->Live = 0;
    Tick(punch);
    EXPECT_FALSE(punch->Live);
    EXPECT_EQ(Count(588), 0);
}

TEST_F(MonkStrikeTest, PunchFlareShinesAtTheFistAfterTheFistFollowedTheWalkingCaster) {
    CHARACTER& caster = g_Characters[7];
    const uint16_t savedSpeed = caster.MoveSpeed;
    caster.MoveSpeed = 12;
    for (OBJECT& s : g_SpritePool) s.Live = 0;
    OBJECT* punch = Make(588, 0, other);
    ASSERT_NE(punch, nullptr);
    // The caster's own step between two ticks; the punch is at frame 0, short of its hit.
    MoveCharacterForward(&caster);
    const float* now = other->Position;
    ASSERT_GT(std::fabs(now[0] - origin[0]) + std::fabs(now[1] - origin[1]), 10.0f);
    Tick(punch);
    EXPECT_FLOAT_EQ(punch->Position[1], now[1]);
    float fist[3];
    BoneOrPosition(punch, 0, fist);
    int flares = 0;
    for (const OBJECT& s : g_SpritePool) {
        if (!s.Live || s.Type != TEXTURE_FLARE || s.Owner != punch) continue;
        ++flares;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(s.Position[k], fist[k], 1e-3f) << k;
    }
    EXPECT_EQ(flares, 1);
    for (OBJECT& s : g_SpritePool) s.Live = 0;
    caster.MoveSpeed = savedSpeed;
}

TEST_F(MonkStrikeTest, ShockRingNeedsAnOwnerAndABrightDashRingTurnsIntoTheFadingKind) {
    EXPECT_EQ(Make(590, 0), nullptr);
    // The dash keeps the start of its flight in the body's action start.
    float* start = other->UserVector3;
    start[0] = origin[0], start[1] = origin[1] - 100.0f, start[2] = origin[2];
    OBJECT* ring = Make(590, 3, other, 0.8f);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->Scale, 0.8f);
    // Pushed 150 on along the line from the owner's start point, stepping 30 back each tick.
    EXPECT_NEAR(ring->Position[1], origin[1] + 150.0f, 1e-3f);
    Tick(ring);
    EXPECT_EQ(ring->Skin, 5);  // 1 x 0.7 is above 0.6
    EXPECT_NEAR(ring->Position[2], 0.8f * 1.15f * 80.0f + 180.0f, 1e-3f);
    EXPECT_NEAR(ring->Position[1], origin[1] + 150.0f - 30.0f * 0.99f, 1e-3f);
    Tick(ring);
    EXPECT_NEAR(ring->Position[2], 0.8f * 1.15f * 1.15f * 10.0f + 160.0f, 1e-3f);
    EXPECT_NEAR(ring->Light[0], 0.7f * 0.5f, 1e-5f);
}

// The caster in the multi-target dash at the one target 500 ahead of it, drawn with one part.
class MonkDashRingTest : public MonkTest {
protected:
    void SetUp() override {
        MonkTest::SetUp();
        savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        savedKey = g_Characters[kTarget].Key;
        GiveTarget();
        g_Characters[kTarget].Key = kTargetKey;
        // Neither field holds this dash's start: the body never flew off dead, and its last action
        // started elsewhere.
        SetVector(other->FlightStart, 0.0f, 0.0f, 0.0f);
        SetVector(other->UserVector3, 5000.0f, 300.0f, 0.0f);
        part.Type = -1;
        const uint16_t keys[5] = {kTargetKey, DASH_NO_TARGET_KEY, DASH_NO_TARGET_KEY, DASH_NO_TARGET_KEY,
                                  DASH_NO_TARGET_KEY};
        dash.SetSkillTargets(keys);
    }
    void TearDown() override {
        g_Characters[kTarget].Key = savedKey;
        g_MapManager.WorldActive = savedWorld;
        MonkTest::TearDown();
    }
    // Draws the dash until a ring of the sub-type appears (at most `limit` draws); the draws it took.
    int DrawUntilRing(int subType, int limit) {
        int draws = 0;
        while (!First(590, subType) && draws < limit) dash.RenderDashBody(&g_Characters[7], &part, 1, 0), ++draws;
        return draws;
    }
    static constexpr uint16_t kTargetKey = 4321;
    CMonkMultiTargetDash dash;
    CharacterPart part{};
    int savedWorld = 0;
    int16_t savedKey = 0;
};

TEST_F(MonkDashRingTest, TheFlightsRingRunsOnFromItsStartAndSlidesBack) {
    // 25² × 0.05 = 31.25 is the first step more than 30 from the body.
    EXPECT_EQ(DrawUntilRing(3, 100), 25);
    OBJECT* ring = First(590, 3);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Owner, other);
    // Made at the flying copy, 31.25 along the line to the target, and pushed 150 further on it.
    EXPECT_NEAR(ring->Position[0], origin[0], 1e-3f);
    EXPECT_NEAR(ring->Position[1], origin[1] + 31.25f + 150.0f, 1e-2f);
    EXPECT_NEAR(EffectStartPosition(ring)[0], 0.0f, 1e-4f);
    EXPECT_NEAR(EffectStartPosition(ring)[1], 30.0f, 1e-4f);
    // The body stands where it stood.
    EXPECT_FLOAT_EQ(other->Position[1], origin[1]);
    Tick(ring);
    EXPECT_NEAR(ring->Position[0], origin[0], 1e-3f);
    EXPECT_NEAR(ring->Position[1], origin[1] + 181.25f - 30.0f * 0.99f, 1e-2f);
    EXPECT_NEAR(ring->Position[2], 0.8f * 1.15f * 80.0f + 180.0f, 1e-3f);
}

TEST_F(MonkDashRingTest, AGhostsRingRunsOnAlongTheGhostsDash) {
    other->AnimationFrame = 0.5f;  // one ghost
    DrawUntilRing(3, 100);
    ASSERT_TRUE(dash.RequestNextTarget(other));
    // The ghost appears 150, 150 beside the target and dashes at it, 0.49 × k further at its k-th step;
    // its ring comes at frame 1.5, the 30th or 31st step.
    const int steps = DrawUntilRing(4, 60);
    OBJECT* ring = First(590, 4);
    ASSERT_NE(ring, nullptr);
    ASSERT_GE(steps, 30);
    ASSERT_LE(steps, 31);
    const float* t = g_Characters[kTarget].Object.Position;
    const float start[2] = {t[0] + 150.0f, t[1] + 150.0f};
    const float inward = -1.0f / std::sqrt(2.0f);
    const float along = 0.49f * static_cast<float>(steps * (steps + 1) / 2) + 150.0f;
    EXPECT_NEAR(ring->Position[0], start[0] + inward * along, 0.05f);
    EXPECT_NEAR(ring->Position[1], start[1] + inward * along, 0.05f);
    EXPECT_NEAR(EffectStartPosition(ring)[0], inward * 30.0f, 1e-3f);
    EXPECT_NEAR(EffectStartPosition(ring)[1], inward * 30.0f, 1e-3f);
    Tick(ring);
    EXPECT_EQ(ring->Skin, 4);  // 0.2 x 1.5 is not above 0.6
    EXPECT_NEAR(ring->Position[0], start[0] + inward * (along - 30.0f * 1.04f), 0.05f);
    EXPECT_NEAR(ring->Position[1], start[1] + inward * (along - 30.0f * 1.04f), 0.05f);
    EXPECT_NEAR(ring->Position[2], 0.8f * 1.15f * 10.0f + 160.0f, 1e-3f);
}

TEST_F(MonkStrikeTest, ComboFlashDropsItsRingOnceInTheColourOfItsKind) {
    struct Case {
        int subType;
        float red, green;
    };
    for (const Case& c : {Case{0, 0.4f, 0.4f}, Case{1, 0.7f, 0.5f}, Case{2, 1.0f, 0.12f}, Case{7, 0.4f, 0.4f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* flash = Make(32280, c.subType, other, 1.0f);
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(EffectLifeTime(flash), 15);
        std::vector<int> rings;
        while (flash->Live) {
            Tick(flash);
            rings.push_back(Count(590, 2));
        }
        ASSERT_EQ(rings.size(), 15u);
        EXPECT_EQ(rings[0], 0);
        EXPECT_EQ(rings[1], 1) << c.subType;  // at life time 14
        OBJECT* ring = First(590, 2);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->Owner, other);
        EXPECT_EQ(EffectLifeTime(ring), 16);  // int(5 / 0.3)
    }
}

TEST_F(MonkStrikeTest, ImpactRainsSpawnOnlyWhileTheCasterHasATarget) {
    struct Case {
        int type;
        bool target;
        int particles;
    };
    // 32466: every tick below life 17 (16..1); 32469: only at 16, 12, 8 and 4.
    for (const Case& c : {Case{32466, true, 16}, Case{32466, false, 0}, Case{32469, true, 4}, Case{32469, false, 0}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        other->SkillTarget = -1;
        if (c.target) GiveTarget();
        OBJECT* rain = Make(c.type, 0, other, 1.0f);
        ASSERT_NE(rain, nullptr);
        const int before = CountParticles(c.type);
        Tick(rain, 25);
        EXPECT_FALSE(rain->Live);
        EXPECT_EQ(CountParticles(c.type) - before, c.particles) << c.type << " " << c.target;
    }
}

TEST_F(MonkStrikeTest, GiantSwingPastFrameElevenStrikesTwiceInOneTick) {
    GiveTarget();
    other->AnimationFrame = 12.0f;
    OBJECT* swing = Make(32468, 0, other);
    ASSERT_NE(swing, nullptr);
    EXPECT_EQ(EffectLifeTime(swing), 200);
    Tick(swing);
    EXPECT_EQ(Count(590, 0), 1);
    EXPECT_EQ(Count(595, 3), 1);
    EXPECT_EQ(Count(32469), 1);
    EXPECT_EQ(Count(591), 1);
    EXPECT_EQ(Count(595, 5), 1);
    EXPECT_EQ(Count(592, 0), 1);
    EXPECT_EQ(Count(592, 1), 1);
    EXPECT_EQ(Count(32117), 1);
}

TEST_F(MonkStrikeTest, GiantSwingWithoutTargetStopsAtTheTargetStep) {
    other->AnimationFrame = 12.0f;
    OBJECT* swing = Make(32468, 0, other);
    ASSERT_NE(swing, nullptr);
    Tick(swing);
    EXPECT_EQ(Count(590, 0), 1);
    EXPECT_EQ(Count(595, 3), 1);
    // The first strike ended the tick before the second.
    EXPECT_EQ(Count(591), 0);
    EXPECT_EQ(EffectLifeTime(swing), 199);
}

}  // namespace
}  // namespace fx
