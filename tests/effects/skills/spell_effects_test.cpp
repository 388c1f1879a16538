// Tests of the area spells: the hero's meteor and inferno requests and their ranges, the weapon whirl's
// arms, the growing inferno ring and the blizzard's landing.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/effects/skill_release_effects.h"
#include "effects/ribbons/ribbon_families.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/ribbons/ribbon_update.h"
#include "effects/skill_effect_mgr.h"
#include "effects/effect_family_fixture.h"
#include "net/request_wire.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

using SpellTest = EffectFamilyTest;
using SpellAttackTest = HeroAttackTest;

// Looks in the skill effect manager instead of g_EffectPool, because that is where the tests find
// effects cast by the hero. Gives nullptr when none of the type is live.
OBJECT* FirstHeroEffect(int type) {
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) {
        OBJECT* o = g_SkillEffectMgr.GetEffect(i);
        if (o->Live && o->Type == type) return o;
    }
    return nullptr;
}

TEST_F(SpellAttackTest, HerosMeteorAsksOnceWhenItLandsWithinOneHundredFifty) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(204));
    // Fills the entry at index 6, the same number that the spawn below passes as its skill.
    attributes.skills[6] = 24;
    g_pHero->Object.Live = 1;
    struct Case {
        float offset;
        // The two offsets lie 10 to either side of the limit of 150, so one landing must send a
        // request and the other must not.
        int requests;
    } cases[] = {{140.0f, 1}, {160.0f, 0}};
    for (const Case& c : cases) {
        SpawnEffect(292, origin, zero, white, 0, &g_pHero->Object, -1, 6, 0, 0, 0.0f, -1);
        OBJECT* meteor = FirstHeroEffect(292);
        ASSERT_NE(meteor, nullptr);
        int asked = 0;
        bool landed = false;
        while (meteor->Live) {
            // The monster is put beside the meteor again before each tick, because the meteor
            // moves as it falls. The offset must hold at the moment of landing, not at the spawn
            // point.
            const float beside[3] = {meteor->Position[0] + c.offset, meteor->Position[1], 0.0f};
            PlaceMonster(g_Characters[40], 0x0140, beside);
            // Updated directly with MAX_EFFECTS as the index, since this object sits in the
            // manager's slots and not in g_EffectPool.
            UpdateEffect(meteor, MAX_EFFECTS);
            // A meteor that ends with life left was stopped by the ground; one that merely ran out
            // of time would have none. The last pass of the loop decides the value.
            landed = !meteor->Live && EffectLifeTime(meteor) > 0;
            // The wire is read only after the landing and only where a request is due. The quiet
            // check after the loop then covers both a second request and an unwanted one.
            if (!meteor->Live && c.requests) asked += !wire.Next(WireSize(12)).empty();
        }
        EXPECT_TRUE(landed) << c.offset;
        EXPECT_FLOAT_EQ(meteor->Position[2], 0.0f);
        EXPECT_EQ(asked, c.requests) << c.offset;
        EXPECT_TRUE(wire.Quiet()) << c.offset;
        // Each piece may be of either type, so only the sum of the two is fixed.
        EXPECT_EQ(Count(235) + Count(236), 6);
        ClearEffectState();
        RegisterEffectFamilies();
    }
}

TEST_F(SpellAttackTest, MonstersMeteorLandsWithoutAsking) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(205));
    attributes.skills[6] = 24;
    other->Live = 1;
    OBJECT* meteor = Make(292, 0, other);
    ASSERT_NE(meteor, nullptr);
    while (meteor->Live) {
        // The monster is at the meteor's own position, well within range, so the missing request
        // can only be due to who cast it.
        PlaceMonster(g_Characters[40], 0x0140, meteor->Position);
        Tick(meteor);
    }
    EXPECT_EQ(Count(235) + Count(236), 6);
    EXPECT_TRUE(wire.Quiet());
    other->Live = 0;
}

