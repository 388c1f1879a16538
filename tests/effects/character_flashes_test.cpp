// Tests of the effects on characters: how the flashes rise and go, the glint's steps of the clock,
// the shield's peak, the quiver's glows and the arrow ring's children that follow their parent.
#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"
#include "effects/sprite_pool.h"
#include "effect_family_fixture.h"
#include "platform/clock.h"

namespace fx {
namespace {

using CharacterFlashTest = EffectFamilyTest;

// Runs the glint on a clock that moves only when the test advances it, so a step of the clock and
// a tick can be varied separately.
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

TEST_F(CharacterFlashTest, FlashesReachFullAlphaOnTheirFirstTickAndAreGoneFourTicksLater) {
    for (int sub : {0, 1}) {
        // Sub-type 0 draws its grain and then its place: 12 puts it beside the owner.
        if (sub == 0) SetRandomScript({50, 12});
        OBJECT* flash = Make(388, sub, other);
        ASSERT_NE(flash, nullptr) << sub;
        Tick(flash);
        EXPECT_FLOAT_EQ(flash->Alpha, 1.0f) << sub;
        // The first tick was made above, so the count starts at 1 and ends at 5: one to reach full
        // alpha and four to go.
        int ticks = 1;
        while (flash->Live && ticks < 10) Tick(flash), ++ticks;
        EXPECT_EQ(ticks, 5) << sub;
    }
}

TEST_F(CharacterFlashTest, FlashDrawingNineOrTenNeverShowsButQueuesItsSprite) {
    for (int k : {9, 10}) {
        // Emptied for each draw, so the one sprite found must come from this round.
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        SetRandomScript({50, k});
        SpawnEffect(388, origin, zero, white, 0, other, -1, 0, 0, 0, 0.0f, -1);
        // The flash gives up its slot during creation, so the test counts live objects and looks
        // for the sprite instead.
        EXPECT_EQ(Count(388), 0) << k;
        int sprites = 0;
        for (const OBJECT& s : g_SpritePool) sprites += s.Live && s.Type == 32002;
        EXPECT_EQ(sprites, 1) << k;
    }
}

TEST_F(CharacterFlashTest, FlashTakesItsAngleDrawsInTheOrderOfItsAxes) {
    // Grain, three offsets of 0, then the angle's x, y and z.
    SetRandomScript({0, 20, 20, 20, 11, 22, 33});
    OBJECT* flash = Make(388, 1, other);
    // The script is emptied once the flash has its draws, so that later draws do not depend on it.
    SetRandomScript({});
    ASSERT_NE(flash, nullptr);
    // A draw of 20 stands for an offset of 0, so the flash sits exactly on the origin.
    EXPECT_FLOAT_EQ(flash->Position[0], origin[0]);
    EXPECT_FLOAT_EQ(flash->Angle[0], 11.0f);
    EXPECT_FLOAT_EQ(flash->Angle[1], 22.0f);
    EXPECT_FLOAT_EQ(flash->Angle[2], 33.0f);
}

TEST_F(GlintClockTest, GlintLivesFiveStepsOfTheClockOrUntilItsAlphaRunsOut) {
    struct Case {
        uint32_t msPerTick;
        int ticks;
    } cases[] = {{250, 5}, {0, 20}};
    // At 250 ms a tick the clock ends the glint after 5 ticks. With the clock standing still only
    // the alpha can end it, after 20.
    for (const Case& c : cases) {
        OBJECT* glint = Make(389, 1);
        ASSERT_NE(glint, nullptr);
        int ticks = 0;
        while (glint->Live && ticks < 50) {
            // The clock moves before the tick, so even the first tick sees a later time than the
            // creation did.
            platform::ManualClockAdvance(c.msPerTick);
            Tick(glint), ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.msPerTick;
    }
}

TEST_F(CharacterFlashTest, ShieldPeaksAtTwiceItsColourOnLifeEightAndDropsToSevenEighths) {
    other->Live = 1;
    OBJECT* shield = Make(394, 0, other);
    ASSERT_NE(shield, nullptr);
    while (EffectLifeTime(shield) > 8) Tick(shield);
    // The loop stops with life 8 still to be played, so this tick is the peak and the next one
    // works with life 7.
    Tick(shield);
    EXPECT_FLOAT_EQ(shield->Light[2], 2.0f);
    Tick(shield);
    EXPECT_FLOAT_EQ(shield->Light[2], 7.0f / 8.0f);
    // The first channel has half the strength of the third: 0.5 * 7 / 8 = 0.4375.
    EXPECT_FLOAT_EQ(shield->Light[0], 0.5f * 7.0f / 8.0f);
    other->Live = 0;
}

TEST_F(CharacterFlashTest, QuiverMakesFourGlowsOnItsOwner) {
    other->Live = 1;
    OBJECT* quiver = Make(392, 0, other);
    ASSERT_NE(quiver, nullptr);
    std::vector<int> lives;
    while (quiver->Live) {
        // The life is read before the tick lowers it, so the list holds the lives on which glows
        // are made.
        const int life = EffectLifeTime(quiver), before = Count(392, 1);
        Tick(quiver);
        if (Count(392, 1) > before) lives.push_back(life);
    }
    EXPECT_EQ(lives, (std::vector<int>{40, 30, 20, 10}));
    // The glows belong to the character, not to the quiver that made them.
    EXPECT_EQ(First(392, 1)->Owner, other);
    other->Live = 0;
}

TEST_F(CharacterFlashTest, ArrowRingMakesItsFiveArrowsAndTheSecondMakesTwoChildrenThatFollowIt) {
    other->Live = 1;
    OBJECT* ring = Make(395, 0, other);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(Count(395, 1), 1);
    // The ring's own type with sub-type 1 and the types 396 to 399 make up the five arrows.
    for (int type = 396; type <= 399; ++type) EXPECT_EQ(Count(type, 0), 1) << type;
    OBJECT* second = Make(396, 1, other);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(EffectLifeTime(second), 60);
    std::vector<int> ticks;
    for (int tick = 1; second->Live; ++tick) {
        // The two children have different sub-types, so both are counted together and each rise
        // gives one tick.
        const int before = Count(398, 2) + Count(398, 3);
        Tick(second);
        if (Count(398, 2) + Count(398, 3) > before) ticks.push_back(tick);
    }
    EXPECT_EQ(ticks, (std::vector<int>{21, 41}));
    for (int sub : {2, 3}) {
        const OBJECT* child = First(398, sub);
        ASSERT_NE(child, nullptr) << sub;
        // The second arrow is dead by now, but its children still name it as their owner.
        EXPECT_EQ(child->Owner, second) << sub;
        // Only the second arrow was ticked, so the child still has its full life. The cast is
        // needed because the accessor takes an object that can be changed.
        EXPECT_EQ(EffectLifeTime(const_cast<OBJECT*>(child)), 60);
    }
    other->Live = 0;
}

}  // namespace
}  // namespace fx
