// Tests of the flare ribbons: the group's common values, the spirals' let-go, helices and hit-carrying swirls.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "effects/effect_fields.h"
#include "effects/ribbon_family_fixture.h"
#include "support/test_wave.h"

namespace fx {
namespace {

class FlareTest : public RibbonFamilyTest {
protected:
    void SetUp() override {
        RibbonFamilyTest::SetUp();
        other->Live = 1;
        other->CurrentAction = 0;
        VectorCopy(here, other->Position);
    }
    const float aim[3] = {here[0] + 300.0f, here[1] - 200.0f, here[2] + 50.0f};
};

TEST_F(FlareTest, EveryFlareStartsFromTheGroupsValuesAndItsTargetPoint) {
    struct Case {
        int type, subType;
        int life, maxTails;
        float width;
        int tail;
    };
    const Case cases[] = {
        {32131, 1, 100, 20, 10.0f, 0},   // a sub-type without values of its own
        {32131, 22, 100, 20, 10.0f, 0},
        {32131, 4, 110, 50, 25.0f, 1},   // asked for 200 segments
        {32229, 6, 15, 15, 25.0f, 1},
        {32131, 6, 20, 30, 25.0f, 1},
        {32131, 11, 30, 15, 30.0f, 1},
        {32131, 41, 40, 50, 25.0f, 1},
    };
    for (const Case& c : cases) {
        ClearEffectState();
        SpawnRibbon(c.type, here, aim, zero, c.subType, other, 25.0f);
        const RibbonTrail& r = g_RibbonPool[0];
        EXPECT_EQ(r.LifeTime, c.life) << c.type << "/" << c.subType;
        EXPECT_EQ(r.MaxTails, c.maxTails) << c.type << "/" << c.subType;
        EXPECT_FLOAT_EQ(r.Width, c.width) << c.type << "/" << c.subType;
        EXPECT_EQ(r.TailEnabled, c.tail) << c.type << "/" << c.subType;
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(r.TargetPosition[k], aim[k]) << c.type << "/" << c.subType;
    }
    // Sub-type 20 without a target takes no slot.
    ClearEffectState();
    SpawnRibbon(32131, here, aim, zero, 20, nullptr, 25.0f);
    EXPECT_EQ(LiveRibbons(32131), 0);
    // 50 and 51 draw the blue flare whatever their type.
    SpawnRibbon(32131, here, aim, zero, 50, nullptr, 25.0f);
    EXPECT_EQ(g_RibbonPool[0].TexType, 32229);
}

TEST_F(FlareTest, ANarrowSpiralLetsGoWhenItsTargetAttacksAndAWideOneNever) {
    struct Case {
        float width;
        int action;
        bool letsGo;
    };
    const Case cases[] = {{20.0f, 20, true}, {20.0f, 62, true}, {20.0f, 260, true},
                          {20.0f, 40, false}, {40.0f, 20, false}};
    for (const Case& c : cases) {
        ClearEffectState();
        other->CurrentAction = static_cast<uint16_t>(c.action);
        SpawnRibbon(32131, here, aim, zero, 0, other, c.width);
        Tick();
        const RibbonTrail& r = g_RibbonPool[0];
        EXPECT_EQ(r.SubType == 1, c.letsGo) << c.width << " " << c.action;
        if (c.letsGo) {
            EXPECT_EQ(r.TailEnabled, 0);
            EXPECT_LE(r.LifeTime, 9);
        }
        // The spiral circles its anchor at its radius of 40 before anything else.
        const float dx = r.Position[0] - aim[0], dy = r.Position[1] - aim[1];
        EXPECT_NEAR(dx * dx + dy * dy, 40.0f * 40.0f, 1.0f) << c.width << " " << c.action;
    }
}

TEST_F(FlareTest, ASourceWithoutATargetEndsAloneAndOneWhoseTargetDiedTakesItsTargetsSources) {
    for (int subType : {42, 43}) {
        ClearEffectState();
        SpawnRibbon(32131, here, here, zero, subType, nullptr, 10.0f);
        SpawnRibbon(32131, here, here, zero, subType, other, 10.0f);
        Tick();
        EXPECT_FALSE(g_RibbonPool[0].Live && g_RibbonPool[0].SubType == subType) << subType;
        EXPECT_EQ(g_RibbonPool[1].Live, 1) << subType << ": a source on a live target was freed";
        // Its target gone, the second source frees every source of its sub-type on that target.
        SpawnRibbon(32131, here, here, zero, subType, other, 10.0f);
        other->Live = 0;
        Tick();
        other->Live = 1;
        int left = 0;
        for (const RibbonTrail& r : g_RibbonPool) left += r.Live && r.SubType == subType ? 1 : 0;
        EXPECT_EQ(left, 0) << subType;
    }
}

TEST_F(FlareTest, AHelixUsesUpItsLifeToTheNextMultipleOfTwelveEachTick) {
    SpawnRibbon(32131, here, aim, zero, 12, other, 10.0f);
    RibbonTrail& r = g_RibbonPool[0];
    Tick();
    EXPECT_EQ(r.LifeTime, 60);
    EXPECT_EQ(r.NumTails, 10);
    Tick();
    EXPECT_EQ(r.LifeTime, 48);
}

TEST_F(FlareTest, AHitCarryingSwirlMovesItsEffectUntilItsHitEndsIt) {
    OBJECT& spell = g_EffectPool[10];
    spell.Live = 1;
    spell.Type = 100;
    VectorCopy(here, spell.Position);
    VectorCopy(here, EffectStartPosition(&spell));
    EffectHitFlag(&spell) = 0;
    // A swirl without the hit leaves the effect where it is.
    SpawnRibbon(32131, here, aim, zero, 11, &spell, 10.0f, -1, 0);
    Tick();
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(spell.Position[k], here[k]);
    g_RibbonPool[0].Live = 0;
    SpawnRibbon(32131, here, aim, zero, 11, &spell, 10.0f, -1, 1);
    RibbonTrail& carrier = g_RibbonPool[0];
    Tick();
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(spell.Position[k], carrier.Position[k]);
    EXPECT_EQ(spell.Live, 1);  // nobody within reach yet
    // A monster where the swirl is: the next hit test ends the effect, and the swirl goes with it.
    CHARACTER& monster = g_Characters[30];
    monster.Object.Live = monster.Object.Visible = 1;
    monster.Object.Kind = 2;
    monster.Dying = 0;
    VectorCopy(carrier.Position, monster.Object.Position);
    Tick();
    EXPECT_EQ(spell.Live, 0);
    EXPECT_EQ(carrier.Live, 1);
    Tick();
    EXPECT_EQ(carrier.Live, 0);
}

// Each swirl sounds once in its life, on the tick its life reads 30; a helix never does.
TEST_F(FlareTest, ASwirlSoundsOnceAtThirtyAndAHelixNever) {
    char folder[] = "/tmp/vask_flare_XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string wave = std::string(folder) + "/swirl.wav";
    ASSERT_TRUE(testwave::StartWithSlots(wave, {66}));
    const struct {
        int subType, heard;
    } cases[] = {{7, 1}, {46, 1}, {12, 0}};
    for (const auto& c : cases) {
        for (RibbonTrail& old : g_RibbonPool) old = RibbonTrail{};
        SpawnRibbon(32131, here, aim, zero, c.subType, other, 10.0f);
        const RibbonTrail& r = g_RibbonPool[0];
        int heard = 0, lifeHeard = -1;
        while (r.Live) {
            StopAllSoundEffects();
            const int life = r.LifeTime;  // what the tick finds before its count-down
            Tick();
            if (testwave::Heard(66)) ++heard, lifeHeard = life;
        }
        EXPECT_EQ(heard, c.heard) << c.subType;
        if (c.heard) { EXPECT_EQ(lifeHeard, 30) << c.subType; }
    }
    ShutdownDirectSound();
    std::remove(wave.c_str());
    rmdir(folder);
}

class Flare02Test : public FlareTest {};

TEST_F(Flare02Test, TheSkillValueSetsTheBandsWidthAndColour) {
    OBJECT& flying = g_EffectPool[3];
    struct Case {
        int skill;
        float width;
        float light[3];
    };
    const Case cases[] = {{0, 20.0f, {0.5f, 0.5f, 0.5f}}, {1, 40.0f, {1.0f, 0.5f, 0.0f}},
                          {3, 20.0f, {0.2f, 0.6f, 0.9f}}, {2, 33.0f, {1.0f, 1.0f, 1.0f}}};
    for (const Case& c : cases) {
        ClearEffectState();
        flying.Live = 1;
        flying.Light[0] = 0.2f, flying.Light[1] = 0.6f, flying.Light[2] = 0.9f;
        SpawnRibbon(32132, here, here, zero, 1, &flying, 33.0f, 40, static_cast<uint16_t>(c.skill));
        const RibbonTrail& r = g_RibbonPool[0];
        EXPECT_FLOAT_EQ(r.Width, c.width) << c.skill;
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(r.Light[k], c.light[k]) << c.skill;
        EXPECT_EQ(r.LifeTime, 40);  // from the key argument
        EXPECT_EQ(r.TargetKey, 0);
        EXPECT_FLOAT_EQ(r.Velocity, 90.0f);  // the band's angle offset
        EXPECT_FLOAT_EQ(r.Direction[0], 1.5f * 33.0f);
    }
}

TEST_F(Flare02Test, HomingFlaresAndStandingBands) {
    // Sub-type 5 lives 50 ticks whatever its key.
    SpawnRibbon(32132, here, aim, zero, 5, nullptr, 10.0f, -1);
    EXPECT_EQ(g_RibbonPool[0].LifeTime, 50);
    // Sub-type 8 stands at the height 300 over its target, and dies with it.
    other->Position[2] = 1234.0f;
    SpawnRibbon(32132, here, aim, zero, 8, other, 10.0f, 10);
    RibbonTrail& band = g_RibbonPool[1];
    EXPECT_EQ(band.NumTails, -1);
    Tick();
    EXPECT_FLOAT_EQ(band.Position[2], 300.0f);
    EXPECT_FLOAT_EQ(band.Position[0], other->Position[0]);
    other->Live = 0;
    Tick();
    EXPECT_EQ(band.Live, 0);
    // Without a target it is not made.
    ClearEffectState();
    SpawnRibbon(32132, here, aim, zero, 8, nullptr, 10.0f, 10);
    EXPECT_EQ(LiveRibbons(32132), 0);
}

}  // namespace
}  // namespace fx
