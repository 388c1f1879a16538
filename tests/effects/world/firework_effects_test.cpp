// Tests of the fireworks: launcher, rockets, the firecracker burst, its small crackers and the spray.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/random.h"
#include "effects/effect_family_fixture.h"
#include "effects/ribbons/ribbon_families.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/ribbons/ribbon_update.h"
#include "effects/sprite_pool.h"

namespace fx {
namespace {

// Steps fireworks tick by tick with scripted or free draws and counts what they leave in the
// effect, particle, ribbon and sprite pools. Besides the base fixture it needs the ribbon families
// registered, because the spray works through ribbons and one of these sets off the burst. The
// sprite pool is global and several tests expect an exact number of sprites, so it is emptied both
// before and after each test. TearDown removes the ribbon registrations before the base fixture
// goes.
class FireworkEffectsTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        RegisterRibbonFamilies();
        ClearSprites();
    }
    void TearDown() override {
        ClearSprites();
        ClearRibbonCreations();
        ClearRibbonBehaviours();
        EffectFamilyTest::TearDown();
    }
    static void ClearSprites() {
        for (OBJECT& s : g_SpritePool) s.Live = 0;
    }
    static std::vector<const OBJECT*> Sprites() {
        std::vector<const OBJECT*> out;
        for (const OBJECT& s : g_SpritePool)
            if (s.Live) out.push_back(&s);
        return out;
    }
};

TEST_F(FireworkEffectsTest, RocketBurstsOnceOnItsLastTickIntoSparksOfOneKindAndColour) {
    for (int subType : {0, 1}) {
        ClearEffectState();
        ClearPools();
        RegisterEffectFamilies();
        OBJECT* rocket = Make(32211, subType);
        ASSERT_NE(rocket, nullptr);
        // Read before the first tick, since the loop compares its tick number with the full life.
        // Sub-type 1 draws 4 to 6, so the value cannot be written into the test.
        const int life = EffectLifeTime(rocket);
        if (subType == 0) EXPECT_EQ(life, 12);
        else EXPECT_TRUE(life >= 4 && life <= 6) << life;
        EXPECT_FLOAT_EQ(EffectVelocity(rocket)[2], 26.0f);
        int ticks = 0;
        // The limit of 20 is above the longest life of 12 and stops the loop if a rocket fails to
        // end.
        while (rocket->Live && ticks < 20) {
            // The difference isolates this tick's sparks: 1 on ordinary ticks, and 80 + 1 = 81 on
            // the last.
            const int before = CountParticles(32211);
            Tick(rocket);
            ++ticks;
            // One trail spark every tick, and the 80 of the burst on the last.
            EXPECT_EQ(CountParticles(32211) - before, ticks == life ? 81 : 1) << "tick " << ticks;
        }
        EXPECT_EQ(ticks, life);
        // Sparks of sub-type -1 are left out of both sets; the others must share one sub-type and
        // one red value. Red alone stands for the colour here.
        std::set<int> kinds;
        std::set<float> reds;
        for (const Particle& p : g_ParticlePool)
            if (p.Live && p.Type == 32211 && p.SubType != -1) kinds.insert(p.SubType), reds.insert(p.Light[0]);
        EXPECT_EQ(kinds.size(), 1u);
        EXPECT_EQ(reds.size(), 1u);
    }
}

TEST_F(FireworkEffectsTest, LauncherFiresOnlyOnEveryFifthTickWhenItsDrawComesUp) {
    OBJECT* launcher = Make(32212, 0);
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(EffectLifeTime(launcher), 75);
    EXPECT_FLOAT_EQ(launcher->Position[2], 100.0f);
    // Each tick draws its flicker first. Life 75: a draw of 0 fires; lives 74 to 71 draw nothing more;
    // life 70: a draw of 1 does not fire.
    SetRandomScript({0, 0});
    Tick(launcher);
    EXPECT_EQ(Count(32211), 1);
    for (int i = 0; i < 4; ++i) {
        // The second 0 would fire a rocket if it were used as the chance. The count staying at 1
        // therefore shows that these four ticks do not try at all, rather than that they tried and
        // missed.
        SetRandomScript({0, 0});
        Tick(launcher);
    }
    EXPECT_EQ(Count(32211), 1);
    SetRandomScript({0, 1});
    Tick(launcher);
    EXPECT_EQ(Count(32211), 1);
}

