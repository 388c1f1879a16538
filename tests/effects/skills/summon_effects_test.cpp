// Tests of the summoner's effects: book spirits that hide in safe zones and fade out, buff marks that
// end with their bearer, circle layers, and the creatures with their knives and storm bursts.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/bmd_model.h"
#include "effects/effect_family_fixture.h"
#include "effects/skills/summon_effects.h"

namespace fx {
namespace {

// Fixture for effects tied to an owner. It gives each test a live owner at the origin and puts
// back the owner, the hero's safe zone flag and the world time, which the tests change freely.
class SummonEffectTest : public EffectFamilyTest {
protected:
    // The base set-up runs first, so the values saved here are those the base leaves behind, and
    // the tear-down can restore them before it hands back to the base.
    void SetUp() override {
        EffectFamilyTest::SetUp();
        // The whole object is copied, so a test may change any of the owner's own fields without
        // restoring them itself.
        savedOther = *other;
        savedSafe = g_pHero->SafeZone;
        savedTime = g_fWorldTime;
        other->Live = 1;
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    }
    void TearDown() override {
        // Drops draws that a test left unused, as happens when an assertion ends it early, so they
        // cannot feed the next one.
        SetRandomScript({});
        g_fWorldTime = savedTime;
        g_pHero->SafeZone = savedSafe;
        *other = savedOther;
        EffectFamilyTest::TearDown();
    }
    // Spawns with the light argument carrying a point, as the summon skill passes its target.
    OBJECT* MakeAimed(int type, int subType, const float target[3]) {
        // The free slot is noted before the spawn, on the rule that a new effect takes the first
        // one. The return line checks the type and gives nullptr if the pool was full or nothing
        // was made there.
        OBJECT* slot = nullptr;
        for (OBJECT& o : g_EffectPool)
            if (!o.Live) {
                slot = &o;
                break;
            }
        // The target goes in where other spawns pass white, so its three coordinates arrive as the
        // light.
        SpawnEffect(type, origin, zero, target, subType, nullptr, -1, 0, 0, 0, 0.0f, -1);
        return slot && slot->Live && slot->Type == type ? slot : nullptr;
    }
    OBJECT savedOther;
    uint8_t savedSafe = 0;
    float savedTime = 0.0f;
};

TEST_F(SummonEffectTest, BookSpiritsNeverShowWhileTheHeroIsInASafeZone) {
    g_pHero->SafeZone = 1;
    // The slow sine is high: only the safe zone hides them.
    g_fWorldTime = 1.5708f / 0.0004f;
    for (int type : {433, 434, 435}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* spirit = Make(type, 0, other);
        ASSERT_NE(spirit, nullptr) << type;
        EXPECT_EQ(EffectLifeTime(spirit), 100);
        EXPECT_FLOAT_EQ(spirit->Alpha, 0.0f);
        Tick(spirit);
        // One step of 0.03 up, then one down to 0. The spirit is still live at that point and ends
        // on the third tick, so hiding takes effect one tick after the first rise.
        EXPECT_NEAR(spirit->Alpha, 0.03f, 1e-6f) << type;
        Tick(spirit);
        EXPECT_NEAR(spirit->Alpha, 0.0f, 1e-6f) << type;
        EXPECT_TRUE(spirit->Live);
        Tick(spirit);
        EXPECT_FALSE(spirit->Live) << type;
    }
}

TEST_F(SummonEffectTest, ShownSpiritFadesOutOnceItsSineFallsAndCirclesItsOwner) {
    g_pHero->SafeZone = 0;
    // Times 0.0004 this gives 1.5708, about half of pi, where the sine is at its peak of 1.
    g_fWorldTime = 1.5708f / 0.0004f;
    OBJECT* spirit = Make(433, 0, other);
    ASSERT_NE(spirit, nullptr);
    // At 0.03 a tick the alpha passes 1 after 34 ticks, so 40 leave it fully shown. The life of 99
    // shows that it is renewed meanwhile.
    Tick(spirit, 40);
    EXPECT_GE(spirit->Alpha, 1.0f);
    EXPECT_EQ(EffectLifeTime(spirit), 99);
    const float dx = spirit->Position[0] - origin[0], dy = spirit->Position[1] - origin[1];
    EXPECT_NEAR(std::hypot(dx, dy), 60.0f, 1e-2f);
    EXPECT_GT(CountParticles(32369, 1), 0);
    // The sine now lies below 0.3.
    g_fWorldTime = -1.5708f / 0.0004f;
    int ticks = 0;
    while (spirit->Live && ticks < 60) Tick(spirit), ++ticks;
    // Fading from just over 1 at 0.03 a tick takes about 34 ticks, and the range leaves room for
    // the overshoot and the closing tick. The cap of 60 in the loop keeps a spirit that never
    // fades from hanging the test.
    EXPECT_GE(ticks, 34);
    EXPECT_LE(ticks, 37);
    EXPECT_FALSE(spirit->Live);
}

TEST_F(SummonEffectTest, BuffMarksSparkOnTheirBearerAndEndWithIt) {
    struct Case {
        int type, made;
        bool particle;
    };
    BmdModel& model = g_ModelTable[other->Type];
    const int16_t bones = model.BoneCount;
    // The bone is drawn as a remainder of the bone count, so the count is fixed at 40 and restored
    // at the end.
    model.BoneCount = 40;
    for (const Case& c : {Case{433, 32369, false}, Case{434, 32004, true}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* mark = Make(c.type, 1, other, 1.0f);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(EffectLifeTime(mark), 100000);
        // The frame's flicker draws first; an even value passes the one-in-two chance, the next is the bone.
        SetRandomScript({0, 0, 77});
        Tick(mark);
        SetRandomScript({});
        if (c.particle) {
            EXPECT_EQ(CountParticles(c.made, 5), 1);
        } else {
            OBJECT* spark = First(c.made);
            ASSERT_NE(spark, nullptr);
            EXPECT_EQ(spark->Owner, other);
            // The spark carries its bone in the skill field: a draw of 77 over 40 bones gives 37.
            EXPECT_EQ(EffectSkill(spark), 77 % 40);
        }
        // Despite its life of 100000, the mark must end on the first tick after its bearer is
        // freed.
        other->Live = 0;
        SetRandomScript({0, 0});
        Tick(mark);
        EXPECT_FALSE(mark->Live) << c.type;
        other->Live = 1;
    }
    model.BoneCount = bones;
}

TEST_F(SummonEffectTest, CircleLayersTurnOrGrowAndPulseTheirLight) {
    struct Case {
        int type, subType;
        float scale, turn, lastScale, topLight;
    };
    // The growing ring brightens over only its first six ticks.
    for (const Case& c : {Case{436, 0, 0.6f, -3.0f, 1.0f, 0.5f}, Case{437, 0, 0.6f, 3.0f, 1.0f, 0.5f},
                          Case{440, 1, 0.6f, -3.0f, 0.6f, 0.5f}, Case{441, 1, 0.6f, 3.0f, 0.6f, 0.5f},
                          Case{442, 0, 0.6f, 0.0f, 16.0f, 0.3f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* layer = Make(c.type, c.subType, nullptr, c.scale);
        ASSERT_NE(layer, nullptr);
        const int life = EffectLifeTime(layer);
        // The life also fixes how many ticks the loop below must count, so a layer that ended
        // early or late would fail there.
        EXPECT_EQ(life, c.type == 442 ? 25 : 40);
        float top = 0.0f;
        int runs = 0;
        while (layer->Live) {
            const float before = layer->Angle[2];
            Tick(layer), ++runs;
            // The light pulses, so its highest value over the whole life is kept and compared
            // afterwards.
            top = std::max(top, layer->BlendMeshLight);
            // Skipped on the tick that ends the layer, so the turn is only required of a layer
            // that lives on.
            if (layer->Live) { EXPECT_NEAR(layer->Angle[2] - before, c.turn, 1e-4f); }
            if (layer->Live && c.type != 442) { EXPECT_FLOAT_EQ(layer->Scale, c.lastScale); }
        }
        EXPECT_EQ(runs, life);
        EXPECT_GE(top, c.topLight - 1e-5f) << c.type;
        EXPECT_LE(top, c.topLight + 0.05f + 1e-5f) << c.type;
        // Read after the ring has ended, since a freed slot still holds its last scale. It grows
        // from 0.6 to 16 over 25 ticks.
        if (c.type == 442) { EXPECT_NEAR(layer->Scale, c.lastScale, 1e-3f); }
    }
}

TEST_F(SummonEffectTest, KnifeThrowerThrowsAndMarksByItsGrade) {
    struct Case {
        int grade;
        // Entry k counts effects of type 446 + k for knives and 449 + k for marks. Grade 1, for
        // example, must give one knife each of 446 and 447, two marks of 449 and one of 450.
        int knives[3], marks[3];
    };
    const float target[3] = {origin[0], origin[1] - 300.0f, 0.0f};
    for (const Case& c : {Case{0, {1, 0, 0}, {2, 0, 0}}, Case{1, {1, 1, 0}, {2, 1, 0}}, Case{2, {1, 1, 1}, {2, 1, 1}}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* thrower = MakeAimed(444, c.grade, target);
        ASSERT_NE(thrower, nullptr);
        EXPECT_FLOAT_EQ(thrower->Position[2], origin[2] + 10.0f);
        // The frames are set by hand because the throws depend on them. The totals are taken after
        // all five, so a throw repeated on a later frame would show up as an extra knife.
        for (float frame : {5.0f, 9.0f, 9.5f, 11.0f, 12.0f}) {
            thrower->AnimationFrame = frame;
            Tick(thrower);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Count(446 + k, c.grade), c.knives[k]) << c.grade << " knife " << k;
            EXPECT_EQ(Count(449 + k, c.grade), c.marks[k]) << c.grade << " mark " << k;
        }
        OBJECT* knife = First(446);
        ASSERT_NE(knife, nullptr);
        EXPECT_FLOAT_EQ(knife->Position[0], target[0]);
        EXPECT_FLOAT_EQ(knife->Position[1], target[1]);
        // Only the thrower is ticked, so the knife still has its full starting life.
        EXPECT_EQ(EffectLifeTime(knife), 50);
    }
}

TEST_F(SummonEffectTest, BeastAimsAtItsTargetThenChargesInLongThenShortSteps) {
    BmdModel& model = g_ModelTable[443];
    BmdAction* savedActions = model.Actions;
    const int16_t savedCount = model.ActionCount;
    // Stand-alone actions of 20 keys each, so the test needs no loaded model. The table points at
    // this local array, so the saved pointer must go back before the test returns.
    BmdAction actions[2] = {};
    actions[0].KeyCount = actions[1].KeyCount = 20;
    model.Actions = actions, model.ActionCount = 2;
    // Offsets of 234 and 312 are 3 and 4 times 78, which makes the distance exactly 5 x 78 = 390.
    const float target[3] = {origin[0] + 234.0f, origin[1] + 312.0f, 0.0f};
    OBJECT* beast = MakeAimed(443, 1, target);
    ASSERT_NE(beast, nullptr);
    EXPECT_FLOAT_EQ(beast->Scale, 0.5f);
    EXPECT_FLOAT_EQ(beast->Alpha, 0.0f);
    // Alpha and frame are forced to values at which the next tick switches the beast to action 1
    // and stores the distance to its target as the second speed.
    beast->Alpha = 0.3f;
    beast->AnimationFrame = 2.0f;
    Tick(beast);
    EXPECT_EQ(beast->CurrentAction, 1);
    EXPECT_NEAR(EffectSecondSpeed(beast), 390.0f, 1e-2f);
    // Reads the beast's position anew on each call, so it can be used on both sides of a tick.
    auto left = [&] { return std::hypot(target[0] - beast->Position[0], target[1] - beast->Position[1]); };
    struct Step {
        float frame, covered;
    };
    // The frame decides the step: 30 at frames 6 and 9, 390 / 45 or about 8.67 at frame 10, and
    // none at frame 4.
    for (const Step& s : {Step{6.0f, 30.0f}, Step{9.0f, 30.0f}, Step{10.0f, 390.0f / 45.0f}, Step{4.0f, 0.0f}}) {
        const float before = left();
        beast->AnimationFrame = s.frame;
        Tick(beast);
        // Compares the distance left, not the distance moved, so a step in the wrong direction
        // fails as well.
        EXPECT_NEAR(before - left(), s.covered, 1e-2f) << s.frame;
    }
    model.Actions = savedActions, model.ActionCount = savedCount;
}

TEST_F(SummonEffectTest, StormCentreBurstsByItsGradeAndReadsNoChanceBeyondTheThree) {
    EXPECT_EQ(StormBurstChance(0), 5);
    EXPECT_EQ(StormBurstChance(1), 4);
    EXPECT_EQ(StormBurstChance(2), 3);
    struct Case {
        int key, roll;
        // A burst comes when the roll divides evenly by the chance for the key: 5 by 5 does, 4 by
        // 5 does not, and 4 by 3 leaves 1. Keys outside 0 to 2 still get a valid chance: 9 behaves
        // like grade 2 and -1 like grade 0.
        bool bursts;
    };
    for (const Case& c : {Case{0, 4, false}, Case{0, 5, true}, Case{1, 4, true}, Case{2, 3, true}, Case{2, 4, false},
                          Case{9, 3, true}, Case{-1, 5, true}, Case{-1, 3, false}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* centre = Make(445, 0, nullptr, 0.0f, c.key);
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(EffectLifeTime(centre), 160);
        // The frame's flicker draws first.
        const int smoke = CountParticles(32101, 57);
        // The second value is the roll under test; the four after it are there for draws that
        // follow a burst.
        SetRandomScript({0, c.roll, 250, 250, 200, 200});
        Tick(centre);
        SetRandomScript({});
        EXPECT_EQ(Count(32146, 0), c.bursts ? 1 : 0) << c.key << " " << c.roll;
        // Compared with the count taken before the tick, so smoke made at creation is not mistaken
        // for a burst.
        EXPECT_EQ(CountParticles(32101, 57) - smoke, c.bursts ? 1 : 0);
    }
}

TEST_F(SummonEffectTest, StormSpiritFadesInAndOutAndBringsItsSixRibbons) {
    OBJECT* spirit = Make(445, 1, nullptr, 1.2f);
    ASSERT_NE(spirit, nullptr);
    EXPECT_EQ(spirit->Owner, nullptr);
    int ribbons = 0;
    // Counted by target, so ribbons that belong to anything else are left out.
    for (const RibbonTrail& r : g_RibbonPool) ribbons += r.Live && r.Type == 32223 && r.Target == spirit;
    EXPECT_EQ(ribbons, 6);
    Tick(spirit);
    // The rise starts one tick late: 0 after the first, 0.05 after the second, and 15 x 0.05 =
    // 0.75 after the sixteenth.
    EXPECT_FLOAT_EQ(spirit->Alpha, 0.0f);
    Tick(spirit);
    EXPECT_FLOAT_EQ(spirit->Alpha, 0.05f);
    Tick(spirit, 14);
    EXPECT_FLOAT_EQ(spirit->Alpha, 0.75f);
    // Jumps ahead to the fading stage, where the next tick brings the alpha down from 0.75 to 0.5.
    EffectLifeTime(spirit) = 20;
    Tick(spirit);
    EXPECT_FLOAT_EQ(spirit->Alpha, 0.5f);
    Tick(spirit, 20);
    EXPECT_FALSE(spirit->Live);
    // No live ribbon may still point at the spirit once its slot is free, since another effect
    // could take that slot.
    for (const RibbonTrail& r : g_RibbonPool) EXPECT_FALSE(r.Live && r.Target == spirit);
}

}  // namespace
}  // namespace fx
