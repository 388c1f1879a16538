// Effect queries and removal over both pools, the removal clean-ups and the energy-ribbon spawners.
#include <cmath>

#include "core/math_3d.h"
#include "effects/effect_fixture.h"
#include "effects/effect_queries.h"
#include "data/world_number.h"
#include "fakes/items/effects_calls.h"

namespace {

using fx::EffectTest;

OBJECT& Put(OBJECT& o, int type, int subType, OBJECT* owner) {
    o.Live = 1;
    o.Type = type;
    o.Skin = subType;
    o.Owner = owner;
    return o;
}

TEST_F(EffectTest, RemoveEffectsOfLooksInTheHeroPoolOnlyAfterAMiss) {
    Put(g_EffectPool[4], 292, 1, hero);
    Put(*g_SkillEffectMgr.GetEffect(0), 292, 0, hero);
    Put(*g_SkillEffectMgr.GetEffect(1), 292, 2, hero);
    Put(g_EffectPool[5], 292, 1, other);

    EXPECT_TRUE(RemoveEffectsOf(292, hero, -1));
    EXPECT_EQ(g_EffectPool[4].Live, 0);
    EXPECT_EQ(g_EffectPool[4].Owner, nullptr);
    EXPECT_EQ(g_EffectPool[5].Live, 1);  // another owner
    EXPECT_EQ(fx::LiveHeroEffects(), 2);

    // A miss in the effect pool: the hero pool answers, and any sub-type matches.
    EXPECT_TRUE(RemoveEffectsOf(292, hero, -1));
    EXPECT_EQ(fx::LiveHeroEffects(), 0);
    EXPECT_FALSE(RemoveEffectsOf(292, hero, -1));

    Put(*g_SkillEffectMgr.GetEffect(2), 292, 2, hero);
    EXPECT_FALSE(RemoveEffectsOf(292, hero, 1));
    EXPECT_TRUE(RemoveEffectsOf(292, hero, 2));
}

TEST_F(EffectTest, HasEffectAndRemoveByType) {
    Put(*g_SkillEffectMgr.GetEffect(3), 415, 6, hero);
    Put(g_EffectPool[9], 415, 1, other);
    EXPECT_TRUE(HasEffect(415, hero, -1));
    EXPECT_TRUE(HasEffect(415, hero, 6));
    EXPECT_FALSE(HasEffect(415, hero, 5));
    EXPECT_TRUE(HasEffectOf(415, other));
    EXPECT_FALSE(HasEffectOf(416, other));
    RemoveEffectsOfType(415);
    EXPECT_FALSE(HasEffectOf(415, hero));
    EXPECT_FALSE(HasEffectOf(415, other));
}

TEST_F(EffectTest, RemovingA445TakesExactlyItsSixRibbons) {
    OBJECT& e = Put(g_EffectPool[2], 445, 1, nullptr);
    OBJECT& otherEffect = Put(g_EffectPool[3], 445, 1, nullptr);
    for (int sub = 46; sub <= 55; ++sub) SpawnRibbon(32223, origin, origin, zero, sub, &e, 10.0f);
    SpawnRibbon(32223, origin, origin, zero, 50, &otherEffect, 10.0f);
    SpawnRibbon(32224, origin, origin, zero, 50, &e, 10.0f);
    RemoveEffect(&e);
    EXPECT_EQ(e.Live, 0);
    int live = 0;
    for (const RibbonTrail& r : g_RibbonPool) {
        if (!r.Live) continue;
        ++live;
        const bool own = r.Type == 32223 && r.Target == &e;
        EXPECT_FALSE(own && r.SubType >= 48 && r.SubType <= 53) << r.SubType;
    }
    EXPECT_EQ(live, 6);  // 46, 47, 54, 55, the other effect's and the other type's
}

TEST_F(EffectTest, RemovingA506EndsItsObjectSwingTrails) {
    OBJECT& e = Put(g_EffectPool[0], 506, 0, nullptr);
    OBJECT& keep = Put(g_EffectPool[1], 507, 0, nullptr);
    for (int key = 1; key <= 3; ++key) AddObjectSwingPoint(&e, origin, origin, white, 0, false, key, 20);
    AddObjectSwingPoint(&keep, origin, origin, white, 0, false, 1, 20);
    RemoveEffect(&e);
    int live = 0;
    for (const ObjectSwingTrail& t : g_ObjectSwingTrails) live += t.Live;
    EXPECT_EQ(live, 1);
    EXPECT_EQ(g_ObjectSwingTrails[3].Owner, &keep);
}

TEST_F(EffectTest, DetachFromOwnerTypeClearsEvenFreeSlots) {
    OBJECT owner;
    owner.Type = 420;
    Put(g_EffectPool[0], 326, 0, &owner);
    Put(g_EffectPool[1], 326, 0, &owner).Live = 0;
    Put(g_EffectPool[2], 327, 0, &owner);
    Put(*g_SkillEffectMgr.GetEffect(0), 326, 0, &owner);
    DetachEffectsFromOwnerType(-1);
    EXPECT_EQ(g_EffectPool[0].Owner, &owner);
    DetachEffectsFromOwnerType(421);
    EXPECT_EQ(g_EffectPool[0].Owner, &owner);
    DetachEffectsFromOwnerType(420);
    EXPECT_EQ(g_EffectPool[0].Owner, nullptr);
    EXPECT_EQ(g_EffectPool[1].Owner, nullptr);
    EXPECT_EQ(g_EffectPool[2].Owner, &owner);
    EXPECT_EQ(g_SkillEffectMgr.GetEffect(0)->Owner, &owner);
    EXPECT_EQ(g_EffectPool[0].Live, 1);
}

TEST_F(EffectTest, ValueInList) {
    const int32_t list[] = {4, 9, -3};
    EXPECT_FALSE(IsValueInList(list, 0, 4));
    EXPECT_TRUE(IsValueInList(list, 3, -3));
    EXPECT_FALSE(IsValueInList(list, 2, -3));
}

TEST_F(EffectTest, GuildRingIsRenewedOnlyInTeamBattleWorlds) {
    const int savedWorld = g_MapManager.WorldActive;
    hero->Position[0] = 1234.0f;
    Put(g_EffectPool[6], 32143, 0, hero);
    Put(g_EffectPool[7], 32143, 1, hero);
    g_MapManager.WorldActive = 77;
    RefreshHeroGuildRing();  // the item rules know no team-battle world yet
    EXPECT_EQ(g_EffectPool[6].Live, 0);
    EXPECT_EQ(g_EffectPool[7].Live, 1);
    EXPECT_EQ(fx::LiveEffects(), 1);

    fakes::g_iTeamBattleWorld = 77;
    RefreshHeroGuildRing();
    RefreshHeroGuildRing();  // never two
    int rings = 0;
    for (const OBJECT& o : g_EffectPool)
        if (IsEffectOf(o, 32143, hero, 0)) {
            ++rings;
            EXPECT_FLOAT_EQ(o.Position[0], 1234.0f);
        }
    EXPECT_EQ(rings, 1);
    g_MapManager.WorldActive = 78;
    RefreshHeroGuildRing();
    EXPECT_FALSE(HasEffect(32143, hero, 0));
    EXPECT_TRUE(HasEffect(32143, hero, 1));
    g_MapManager.WorldActive = savedWorld;
}

TEST_F(EffectTest, EnergyRibbonsStartOutOnARandomDirection) {
    OBJECT& e = Put(g_EffectPool[0], 300, 5, other);
    e.Position[0] = 500.0f;
    e.Position[1] = 600.0f;
    e.Position[2] = 70.0f;
    fx::Lcg lcg{kSeed};
    SpawnEnergyRibbonsToEffect(&e);
    SpawnEnergyRibbonsAt(hero, origin);
    for (int i = 0; i < 6; ++i) {
        const RibbonTrail& r = g_RibbonPool[i];
        const bool toEffect = i < 3;
        const float* point = toEffect ? e.Position : origin;
        const float reach = toEffect ? 200.0f : 500.0f;
        vec3_t angle = {static_cast<float>(lcg.Next() % 90), 0.0f, 0.0f};
        angle[2] = static_cast<float>(lcg.Next() % 360);
        EXPECT_EQ(r.Type, 32224);
        EXPECT_EQ(r.SubType, toEffect ? 11 : 8);
        EXPECT_FLOAT_EQ(r.Width, toEffect ? 5.0f : 10.0f);
        EXPECT_EQ(r.Target, toEffect ? other : hero);
        EXPECT_FLOAT_EQ(r.Angle[0], angle[0]) << i;
        EXPECT_FLOAT_EQ(r.Angle[2], angle[2]) << i;
        const float dx = r.Position[0] - point[0], dy = r.Position[1] - point[1];
        const float dz = r.Position[2] - 120.0f - point[2];
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), reach, 0.01f) << i;
        // Not all from one side: the start lies against the turned forward axis.
        mat34_t m;
        EulerToMatrix(angle, m);
        const vec3_t fwd = {0.0f, -reach, 0.0f};
        vec3_t t;
        RotateVector(fwd, m, t);
        EXPECT_NEAR(r.Position[0], point[0] - t[0], 0.01f);
    }
}

}  // namespace
