// Tests of the effects on characters: how the flashes rise and go, the glint's steps of the clock,
// the shield's peak, the quiver's glows and the arrow ring's children that follow their parent.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/bmd_model.h"
#include "core/random.h"
#include "effects/sprite_pool.h"
#include "effects/effect_family_fixture.h"
#include "platform/clock.h"

namespace fx {
namespace {

using CharacterFlashTest = EffectFamilyTest;

// Runs on a manual clock starting at 10000 ms that moves only when a test advances it; the hooks
// are reset afterwards so that later tests do not inherit it.
class GlintClockTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        platform::UseManualClock(10000);
    }
    void TearDown() override {
        platform::ResetClockHooks();
        EffectFamilyTest::TearDown();
    }
};

// An owner whose own bone matrices hold as many bones as its model has (as the dark spirit's do), each
// bone b lifted by 10 b.
class OwnerBoneTest : public EffectFamilyTest {
protected:
    static constexpr int kModel = 703;
    void SetUp() override {
        EffectFamilyTest::SetUp();
        // The model table is global, so the count that GiveBones overwrites is kept for TearDown.
        m_SavedBones = g_ModelTable[kModel].BoneCount;
        owner.Live = 1;
        owner.Type = kModel;
        owner.Scale = 1.0f;
        owner.Position[0] = 500.0f, owner.Position[1] = 600.0f, owner.Position[2] = 0.0f;
    }
    void TearDown() override {
        // The owner only borrows the matrices; the pointer is dropped before m_Bones frees them
        // with the fixture.
        owner.BoneTransform = nullptr;
        g_ModelTable[kModel].BoneCount = m_SavedBones;
        EffectFamilyTest::TearDown();
    }
    // Allocates exactly count matrices and sets the model's bone count to match, so a bone index
    // equal to count has no matrix behind it. Each is an identity rotation with a height: bone 47
    // is lifted by 470.
    void GiveBones(int count) {
        // The trailing parentheses zero the matrices, so only the diagonal and the height need
        // filling in. Resetting also frees the previous set, so owner.BoneTransform must be
        // pointed at the new one below.
        m_Bones.reset(new float[count][3][4]());
        for (int b = 0; b < count; ++b) {
            m_Bones[b][0][0] = m_Bones[b][1][1] = m_Bones[b][2][2] = 1.0f;
            m_Bones[b][2][3] = 10.0f * b;
        }
        owner.BoneTransform = m_Bones.get();
        g_ModelTable[kModel].BoneCount = static_cast<int16_t>(count);
    }
    OBJECT owner;

private:
    std::unique_ptr<float[][3][4]> m_Bones;
    int16_t m_SavedBones = 0;
};

TEST_F(CharacterFlashTest, FlashesReachFullAlphaOnTheirFirstTickAndAreGoneFourTicksLater) {
    for (int sub : {0, 1}) {
        // Sub-type 0 draws its grain and then its place: 12 puts it beside the owner.
        if (sub == 0) SetRandomScript({50, 12});
        OBJECT* flash = Make(388, sub, other);
        ASSERT_NE(flash, nullptr) << sub;
        Tick(flash);
        EXPECT_FLOAT_EQ(flash->Alpha, 1.0f) << sub;
        // The first tick is already counted, so five in all means four after full alpha. The bound
        // of 10 keeps a flash that does not end from hanging the test.
        int ticks = 1;
        while (flash->Live && ticks < 10) Tick(flash), ++ticks;
        EXPECT_EQ(ticks, 5) << sub;
    }
}

TEST_F(CharacterFlashTest, FlashDrawingNineOrTenNeverShowsButQueuesItsSprite) {
    for (int k : {9, 10}) {
        // Without this the second pass would also count the sprite queued by the first.
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        SetRandomScript({50, k});
        // Spawned directly because no effect is left to get a pointer to.
        SpawnEffect(388, origin, zero, white, 0, other, -1, 0, 0, 0, 0.0f, -1);
        EXPECT_EQ(Count(388), 0) << k;
        int sprites = 0;
        for (const OBJECT& s : g_SpritePool) sprites += s.Live && s.Type == 32002;
        EXPECT_EQ(sprites, 1) << k;
    }
}

// Three different values are used so that swapped axes show. C++ does not fix the order in which
// the arguments of one call are evaluated, so draws made there could change places between
// compilers.
TEST_F(CharacterFlashTest, FlashTakesItsAngleDrawsInTheOrderOfItsAxes) {
    // Grain, three offsets of 0, then the angle's x, y and z.
    SetRandomScript({0, 20, 20, 20, 11, 22, 33});
    OBJECT* flash = Make(388, 1, other);
    // Drops what is left of the script, so later draws do not use it.
    SetRandomScript({});
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->Position[0], origin[0]);
    EXPECT_FLOAT_EQ(flash->Angle[0], 11.0f);
    EXPECT_FLOAT_EQ(flash->Angle[1], 22.0f);
    EXPECT_FLOAT_EQ(flash->Angle[2], 33.0f);
}