TEST_F(FireworkEffectsTest, FirecrackerBurstsIntoSparksGlitterAndARingAndSubTypeOneAddsFigures) {
    for (int subType : {0, 1}) {
        ClearEffectState();
        ClearPools();
        RegisterEffectFamilies();
        ClearSprites();
        OBJECT* burst = Make(32405, subType);
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(EffectLifeTime(burst), 30);
        // No tick has run yet, so this whole burst comes from Make.
        EXPECT_EQ(CountParticles(32356, 0), 1);
        EXPECT_EQ(CountParticles(32049, 27), 60);
        EXPECT_EQ(CountParticles(32049, 28), 30);
        EXPECT_EQ(CountParticles(32113, 6), 60);
        const std::vector<const OBJECT*> ring = Sprites();
        ASSERT_EQ(ring.size(), 1u);
        EXPECT_EQ(ring[0]->Type, 32258);
        EXPECT_EQ(ring[0]->Owner, burst);
        EXPECT_LE(std::abs(ring[0]->Position[0] - origin[0]), 50.0f);
        // The random shift of up to 50 belongs to the ring and must not move the burst itself.
        EXPECT_FLOAT_EQ(burst->Position[0], origin[0]);  // the burst stays where it was made
        // The figures' types are drawn from 201 to 204, so they are counted as a group; sub-type 1
        // must give two of them.
        int figures = 0;
        for (const OBJECT& o : g_EffectPool)
            if (o.Live && o.Type >= 201 && o.Type <= 204) {
                ++figures;
                EXPECT_EQ(o.Owner, burst);
            }
        EXPECT_EQ(figures, subType == 1 ? 2 : 0);
        EXPECT_EQ(Count(255, 1), subType == 1 ? 1 : 0);
    }
}

TEST_F(FireworkEffectsTest, FirecrackerScattersSmallCrackersAroundItself) {
    OBJECT* burst = Make(32405, 0);
    ASSERT_NE(burst, nullptr);
    // The flicker, the chance, the colour, then the point 149 and 150 units off, then the size 0.9.
    SetRandomScript({0, 0, 0, 0, 0, 299, 0, 4});
    // After the flicker and the chance, three zeros go to the colour. The point is the draw less
    // 150: 299 gives 149 in x and 0 gives -150 in y. The last draw, 4, gives the size 0.9.
    Tick(burst);
    OBJECT* cracker = First(32406);
    ASSERT_NE(cracker, nullptr);
    EXPECT_EQ(cracker->Owner, burst);
    EXPECT_FLOAT_EQ(cracker->Position[0], origin[0] + 149.0f);
    EXPECT_FLOAT_EQ(cracker->Position[1], origin[1] - 150.0f);
    EXPECT_FLOAT_EQ(cracker->Scale, 0.9f);
    EXPECT_FLOAT_EQ(cracker->Light[0], 0.3f);
    SetRandomScript({0, 1});
    Tick(burst);
    // The chance draw of 1 makes no second cracker; the one counted is from the first tick.
    EXPECT_EQ(Count(32406), 1);
}

