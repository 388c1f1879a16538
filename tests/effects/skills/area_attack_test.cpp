// Tests of the effect hits and the area-attack request as the server receives it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/hero_attributes.h"
#include "data/world_number.h"
#include "effects/skills/area_attack.h"
#include "effects/magic_serial.h"
#include "effects/effect_fixture.h"
#include "fakes/world_modules/world_calls.h"
#include "net/request_wire.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace fx {
namespace {

class AreaAttackTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        savedAttributes = g_HeroAttributes;
        std::memset(&attributes, 0, sizeof attributes);
        g_HeroAttributes = &attributes;
        for (CHARACTER& c : g_Characters) {
            c.Object.Live = 0;
            c.Dying = 0;
            c.SpinCounter = 0;
        }
        std::memcpy(savedName, g_pHero->Name, sizeof savedName);
        std::memset(g_pHero->Name, 0, sizeof g_pHero->Name);
        std::strcpy(g_pHero->Name, "Tamsin");
        PlaceCharacter(*g_pHero, 1, 0, 12300.0f, 200.0f);
        g_MagicSerial = 0;
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
    }
    void TearDown() override {
        // The maker's name a test gives the hero keeps every later request of his from going out.
        std::memcpy(g_pHero->Name, savedName, sizeof savedName);
        for (CHARACTER& c : g_Characters) c.Object.Live = 0;
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
        g_HeroAttributes = savedAttributes;
        g_MapManager.WorldActive = savedWorld;
        EffectTest::TearDown();
    }
    static void PlaceCharacter(CHARACTER& c, int kind, int key, float x, float y) {
        c.Object.Live = 1;
        c.Object.Visible = 1;
        c.Object.Kind = static_cast<uint8_t>(kind);
        c.Object.Position[0] = x;
        c.Object.Position[1] = y;
        c.Object.Position[2] = 0.0f;
        c.Key = static_cast<int16_t>(key);
        c.MonsterType = 0;
        c.Dying = 0;
    }
    // A frame read back plain: C1 size DB skill(hi, lo) tileX tileY serial count keys(hi, lo)... final.
    static std::vector<uint8_t> Expected(int skill, int tx, int ty, int serial, std::vector<int> keys, int last) {
        std::vector<uint8_t> f = {0xC1, 0, 0xDB, uint8_t(skill >> 8), uint8_t(skill & 0xFF), uint8_t(tx),
                                  uint8_t(ty), uint8_t(serial), uint8_t(keys.size())};
        for (int k : keys) f.push_back(uint8_t(k >> 8)), f.push_back(uint8_t(k & 0xFF));
        f.push_back(uint8_t(last));
        f[1] = uint8_t(f.size());
        return f;
    }
    const float point[3] = {12345.6f, 250.9f, 0.0f};
    HeroAttributes attributes;
    HeroAttributes* savedAttributes = nullptr;
    int savedWorld = 0;
    char savedName[sizeof(CHARACTER::Name)] = {};
};

// The enciphered size of a plain C1 frame on the wire: the serial joins the data, 8-byte blocks of 11.
size_t WireSize(size_t plain) { return 2 + ((plain - 1 + 7) / 8) * 11; }

