// Tests of the class skill models: the javelins' fan and return, the sword force's echoes, the arrow
// impact's call from the sky, the guild emblem without an owner and the blade tornado's arrow fan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using ClassSkillTest = EffectFamilyTest;

// Sums the match as 0 or 1 for each slot of the ribbon pool, so ribbons left alive from earlier in
// the same test count too; a test that needs the new ones compares two counts.
int CountRibbons(int type, int subType) {
    int n = 0;
    for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type && r.SubType == subType;
    return n;
}

TEST_F(ClassSkillTest, JavelinsFanOutTenToEightyNineDegreesAndComeBackToTheThrower) {
    other->Live = 1;
    // The thrower stands on the point the javelin leaves from, so the distance d measured below is
    // both how far it has flown and how far it still is from its thrower.
    for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    for (int sub : {0, 1, 2}) {
        OBJECT* javelin = Make(364, sub, other);
        ASSERT_NE(javelin, nullptr);
        // Read before the first tick, as the javelin was made. Sub-type 0 turns by -10 to -89
        // degrees, sub-type 2 by 10 to 89, and sub-type 1 flies straight.
        const float turn = EffectSecondAngle(javelin)[2];
        if (sub == 1) {
            EXPECT_FLOAT_EQ(turn, 0.0f);
        } else {
            EXPECT_GE(std::fabs(turn), 10.0f);
            EXPECT_LE(std::fabs(turn), 89.0f);
            EXPECT_EQ(turn > 0.0f, sub == 2);
        }
        float farthest = 0.0f, nearestBack = 1e9f;
        while (javelin->Live) {
            // Life time and scale are taken before the tick because the tick changes both; the
            // checks below judge a tick by the life it ran at.
            const int life = EffectLifeTime(javelin);
            const float scale = javelin->Scale;
            Tick(javelin);
            const float dx = javelin->Position[0] - origin[0], dy = javelin->Position[1] - origin[1];
            const float d = std::sqrt(dx * dx + dy * dy);
            farthest = std::max(farthest, d);
            // Lives below 20 count as the way back. Without that limit the first ticks, still
            // close to the thrower, would meet the check on nearestBack by themselves.
            if (life < 20) nearestBack = std::min(nearestBack, d);
            // Stuck on the return point it grows by 0.04 more and moves on from there by its velocity (at most 58).
            if (life < 20 && javelin->Scale > scale + 0.05f) { EXPECT_LE(d, 58.0f) << sub << " " << life; }
        }
        EXPECT_GT(farthest, 40.0f) << sub;
        EXPECT_LE(nearestBack, 58.0f) << sub;
    }
    // The thrower is a body in the character table and this fixture alias adds no clean-up of its
    // own, so the test puts back what it changed.
    other->Live = 0;
    for (float& c : other->Position) c = 0.0f;
}

TEST_F(ClassSkillTest, SwordForceLeavesOneEchoOnEachOfItsFirstThreeTicks) {
    for (int sub : {0, 2}) {
        // Each pass starts with an emptied effect pool, so echoes of the pass before can't enter
        // the counts.
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* force = Make(366, sub);
        ASSERT_NE(force, nullptr);
        // The echo has a sub-type of its own, one above the force's: force 0 leaves echoes of 1
        // and force 2 leaves echoes of 3.
        const int echo = sub == 2 ? 3 : 1;
        std::vector<int> lives;
        while (force->Live) {
            const int life = EffectLifeTime(force), before = Count(366, echo);
            Tick(force);
            if (Count(366, echo) > before) lives.push_back(life);
        }
        // Comparing the whole list also shows that no echo comes at life 12 or later, and that the
        // order is 15, 14, 13.
        EXPECT_EQ(lives, (std::vector<int>{15, 14, 13})) << sub;
    }
}