TEST_F(FireworkEffectsTest, SmallCrackerFlipsThroughSevenPicturesThenSinksAndFades) {
    OBJECT* cracker = Make(32406, 0, nullptr, 1.0f);
    ASSERT_NE(cracker, nullptr);
    EXPECT_EQ(EffectLifeTime(cracker), 15);
    // One entry for each of the 15 ticks. Picture 0 shows twice, pictures 1 to 5 once each, and
    // picture 6 is held from the eighth tick to the end.
    const std::vector<int> pictures = {0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6};
    for (size_t t = 0; t < pictures.size(); ++t) {
        // Cleared each time so that exactly one sprite, the one from this tick, is found.
        ClearSprites();
        const float z = cracker->Position[2], r = cracker->Light[0];
        Tick(cracker);
        const std::vector<const OBJECT*> shown = Sprites();
        ASSERT_EQ(shown.size(), 1u) << t;
        EXPECT_EQ(shown[0]->Type, 32404 + pictures[t]) << t;
        EXPECT_FLOAT_EQ(shown[0]->Angle[2], cracker->Angle[2]) << t;
        // Picture 6 first shows at t = 7, and the sinking starts one tick later. From there the
        // cracker drops 1 unit a tick and its light is divided by 1.05, for seven ticks in all.
        const bool fading = t >= 8;
        EXPECT_FLOAT_EQ(cracker->Position[2], fading ? z - 1.0f : z) << t;
        EXPECT_FLOAT_EQ(cracker->Light[0], fading ? r / 1.05f : r) << t;
    }
    EXPECT_FALSE(cracker->Live);
}

TEST_F(FireworkEffectsTest, SprayFiresFiveRibbonsOnItsFirstAndLastTicksAndBetween) {
    OBJECT* spray = Make(32404, 3);
    ASSERT_NE(spray, nullptr);
    std::vector<int> firedAt;
    int made = 0;
    // Counts the life down alongside the spray, so firedAt holds remaining lives and not tick
    // numbers.
    for (int life = 31; life >= 1 && spray->Live; --life) {
        Tick(spray);
        int now = 0;
        for (const RibbonTrail& r : g_RibbonPool)
            if (r.Live && r.Type == 32220 && r.Target == spray && r.SubType == 25) ++now;
        // A rise in the number of live ribbons marks a firing. The old count is replaced after
        // each tick, even by a lower one, so a ribbon that ends does not hide a later firing.
        if (now > made) firedAt.push_back(life);
        made = now;
    }
    // The gaps are 7, 7, 8 and 8 ticks, so the firings are not evenly spaced.
    EXPECT_EQ(firedAt, (std::vector<int>{31, 24, 17, 9, 1}));
    EXPECT_FALSE(spray->Live);
}

TEST_F(FireworkEffectsTest, RisingRibbonOfTheSprayMovesToTheRingOfTheBurstItSetsOff) {
    OBJECT* spray = Make(32404, 1);
    ASSERT_NE(spray, nullptr);
    Tick(spray);
    RibbonTrail* rocket = nullptr;
    for (RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.Type == 32220 && r.SubType == 25 && r.Target == spray) rocket = &r;
    ASSERT_NE(rocket, nullptr);
    while (rocket->Live && rocket->LifeTime >= 10) UpdateRibbons();
    // The ribbon sets off the burst as its life drops below 10, so the loop above must stop there:
    // the ribbon is still live and its new place can be read.
    OBJECT* burst = First(32405);
    ASSERT_NE(burst, nullptr);
    // The burst's skin matches the sub-type 1 that the spray was made with.
    EXPECT_EQ(burst->Skin, 1);
    const OBJECT* ring = nullptr;
    for (const OBJECT* s : Sprites())
        if (s->Type == 32258 && s->Owner == burst) ring = s;
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(rocket->Live);
    EXPECT_FLOAT_EQ(rocket->Position[0], ring->Position[0]);
    EXPECT_FLOAT_EQ(rocket->Position[1], ring->Position[1]);
    // The ribbon takes x and y from the ring but its height from the burst.
    EXPECT_FLOAT_EQ(rocket->Position[2], burst->Position[2]);
    // Shows that the ring lies off the burst's centre. If the two coincided, the checks above
    // could not tell which of them the ribbon moved to.
    EXPECT_TRUE(rocket->Position[0] != burst->Position[0] || rocket->Position[1] != burst->Position[1]);
}

}  // namespace
}  // namespace fx