// The quiver's glow rides bone 47 and the arrow ring's arrow bone 29; an owner whose model has fewer
// bones leaves them where they are.
TEST_F(OwnerBoneTest, GlowAndArrowRideTheirBoneOnlyWhenTheOwnersModelHasIt) {
    struct Case {
        int type, bone;
        float local[3];
    } cases[] = {{392, 47, {-10.0f, 5.0f, 10.0f}}, {395, 29, {0.0f, 0.0f, 0.0f}}};
    for (const Case& c : cases) {
        // The two counts lie on either side of the limit: 48 bones are the fewest that include
        // bone 47, and 47 bones end at bone 46.
        for (int bones : {c.bone + 1, c.bone}) {
            GiveBones(bones);
            OBJECT* o = Make(c.type, 1, &owner);
            ASSERT_NE(o, nullptr) << c.type;
            for (int k = 0; k < 3; ++k) EffectVelocity(o)[k] = 0.0f;  // no drift by the base colour kept there
            Tick(o);
            const bool rides = bones > c.bone;
            // With 48 bones the quiver's glow lands at 500 - 10, 600 + 5 and 0 + 10 + 470, so at
            // 490, 605, 480; with 47 it stays at the origin.
            const float expected[3] = {rides ? owner.Position[0] + c.local[0] : origin[0],
                                       rides ? owner.Position[1] + c.local[1] : origin[1],
                                       rides ? owner.Position[2] + c.local[2] + 10.0f * c.bone : origin[2]};
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(o->Position[k], expected[k], 1e-3f) << c.type << " " << bones;
            // Removed before the next GiveBones frees the matrices this effect was riding on.
            RemoveEffect(o);
        }
    }
}

// With 250 ms before each tick the glint ends on the fifth, 1250 ms after it was made. With the
// clock standing still only its fading alpha can end it, which takes 20 ticks.
TEST_F(GlintClockTest, GlintLivesFiveStepsOfTheClockOrUntilItsAlphaRunsOut) {
    struct Case {
        uint32_t msPerTick;
        int ticks;
    } cases[] = {{250, 5}, {0, 20}};
    for (const Case& c : cases) {
        OBJECT* glint = Make(389, 1);
        ASSERT_NE(glint, nullptr);
        int ticks = 0;
        while (glint->Live && ticks < 50) {
            // The clock moves before the tick, so the first tick already sees time passed.
            platform::ManualClockAdvance(c.msPerTick);
            Tick(glint), ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.msPerTick;
    }
}

TEST_F(CharacterFlashTest, ShieldPeaksAtTwiceItsColourOnLifeEightAndDropsToSevenEighths) {
    // Marked live by hand and reset at the end, because this fixture is a plain alias with no
    // SetUp or TearDown of its own.
    other->Live = 1;
    OBJECT* shield = Make(394, 0, other);
    ASSERT_NE(shield, nullptr);
    while (EffectLifeTime(shield) > 8) Tick(shield);
    // The loop stops with life 8 still to be handled, so this tick is the peak and the next one
    // handles life 7.
    Tick(shield);
    EXPECT_FLOAT_EQ(shield->Light[2], 2.0f);
    Tick(shield);
    EXPECT_FLOAT_EQ(shield->Light[2], 7.0f / 8.0f);
    // Red has a base of 0.5 against 1.0 for blue, so after the peak it is 0.5 * 7 / 8 = 0.4375.
    EXPECT_FLOAT_EQ(shield->Light[0], 0.5f * 7.0f / 8.0f);
    other->Live = 0;
}

TEST_F(CharacterFlashTest, QuiverMakesFourGlowsOnItsOwner) {
    other->Live = 1;
    OBJECT* quiver = Make(392, 0, other);
    ASSERT_NE(quiver, nullptr);
    std::vector<int> lives;
    while (quiver->Live) {
        // The life is read before the tick, so the list holds the value the tick acted on and not
        // the one it left.
        const int life = EffectLifeTime(quiver), before = Count(392, 1);
        Tick(quiver);
        if (Count(392, 1) > before) lives.push_back(life);
    }
    EXPECT_EQ(lives, (std::vector<int>{40, 30, 20, 10}));
    EXPECT_EQ(First(392, 1)->Owner, other);
    other->Live = 0;
}

// The ring makes its five at creation: one 395 of sub-type 1 and one each of 396 to 399. The
// second arrow is then made separately with sub-type 1, so its children can be timed alone.
TEST_F(CharacterFlashTest, ArrowRingMakesItsFiveArrowsAndTheSecondMakesTwoChildrenThatFollowIt) {
    other->Live = 1;
    OBJECT* ring = Make(395, 0, other);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(Count(395, 1), 1);
    for (int type = 396; type <= 399; ++type) EXPECT_EQ(Count(type, 0), 1) << type;
    OBJECT* second = Make(396, 1, other);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(EffectLifeTime(second), 60);
    std::vector<int> ticks;
    for (int tick = 1; second->Live; ++tick) {
        const int before = Count(398, 2) + Count(398, 3);
        Tick(second);
        if (Count(398, 2) + Count(398, 3) > before) ticks.push_back(tick);
    }
    // Tick n finds life 61 - n, so the children come at life 40 and 20.
    EXPECT_EQ(ticks, (std::vector<int>{21, 41}));
    for (int sub : {2, 3}) {
        const OBJECT* child = First(398, sub);
        ASSERT_NE(child, nullptr) << sub;
        // The owner is the arrow and not the character, which is what lets the children follow
        // their parent.
        EXPECT_EQ(child->Owner, second) << sub;
        EXPECT_EQ(EffectLifeTime(const_cast<OBJECT*>(child)), 60);
    }
    other->Live = 0;
}

}  // namespace
}  // namespace fx