// No tick is run here: the request must already be on the wire when the spawn returns. Distances
// of 390 and 410 enclose the limit of 400, and the last case shows that subtype 2 stays silent
// even at 10.
TEST_F(SpellAttackTest, HerosInfernoAsksAtCreationWithinFourHundredAndAnothersNever) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(206));
    attributes.skills[6] = 24;
    g_pHero->Object.Live = 1;
    other->Live = 1;
    struct Case {
        OBJECT* caster;
        int subType;
        float distance;
        bool asks;
    } cases[] = {{hero, 0, 390.0f, true}, {hero, 1, 390.0f, true}, {hero, 0, 410.0f, false},
                 {other, 0, 390.0f, false}, {hero, 2, 10.0f, false}};
    for (const Case& c : cases) {
        const float at[3] = {origin[0] + c.distance, origin[1], origin[2]};
        PlaceMonster(g_Characters[40], 0x0140, at);
        SpawnEffect(293, origin, zero, white, c.subType, c.caster, -1, 6, 0, 0, 0.0f, -1);
        if (c.asks) { EXPECT_FALSE(wire.Next(WireSize(12)).empty()) << c.subType << " " << c.distance; }
        EXPECT_TRUE(wire.Quiet()) << c.subType << " " << c.distance;
    }
    other->Live = 0;
}

TEST_F(SpellTest, WhirlDriverMakesFiveArmsThatFadeBySubTypeAndCircleByTheWeapon) {
    struct Case {
        int16_t weapon;
        // 1600 lies inside the range 1536 to 2047 that widens the circle, while 1535 and 2048 are
        // its nearest neighbours outside.
        float radius;
    } cases[] = {{1600, 180.0f}, {1535, 150.0f}, {2048, 150.0f}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        other->Live = 1;
        other->Position[0] = 4000.0f, other->Position[1] = 4000.0f, other->Position[2] = 0.0f;
        other->WeaponType = c.weapon;
        // Set to a known value so that the check after the spawn shows creation itself adding one,
        // before any tick.
        attributes.releaseCounter = 3;
        OBJECT* driver = Make(290, 0, other);
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(attributes.releaseCounter, 4);
        // The driver has ended after these five ticks and left five arms behind. The arms are
        // ticked one by one below.
        Tick(driver, 5);
        EXPECT_FALSE(driver->Live);
        int arms = 0;
        for (OBJECT& arm : g_EffectPool) {
            if (!arm.Live || arm.Type != 291) continue;
            ++arms;
            EXPECT_GE(arm.Skin, -1);
            EXPECT_LE(arm.Skin, 3);
            Tick(&arm);
            // Skins 1, 2 and 3 fade to 0.6, 0.5 and 0.4 on the first tick; -1 and 0 stay fully
            // opaque.
            const float expected = arm.Skin == 1 ? 0.6f : arm.Skin == 2 ? 0.5f : arm.Skin == 3 ? 0.4f : 1.0f;
            EXPECT_FLOAT_EQ(arm.Alpha, expected) << arm.Skin;
            // Distance is measured on the ground plane alone, so an arm's height does not affect
            // the radius.
            const float dx = arm.Position[0] - other->Position[0], dy = arm.Position[1] - other->Position[1];
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), c.radius, 1e-2f) << c.weapon;
        }
        EXPECT_EQ(arms, 5);
        // A subtype of -1 matches every arm and gives 5. Subtypes 0 to 3 give one arm each, which
        // leaves the fifth with a subtype outside that range.
        for (int sub = -1; sub <= 3; ++sub) EXPECT_EQ(Count(291, sub), sub < 0 ? 5 : 1) << sub;
    }
    other->WeaponType = 0;
    other->Live = 0;
    other->Position[0] = other->Position[1] = 0.0f;
}

// The whirl as the caster's release makes it: the arms circle wider round a caster whose right hand
// holds an item of types 1536 to 2047.
TEST_F(SpellTest, WhirlReleasedByTheCasterCirclesByItsRightHandWeapon) {
    const struct {
        int item;
        float radius;
    } cases[] = {{1600, 180.0f}, {5, 150.0f}};
    CHARACTER& caster = g_Characters[7];
    for (const auto& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        caster.Object.Live = 1;
        caster.Object.Position[0] = caster.Object.Position[1] = 4000.0f, caster.Object.Position[2] = 0.0f;
        // The weapon slot holds the item number raised by 1137, so 1600 is stored as 2737 and 5 as
        // 1142. The radius must follow the item number, not the stored one.
        caster.Weapon[0].Type = static_cast<int16_t>(1137 + c.item);
        caster.Skill = 41;
        float working[3] = {1.0f, 1.0f, 1.0f};
        // The release does not have to make the driver at once: the loop below counts the caster's
        // linked value down until it reports false, and only then is the driver looked for.
        SpawnSkillReleaseEffects(&caster, &caster.Object, working);
        while (caster.CountDownLinkedValue()) {
        }
        // Matched by owner as well as type, so the driver found is the one this caster released.
        OBJECT* driver = nullptr;
        for (OBJECT& e : g_EffectPool)
            if (e.Live && e.Type == 290 && e.Owner == &caster.Object) driver = &e;
        ASSERT_NE(driver, nullptr) << c.item;
        Tick(driver, 5);
        int arms = 0;
        for (OBJECT& arm : g_EffectPool) {
            if (!arm.Live || arm.Type != 291) continue;
            ++arms;
            Tick(&arm);
            const float dx = arm.Position[0] - 4000.0f, dy = arm.Position[1] - 4000.0f;
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), c.radius, 1e-2f) << c.item;
        }
        EXPECT_EQ(arms, 5) << c.item;
    }
    caster.Weapon[0].Type = -1;
    caster.Skill = 0;
    caster.Object.Live = 0;
    caster.Object.Position[0] = caster.Object.Position[1] = 0.0f;
}