TEST_F(AreaAttackTest, RequestCarriesSkillTilesSerialAndTheFirstFiveTargetsInTableOrder) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(91));
    attributes.skills[3] = 0x1A2;
    // Six monsters in range after a dying one, one out of range and a player without the target key.
    PlaceCharacter(g_Characters[5], 2, 0x0777, 12345.0f, 250.0f);
    g_Characters[5].Dying = 1;
    PlaceCharacter(g_Characters[6], 2, 0x0888, 12345.0f + 151.0f, 250.9f);
    PlaceCharacter(g_Characters[7], 1, 0x0999, 12345.0f, 250.0f);
    PlaceCharacter(g_Characters[8], 1, 0x0456, 12345.0f, 250.0f);  // the target player
    for (int i = 0; i < 6; ++i) PlaceCharacter(g_Characters[10 + i], 2, 0x0100 + i, 12340.0f + i, 260.0f);
    g_pHero->Object.Position[0] = 12345.0f;  // the hero stands on the point and is never a target
    uint8_t serial = 77;
    g_MagicSerial = 49;
    EXPECT_TRUE(RequestAreaAttack(3, point, 150.0f, &serial, 0x0456, 9));
    EXPECT_EQ(serial, 50);
    const std::vector<uint8_t> five = Expected(0x1A2, 123, 2, 50, {0x456, 0x100, 0x101, 0x102, 0x103}, 9);
    EXPECT_EQ(five.size(), 20u);
    EXPECT_EQ(wire.Next(WireSize(five.size())), five);

    // The next request carries serial 1 after 50; a lone monster gives count 1.
    for (int i = 1; i < 6; ++i) g_Characters[10 + i].Object.Live = 0;
    g_Characters[8].Object.Live = 0;
    EXPECT_TRUE(RequestAreaAttack(3, point, 150.0f, &serial, -1, 0));
    EXPECT_EQ(serial, 1);
    const std::vector<uint8_t> one = Expected(0x1A2, 123, 2, 1, {0x100}, 0);
    EXPECT_EQ(wire.Next(WireSize(one.size())), one);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(AreaAttackTest, SilentCasesAndTheRefusals) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(92));
    uint8_t serial = 0;
    // Nothing in range.
    attributes.skills[0] = 40;
    EXPECT_FALSE(RequestAreaAttack(0, point, 150.0f, &serial, -1, 0));
    PlaceCharacter(g_Characters[20], 2, 0x0200, 12345.0f, 250.0f);
    // Skill 235 and a hero named with the quiet name find their target and send nothing.
    attributes.skills[1] = 235;
    EXPECT_TRUE(RequestAreaAttack(1, point, 150.0f, &serial, -1, 0));
    std::strcpy(g_pHero->Name, "xHalvornx");
    EXPECT_TRUE(RequestAreaAttack(0, point, 150.0f, &serial, -1, 0));
    std::strcpy(g_pHero->Name, "Tamsin");
    EXPECT_EQ(g_MagicSerial, 0);
    // A slot outside the list is refused rather than read past it.
    EXPECT_FALSE(RequestAreaAttack(AREA_ATTACK_SKILL_SLOTS, point, 150.0f, &serial, -1, 0));
    EXPECT_FALSE(RequestAreaAttack(-1, point, 150.0f, &serial, -1, 0));
    // During a siege on the siege world a protected tile refuses; elsewhere any player is a target.
    g_MapManager.WorldActive = 30;
    fakes::g_bCastleSiegeInProgress = true;
    g_TerrainAttribute[2 * TERRAIN_SIZE + 123] = 0x100;
    EXPECT_EQ(GetTerrainAttributeAt(point[0], point[1]), 0x100);
    EXPECT_FALSE(RequestAreaAttack(0, point, 150.0f, &serial, -1, 0));
    EXPECT_TRUE(wire.Quiet());
    g_TerrainAttribute[2 * TERRAIN_SIZE + 123] = 0;
    g_Characters[20].Object.Live = 0;
    PlaceCharacter(g_Characters[21], 1, 0x0321, 12345.0f, 250.0f);
    EXPECT_TRUE(RequestAreaAttack(0, point, 150.0f, &serial, -1, 0));
    const std::vector<uint8_t> player = Expected(40, 123, 2, 1, {0x321}, 0);
    EXPECT_EQ(wire.Next(WireSize(player.size())), player);
    // Outside the siege that player is no target.
    fakes::g_bCastleSiegeInProgress = false;
    EXPECT_FALSE(RequestAreaAttack(0, point, 150.0f, &serial, -1, 0));
}

