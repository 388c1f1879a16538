// Tests of the catapult stones: their targets, a whole reported flight with its one report, impact, dent
// and shake, the knock-back of landed stones, a strike in flight on a reused slot, and the fragments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/random.h"
#include "effects/effect_family_fixture.h"
#include "fakes/fake_calls.h"
#include "fakes/world_modules/effects_calls.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

class CatapultStoneTest : public HeroAttackTest {
protected:
    static constexpr float kGround = 200.0f;
    void SetUp() override {
        HeroAttackTest::SetUp();
        savedHeights.assign(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
        std::fill(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS, kGround);
        g_iSceneState = 5;  // on the ground of a world
        savedHero = *hero;
        for (int k = 0; k < 3; ++k) hero->Position[k] = start[k];
    }
    void TearDown() override {
        *hero = savedHero;
        std::copy(savedHeights.begin(), savedHeights.end(), g_TerrainHeight);
        HeroAttackTest::TearDown();
    }
    // A stone of the catapult window: aimed 1000 along x, from a visible start, the catapult key given.
    OBJECT* Fire(int type, int subType, OBJECT* owner, int catapultKey = 0x1256, const float* from = nullptr) {
        return FireWith(type, subType, owner, catapultKey >> 8, catapultKey & 0xFFFF, from);
    }
    // The same with the request bytes given apart: the hit flag and the skill field.
    OBJECT* FireWith(int type, int subType, OBJECT* owner, int hitFlag, int skill, const float* from = nullptr) {
        const float* at = from ? from : start;
        const float target[3] = {at[0] + 1000.0f, at[1], 100.0f};
        OBJECT* slot = nullptr;
        for (OBJECT& o : g_EffectPool)
            if (!o.Live) {
                slot = &o;
                break;
            }
        SpawnEffect(type, at, target, white, subType, owner, 1, skill, hitFlag, 0, 0.0f, -1);
        if (slot) slot->Visible = 1;
        return slot && slot->Live ? slot : nullptr;
    }
    // Ticks until the stone lands; the tick of the impact, 0 when it never did.
    static int FlyUntilLanded(OBJECT* stone) {
        for (int tick = 1; tick <= 300 && stone->Live; ++tick) {
            Tick(stone);
            if (stone->Skin == 88 || stone->Skin == 99) return tick;
        }
        return 0;
    }
    static std::vector<std::string> CallsOf(const char* name) {
        std::vector<std::string> out;
        const std::string prefix = std::string(name) + " ";
        for (const std::string& c : fakes::Calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
        return out;
    }
    const float start[3] = {5000.0f, 5000.0f, 300.0f};
    std::vector<float> savedHeights;
    OBJECT savedHero;
};

TEST_F(CatapultStoneTest, AmbientStonesAimNearTheHeroOnTheirTypesRows) {
    struct Case {
        int type;
        std::vector<int> draws;
        float speed, dx, y;
    };
    // Draws: speed, column offset, then (type 350) the one-in-five row of the castle wall, then the row.
    for (const Case& c : {Case{350, {50, 10, 0}, 28.5f, 200.0f, 11400.0f}, Case{350, {199, 0, 3, 5}, 29.99f, -800.0f, 10300.0f},
                          Case{351, {0, 15, 7}, 28.0f, 700.0f, 8700.0f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        SetRandomScript(c.draws);
        OBJECT* stone = Make(c.type, 0, nullptr, 0.0f, -1, start);
        ASSERT_NE(stone, nullptr);
        EXPECT_EQ(EffectLifeTime(stone), 300);
        EXPECT_FLOAT_EQ(EffectSpeed(stone), c.speed);
        EXPECT_FLOAT_EQ(stone->Scale, 2.0f);
        const float* target = EffectThirdPosition(stone);
        EXPECT_FLOAT_EQ(target[0], start[0] + c.dx) << c.type;
        EXPECT_FLOAT_EQ(target[1], c.y) << c.type;
        EXPECT_FLOAT_EQ(target[2], 100.0f);
        EXPECT_FLOAT_EQ(EffectVelocity(stone)[0], c.dx * 0.001f);
        EXPECT_NEAR(EffectVelocity(stone)[1], (c.y - start[1]) * 0.001f, 1e-4f);
        EXPECT_FLOAT_EQ(EffectVelocity(stone)[2], 5.0f);
    }
}

TEST_F(CatapultStoneTest, ReportedFlightSendsOneReportThenLandsDentsAndShakes) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(216));
    SeedRandom(4242);
    OBJECT* stone = Fire(350, 1, hero);
    ASSERT_NE(stone, nullptr);
    EXPECT_FLOAT_EQ(EffectSpeed(stone), 29.0f);
    EXPECT_FLOAT_EQ(stone->Angle[2], 0.0f);
    EXPECT_FLOAT_EQ(EffectThirdPosition(stone)[0], start[0] + 1000.0f);
    int reportTick = 0, tick = 0;
    while (stone->Skin == 1 && tick < 300) {
        Tick(stone);
        ++tick;
        if (!reportTick && EffectHitFlag(stone) == 0) reportTick = tick;
    }
    // Below ground + 300 from tick 64 on, when the life time has fallen below 250; on the ground at 68.
    EXPECT_EQ(reportTick, 64);
    EXPECT_EQ(tick, 68);
    EXPECT_EQ(EffectSkill(stone), 0);
    const std::vector<uint8_t> report = {0xC1, 0x06, 0xB7, 0x04, 0x12, 0x56};
    EXPECT_EQ(wire.Next(report.size()), report);
    EXPECT_EQ(stone->Skin, 99);
    EXPECT_EQ(EffectLifeTime(stone), 39);
    EXPECT_EQ(stone->HiddenMesh, 99);
    EXPECT_FLOAT_EQ(stone->Position[2], kGround - 5.0f);
    EXPECT_EQ(Count(32240), 1);
    EXPECT_EQ(Count(32278, 7), 1);
    EXPECT_EQ(CallsOf("HitObjectsInBlock").back(), "350 250 touch");
    // The hero's own stone led the camera every tick.
    EXPECT_EQ(fakes::Count("SetCatapultCameraTarget"), 68);
    // The dent: only within two tiles of the impact, at most 30 deep.
    const int ix = static_cast<int>(stone->Position[0] / 100.0f), iy = static_cast<int>(stone->Position[1] / 100.0f);
    float deepest = 0.0f;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const float drop = kGround - g_TerrainHeight[y * 256 + x];
            if (std::max(std::abs(x - ix), std::abs(y - iy)) > 2) { ASSERT_EQ(drop, 0.0f) << x << " " << y; }
            deepest = std::max(deepest, drop);
        }
    EXPECT_GT(deepest, 10.0f);
    EXPECT_LE(deepest, 30.0f);
    // Halved for the dent: (r(8) - 8) x 0.05 lies in -0.4 .. -0.05.
    ASSERT_EQ(fakes::Count("SetCameraShake"), 1);
    const float shake = std::stof(CallsOf("SetCameraShake")[0]);
    EXPECT_LE(shake, -0.05f + 1e-6f);
    EXPECT_GE(shake, -0.4f - 1e-6f);
    // Landed: the players in range are knocked back on 14 ticks, the radius growing 357 .. 448.
    while (stone->Live) Tick(stone);
    const std::vector<std::string> knocks = CallsOf("SetActionInRange");
    ASSERT_EQ(knocks.size(), 14u);
    EXPECT_EQ(knocks.front(), "357 141");
    EXPECT_EQ(knocks.back(), "448 141");
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(CatapultStoneTest, ImpactDentsOnlyBelowTheCastleRowsAndShakesOnlyOnHighGround) {
    struct Case {
        float y, ground;
        bool dents, shakes;
    };
    for (const Case& c : {Case{5000.0f, 200.0f, true, true}, Case{10450.0f, 200.0f, false, true},
                          Case{5000.0f, 150.0f, false, false}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        std::fill(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS, c.ground);
        const float from[3] = {start[0], c.y, c.ground + 100.0f};
        const int shakesBefore = fakes::Count("SetCameraShake");
        OBJECT* stone = Fire(350, 0, nullptr, 0, from);
        ASSERT_NE(stone, nullptr);
        ASSERT_GT(FlyUntilLanded(stone), 0);
        float deepest = 0.0f;
        for (int k = 0; k < TERRAIN_CELLS; ++k) deepest = std::max(deepest, c.ground - g_TerrainHeight[k]);
        EXPECT_EQ(deepest > 0.0f, c.dents) << c.y << " " << c.ground;
        EXPECT_EQ(fakes::Count("SetCameraShake") - shakesBefore, c.shakes ? 1 : 0) << c.y << " " << c.ground;
    }
}

TEST_F(CatapultStoneTest, StoneWithoutBothReportBytesNeverReports) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(217));
    struct Case {
        int hitFlag, skill;
    };
    for (const Case& c : {Case{0, 0x56}, Case{0x12, 0}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* stone = FireWith(350, 1, hero, c.hitFlag, c.skill);
        ASSERT_NE(stone, nullptr);
        ASSERT_GT(FlyUntilLanded(stone), 0);
    }
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(CatapultStoneTest, LandedStonesKnockBackByWhoThrewThem) {
    struct Case {
        bool owned;
        std::vector<std::string> hero;
        int shockwaves;
    };
    // An ambient stone knocks the hero back once at impact; the window's stone each landed tick, 370 .. 630.
    std::vector<std::string> growing;
    for (int life = 14; life >= 1; --life) growing.push_back(std::to_string((15 - life) * 20 + 350) + " 141");
    for (const Case& c : {Case{false, {"350 141"}, 0}, Case{true, growing, 1}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        const size_t before = CallsOf("ApplySkillToHero").size();
        OBJECT* stone = Fire(350, 0, c.owned ? hero : nullptr, 0);
        ASSERT_NE(stone, nullptr);
        ASSERT_GT(FlyUntilLanded(stone), 0);
        EXPECT_EQ(stone->Skin, 88);
        EXPECT_EQ(Count(32278), c.shockwaves);
        while (stone->Live) Tick(stone);
        std::vector<std::string> calls = CallsOf("ApplySkillToHero");
        calls.erase(calls.begin(), calls.begin() + static_cast<long>(before));
        EXPECT_EQ(calls, c.hero) << c.owned;
    }
}

TEST_F(CatapultStoneTest, StoneStruckInFlightGetsEveryLandedTickOnAReusedSlot) {
    // The castle's strike test turns the stone as the siege does: landed, 15 ticks, impact done.
    fakes::g_BlockObjectsHit = [](OBJECT* o, bool touchOnly) {
        if (touchOnly) return false;
        o->Skin = 99, EffectLifeTime(o) = 15, o->HiddenMesh = 99;
        return true;
    };
    EffectFadeCounter(&g_EffectPool[0]) = 200;  // left by the slot's last effect
    OBJECT* stone = Fire(350, 0, nullptr, 0);
    ASSERT_EQ(stone, &g_EffectPool[0]);
    Tick(stone);
    ASSERT_EQ(stone->Skin, 99);
    const int sparks = CountParticles(32264);
    while (stone->Live) Tick(stone);
    EXPECT_EQ(CallsOf("SetActionInRange").size(), 14u);
    EXPECT_EQ(CountParticles(32264) - sparks, 14);
}

TEST_F(CatapultStoneTest, StoneAboveTheCeilingIsHiddenAndTrailsNoFire) {
    const float high[3] = {start[0], start[1], 1200.0f};
    OBJECT* stone = Fire(350, 0, nullptr, 0, high);
    ASSERT_NE(stone, nullptr);
    const float startZ = EffectStartPosition(stone)[2];
    Tick(stone);
    EXPECT_EQ(stone->HiddenMesh, -2);
    EXPECT_EQ(CountParticles(32071), 0);
    EXPECT_FLOAT_EQ(EffectStartPosition(stone)[2], startZ + 5.0f);
    EXPECT_FLOAT_EQ(stone->Position[2], startZ + 5.0f);
    Tick(stone);
    EXPECT_EQ(stone->HiddenMesh, -2);
    EXPECT_EQ(CountParticles(32071), 0);
}

TEST_F(CatapultStoneTest, ReportedStoneOfAnotherThrowerKeepsItsHeight) {
    OBJECT* stone = Fire(351, 1, other);
    ASSERT_NE(stone, nullptr);
    Tick(stone, 10);
    EXPECT_FLOAT_EQ(stone->Position[2], start[2]);
    EXPECT_GT(EffectStartPosition(stone)[2], start[2] + 50.0f);
    EXPECT_EQ(fakes::Count("SetCatapultCameraTarget"), 0);
}

TEST_F(CatapultStoneTest, FragmentBounceCostsFiveTicksAndStartsItRolling) {
    const float at[3] = {start[0], start[1], kGround + 5.0f};
    OBJECT* fragment = Make(350, 2, nullptr, 0.0f, -1, at);
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(EffectLifeTime(fragment), 50);
    EXPECT_FLOAT_EQ(EffectGravity(fragment), 10.0f);
    EffectSecondAngle(fragment)[2] = 90.0f;
    Tick(fragment);
    // 205 - 10 is below the ground: up to 250, 5 ticks gone, rolling 5 along the heading.
    EXPECT_EQ(EffectLifeTime(fragment), 50 - 5 - 1);
    EXPECT_NEAR(EffectGravity(fragment), -11.9f * 0.2f, 1e-4f);
    EXPECT_NEAR(std::hypot(fragment->Position[0] - at[0], fragment->Position[1] - at[1]), 5.0f, 1e-3f);
    EXPECT_NEAR(std::abs(fragment->Position[0] - at[0]), 5.0f, 1e-3f);
    EXPECT_NEAR(fragment->Position[2], kGround + 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(EffectVelocity(fragment)[1], 5.0f);
}

}  // namespace
}  // namespace fx