TEST_F(SpellTest, InfernoRingSizedThirtyStartsAtThreeTenthsAndGrowsForItsTwelveTicks) {
    // The size of 30 travels in the key argument and becomes a scale of 30 / 100. The check below
    // that the target key is -1 shows that it is not also kept as a key.
    OBJECT* ring = Make(293, 2, nullptr, 0.0f, 30);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->Scale, 0.3f);
    EXPECT_EQ(EffectTargetKey(ring), -1);
    int ticks = 0;
    while (ring->Live) {
        Tick(ring), ++ticks;
        // Checked after the last tick too, where the scale reaches 0.3 + 0.04 x 12 = 0.78.
        EXPECT_NEAR(ring->Scale, 0.3f + 0.04f * ticks, 1e-5f);
    }
    EXPECT_EQ(ticks, 12);
}

TEST_F(SpellTest, BlizzardShardLeavesAnImpactWithItsKeyButFallsThroughAnUndrawnTile) {
    struct Case {
        bool voidTiles;
        int impacts;
    } cases[] = {{false, 1}, {true, 0}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        // Written over the whole grid in both cases, so neither depends on what the terrain held
        // before. 0x08 marks a tile as undrawn.
        for (int i = 0; i < TERRAIN_CELLS; ++i) g_TerrainAttribute[i] = c.voidTiles ? 0x08 : 0;
        const float at[3] = {5000.0f, 5000.0f, -560.0f};  // 40 above the ground once lifted by 600
        // Key 7 is given only to be found again on the impact.
        OBJECT* shard = Make(315, 0, nullptr, 0.0f, 7, at);
        ASSERT_NE(shard, nullptr);
        float lastZ = 0.0f;
        while (shard->Live) lastZ = shard->Position[2], Tick(shard);
        EXPECT_EQ(Count(315, 1), c.impacts) << c.voidTiles;
        if (!c.impacts) continue;
        OBJECT* impact = First(315, 1);
        EXPECT_EQ(EffectTargetKey(impact), 7);
        EXPECT_EQ(EffectLifeTime(impact), 20);
        EXPECT_LT(impact->Position[2], 50.0f);
        // The height before the shard's final tick was still above the ground, so the impact came
        // from crossing it during that tick.
        EXPECT_GT(lastZ, 0.0f);
    }
}

TEST_F(SpellTest, ATrailedBlizzardShardFacesWhereItsBoltsEnd) {
    // Needed for this test because it looks at the bolts in the ribbon pool, which the shard makes
    // while it is being created.
    RegisterRibbonFamilies();
    const float heading[3] = {0.0f, 0.0f, 45.0f};
    OBJECT* shard = Make(315, 2, nullptr, 0.0f, 3, nullptr, heading);
    int bolts = 0;
    for (const RibbonTrail& r : g_RibbonPool) bolts += r.Live && r.Type == 32135 && r.SubType == 4 ? 1 : 0;
    // The registrations are undone before the first assertion that can leave the test early, so
    // they do not reach later tests.
    ClearRibbonCreations();
    ClearRibbonBehaviours();
    ASSERT_NE(shard, nullptr);
    EXPECT_GE(bolts, 1);
    // Its bolts run from the shard straight up, so the turn leaves it at 180.
    EXPECT_FLOAT_EQ(shard->Angle[2], 180.0f);
}

}  // namespace
}  // namespace fx