TEST_F(AreaAttackTest, SpinningSkillsTurnTargetsButNotTheSpinProofMonsters) {
    attributes.skills[2] = 385;
    PlaceCharacter(g_Characters[30], 2, 1, 12345.0f, 250.0f);
    PlaceCharacter(g_Characters[31], 2, 2, 12345.0f, 250.0f);
    g_Characters[31].MonsterType = 526;
    g_Characters[31].SpinCounter = 4;
    std::strcpy(g_pHero->Name, "Halvorn");  // nothing goes out
    uint8_t serial = 0;
    EXPECT_TRUE(RequestAreaAttack(2, point, 150.0f, &serial, -1, 0));
    EXPECT_EQ(g_Characters[30].SpinCounter, 10);
    EXPECT_EQ(g_Characters[31].SpinCounter, 0);
}

TEST_F(AreaAttackTest, HitTestSkipsOwnerHeroAndDyingAndMeasuresOnTheGround) {
    OBJECT* dart = &g_EffectPool[0];
    dart->Live = 1;
    dart->Owner = &g_Characters[40].Object;
    dart->Position[0] = 5000.0f, dart->Position[1] = 5000.0f, dart->Position[2] = 900.0f;
    PlaceCharacter(g_Characters[40], 2, 1, 5000.0f, 5000.0f);  // the owner
    g_pHero->Object.Position[0] = 5050.0f, g_pHero->Object.Position[1] = 5000.0f;
    EXPECT_FALSE(EffectHitsCharacter(dart, 100.0f, 0));
    // A monster's dart that excludes monsters can touch the hero; height does not count.
    EXPECT_TRUE(EffectHitsCharacter(dart, 100.0f, 2));
    PlaceCharacter(g_Characters[41], 2, 2, 5000.0f, 5099.0f);
    EXPECT_TRUE(EffectHitsCharacter(dart, 100.0f, 0));
    g_Characters[41].Dying = 1;
    EXPECT_FALSE(EffectHitsCharacter(dart, 100.0f, 0));

    int16_t keys[3] = {2, 0, 0};
    int count = 1;
    g_Characters[41].Dying = 0;
    PlaceCharacter(g_Characters[42], 1, 7, 5000.0f, 5000.0f);
    PlaceCharacter(g_Characters[43], 2, 9, 5000.0f, 5000.0f);
    EXPECT_TRUE(CollectCharactersInRange(dart->Position, 100.0f, 7, keys, &count, 3));
    EXPECT_EQ(count, 3);  // 1 (the owner here is just a monster) fills the list; 2 was there already
    EXPECT_EQ(keys[1], 1);
    EXPECT_EQ(keys[2], 7);
    EXPECT_FALSE(CollectCharactersInRange(dart->Position, 100.0f, 7, keys, &count, 3));
}