TEST_F(ClassSkillTest, ArrowImpactCallsTwoRibbonsFromTheSkyOverItsOwnerAndEnds) {
    other->Live = 1;
    for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    OBJECT* impact = Make(365, 0, other);
    ASSERT_NE(impact, nullptr);
    // This ribbon is there before any tick, so it belongs to the making of the impact and not to
    // its update.
    EXPECT_EQ(CountRibbons(32236, 4), 1);
    int ticks = 0;
    // The bound of 30 stops the loop if the impact fails to end; the 20 ticks expected below lie
    // well under it.
    while (impact->Live && ticks < 30) {
        Tick(impact), ++ticks;
        // While the impact lives there must be no ribbon of sub-type 2. With the counts after the
        // loop, this pins the call to the very tick that ends it, the twentieth.
        if (impact->Live) { EXPECT_EQ(CountRibbons(32236, 2), 0); }
    }
    EXPECT_EQ(ticks, 20);
    ASSERT_EQ(CountRibbons(32236, 2), 1);
    ASSERT_EQ(CountRibbons(32236, 3), 1);
    for (const RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.Type == 32236 && r.SubType == 2) { EXPECT_FLOAT_EQ(r.Position[2], origin[2] + 1200.0f); }
    other->Live = 0;
    for (float& c : other->Position) c = 0.0f;
}

TEST_F(ClassSkillTest, GuildEmblemWithoutAnOwnerEndsAtOnceAndWithOneFadesInAfterItsSparks) {
    // Making an emblem without an owner still succeeds; it is the first tick that finds no owner
    // and ends it.
    OBJECT* lone = Make(371, 0, nullptr);
    ASSERT_NE(lone, nullptr);
    Tick(lone);
    EXPECT_FALSE(lone->Live);
    other->Live = 1;
    OBJECT* emblem = Make(371, 0, other);
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(EffectLifeTime(emblem), 130);
    EXPECT_FLOAT_EQ(emblem->Alpha, 0.0f);
    Tick(emblem, 10);  // life 130 .. 121: five sparks on each of the last four
    EXPECT_EQ(CountParticles(32048, 6), 20);
    EXPECT_FLOAT_EQ(emblem->Alpha, 0.0f);
    // These ticks run at lives 120, 119 and 118. The alpha was still 0 after life 121, the last of
    // the spark ticks, so the whole fade from 0 to 1 falls in these three.
    Tick(emblem, 3);
    EXPECT_FLOAT_EQ(emblem->Alpha, 1.0f);
    other->Live = 0;
}

TEST_F(ClassSkillTest, BladeTornadoFiresOnEvenLivesFromFourteenNeverTurningTheSameWayTwice) {
    other->Live = 1;
    // A heading other than zero, so a tick that left the caster turned, or set the heading to 0,
    // would show in the check after each tick.
    other->Angle[2] = 90.0f;
    const int casterIndex = 7;  // other is the body of character 7
    OBJECT* tornado = Make(402, 1, other, 0.0f, casterIndex);
    ASSERT_NE(tornado, nullptr);
    EXPECT_EQ(EffectLifeTime(tornado), 14);
    std::vector<int> fired;
    int last = -1;
    while (tornado->Live) {
        const int life = EffectLifeTime(tornado);
        const int before = CountRibbons(32049, 1);
        Tick(tornado);
        EXPECT_FLOAT_EQ(other->Angle[2], 90.0f);  // the turn is given back
        // Ticks that add no ribbon, at odd lives and at life 2, skip the checks on the fan and
        // leave the last turn as it was.
        if (CountRibbons(32049, 1) == before) continue;
        fired.push_back(life);
        EXPECT_EQ(CountRibbons(32049, 1) - before, 3);
        // The extra word holds the turn drawn for this fan. It is compared with the fan before it,
        // while the first one is compared with the -1 that last starts with.
        EXPECT_NE(EffectExtraWord(tornado), last) << life;
        last = EffectExtraWord(tornado);
    }
    // Six fans of three ribbons each, 18 in all.
    EXPECT_EQ(fired, (std::vector<int>{14, 12, 10, 8, 6, 4}));
    other->Live = 0;
    other->Angle[2] = 0.0f;
}

}  // namespace
}  // namespace fx