TEST_F(AreaAttackTest, DartsOfType415AskOnlyForTheHerosOwnAndProjectilesStopOnSiegeTiles) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(93));
    attributes.skills[4] = 70;
    PlaceCharacter(g_Characters[50], 2, 0x0155, 12345.0f, 250.0f);
    PlaceCharacter(g_Characters[51], 2, 0x0156, 0.0f, 0.0f);
    OBJECT* dart = &g_EffectPool[0];
    dart->Live = 1;
    dart->Type = 415;
    dart->Skin = 99;
    EffectSkill(dart) = 4;
    SetEffectTargetKey(dart, -1);
    EffectHitPause(dart) = 3;
    dart->Position[0] = point[0], dart->Position[1] = point[1];
    dart->Owner = &g_Characters[51].Object;  // a monster's dart: no request, but it ends on the hit
    ProcessEffectHit(dart);
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(dart->Live, 0);
    dart->Live = 1;
    dart->Owner = &g_pHero->Object;
    ProcessEffectHit(dart);
    const std::vector<uint8_t> frame = Expected(70, 123, 2, 1, {0x155}, 3);
    EXPECT_EQ(wire.Next(WireSize(frame.size())), frame);
    // A slot beyond the list sends nothing.
    dart->Live = 1;
    EffectSkill(dart) = 400;
    ProcessEffectHit(dart);
    EXPECT_TRUE(wire.Quiet());

    fakes::g_bCastleSiegeInProgress = true;
    g_TerrainAttribute[2 * TERRAIN_SIZE + 123] = 0x100;
    dart->Live = 1;
    EffectLifeTime(dart) = 9;
    EffectSpeed(dart) = 4.0f;
    EffectVelocity(dart)[1] = -20.0f;
    ProcessEffectHit(dart);
    EXPECT_EQ(EffectLifeTime(dart), 4);
    EXPECT_EQ(EffectSpeed(dart), 0.0f);
    EXPECT_EQ(EffectVelocity(dart)[1], 0.0f);
    EXPECT_EQ(dart->Live, 1);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(AreaAttackTest, HerosHittingProjectileAsksOnHalfTheTicksAndEndsOnAHit) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(94));
    attributes.skills[6] = 51;
    PlaceCharacter(g_Characters[60], 2, 0x0160, 12345.0f, 250.0f);
    OBJECT* bolt = &g_EffectPool[0];
    bolt->Live = 1;
    bolt->Type = 273;
    bolt->Skin = 0;
    bolt->Owner = &g_pHero->Object;
    EffectHitFlag(bolt) = 1;
    EffectSkill(bolt) = 6;
    SetEffectTargetKey(bolt, -1);
    bolt->Position[0] = point[0], bolt->Position[1] = point[1];
    SetRandomScript({1});  // an odd draw: no check this tick
    ProcessEffectHit(bolt);
    EXPECT_EQ(bolt->Live, 1);
    EXPECT_TRUE(wire.Quiet());
    SetRandomScript({0});
    ProcessEffectHit(bolt);
    SetRandomScript({});
    EXPECT_EQ(bolt->Live, 0);
    EXPECT_EQ(EffectMagicSerial(bolt), 1);
    const std::vector<uint8_t> frame = Expected(51, 123, 2, 1, {0x160}, 0);
    EXPECT_EQ(wire.Next(WireSize(frame.size())), frame);
    EXPECT_GT(LiveCount(g_ParticlePool, MAX_PARTICLES), 0);  // type 273 bursts
}

}  // namespace
}  // namespace fx

namespace fx {
namespace {

TEST_F(AreaAttackTest, PiercingSkillGoesOnThroughItsTargetsWithAPause) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(95));
    attributes.skills[8] = 52;
    PlaceCharacter(g_Characters[61], 2, 0x0161, 12345.0f, 250.0f);
    g_pHero->Object.Position[0] = 12345.0f;
    OBJECT* bolt = &g_EffectPool[0];
    bolt->Live = 1;
    bolt->Type = 273;
    bolt->Skin = 2;
    bolt->Owner = &g_pHero->Object;
    EffectHitFlag(bolt) = 1;
    EffectSkill(bolt) = 8;
    SetEffectTargetKey(bolt, -1);
    bolt->Position[0] = point[0], bolt->Position[1] = point[1];
    for (RibbonTrail& r : g_RibbonPool) r = RibbonTrail{};
    SetRandomScript({0});
    ProcessEffectHit(bolt);
    EXPECT_EQ(bolt->Live, 1);
    EXPECT_EQ(EffectHitPause(bolt), 5);
    int bursts = 0;
    for (const RibbonTrail& r : g_RibbonPool) bursts += (r.Live && r.Type == 32131) ? 1 : 0;
    EXPECT_EQ(bursts, 1);
    const std::vector<uint8_t> frame = Expected(52, 123, 2, 1, {0x161}, 0);
    EXPECT_EQ(wire.Next(WireSize(frame.size())), frame);
    // Five checked ticks count the pause down without a request; the sixth asks again.
    for (int i = 0; i < 5; ++i) {
        SetRandomScript({0});
        ProcessEffectHit(bolt);
    }
    EXPECT_EQ(EffectHitPause(bolt), 0);
    EXPECT_TRUE(wire.Quiet());
    SetRandomScript({0});
    ProcessEffectHit(bolt);
    SetRandomScript({});
    const std::vector<uint8_t> next = Expected(52, 123, 2, 2, {0x161}, 0);
    EXPECT_EQ(wire.Next(WireSize(next.size())), next);
    for (RibbonTrail& r : g_RibbonPool) r = RibbonTrail{};
}

}  // namespace
}  // namespace fx
