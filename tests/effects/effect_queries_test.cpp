// Effect queries and removal over both pools, the removal clean-ups and the energy-ribbon spawners.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/math_3d.h"
#include "effects/effect_fixture.h"
#include "effects/effect_queries.h"
#include "data/world_number.h"
#include "fakes/items/effects_calls.h"

namespace {

using fx::EffectTest;

// Writes an effect straight into a chosen slot of either pool, bypassing the creator's routing,
// and files it under its owner with NoteEffectOwner so that the owner queries can find it. The
// first tests build small scenes this way, with near misses in type, sub-type or owner that a
// removal must leave alone. The later ones make long pseudo-random runs and compare the queries
// with a plain scan of the pools. Both rely on the fixture to start them with empty pools.
OBJECT& Put(OBJECT& o, int type, int subType, OBJECT* owner) {
    o.Live = 1;
    o.Type = type;
    o.Skin = subType;
    o.Owner = owner;
    NoteEffectOwner(&o);
    return o;
}

TEST_F(EffectTest, RemoveEffectsOfLooksInTheHeroPoolOnlyAfterAMiss) {
    Put(g_EffectPool[4], 292, 1, hero);
    Put(*g_SkillEffectMgr.GetEffect(0), 292, 0, hero);
    Put(*g_SkillEffectMgr.GetEffect(1), 292, 2, hero);
    Put(g_EffectPool[5], 292, 1, other);

    // A sub-type of -1 matches any sub-type.
    EXPECT_TRUE(RemoveEffectsOf(292, hero, -1));
    EXPECT_EQ(g_EffectPool[4].Live, 0);
    // Removal also lets go of the owner, so the freed slot holds no pointer to it.
    EXPECT_EQ(g_EffectPool[4].Owner, nullptr);
    EXPECT_EQ(g_EffectPool[5].Live, 1);  // another owner
    // The effect pool had a match, so the two matching hero slots were not touched by this call.
    EXPECT_EQ(fx::LiveHeroEffects(), 2);

    // A miss in the effect pool: the hero pool answers, and any sub-type matches.
    EXPECT_TRUE(RemoveEffectsOf(292, hero, -1));
    EXPECT_EQ(fx::LiveHeroEffects(), 0);
    EXPECT_FALSE(RemoveEffectsOf(292, hero, -1));

    Put(*g_SkillEffectMgr.GetEffect(2), 292, 2, hero);
    // The one effect left has sub-type 2, so asking for 1 removes nothing and returns false.
    EXPECT_FALSE(RemoveEffectsOf(292, hero, 1));
    EXPECT_TRUE(RemoveEffectsOf(292, hero, 2));
}

TEST_F(EffectTest, HasEffectAndRemoveByType) {
    Put(*g_SkillEffectMgr.GetEffect(3), 415, 6, hero);
    Put(g_EffectPool[9], 415, 1, other);
    EXPECT_TRUE(HasEffect(415, hero, -1));
    EXPECT_TRUE(HasEffect(415, hero, 6));
    EXPECT_FALSE(HasEffect(415, hero, 5));
    // HasEffectOf takes no sub-type and matches on type and owner.
    EXPECT_TRUE(HasEffectOf(415, other));
    EXPECT_FALSE(HasEffectOf(416, other));
    // Unlike RemoveEffectsOf, one call clears both pools, whoever the owner is.
    RemoveEffectsOfType(415);
    EXPECT_FALSE(HasEffectOf(415, hero));
    EXPECT_FALSE(HasEffectOf(415, other));
}

TEST_F(EffectTest, RemovingA445TakesExactlyItsSixRibbons) {
    OBJECT& e = Put(g_EffectPool[2], 445, 1, nullptr);
    OBJECT& otherEffect = Put(g_EffectPool[3], 445, 1, nullptr);
    // Ten ribbons, two beyond each end of the range 48 to 53 that goes with the effect, so an
    // error of one at either end changes the count.
    for (int sub = 46; sub <= 55; ++sub) SpawnRibbon(32223, origin, origin, zero, sub, &e, 10.0f);
    // The next two differ from a doomed ribbon in one thing each: the target here, the type below.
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
    // Each key starts a trail of its own, so these fill slots 0 to 2 and the one for keep lands in
    // slot 3.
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
    // The slot is free again but still holds its owner pointer, which the detachment must clear
    // too.
    Put(g_EffectPool[1], 326, 0, &owner).Live = 0;
    Put(g_EffectPool[2], 327, 0, &owner);
    Put(*g_SkillEffectMgr.GetEffect(0), 326, 0, &owner);
    // Neither -1 nor a type that no owner has detaches anything, so -1 is no wildcard here.
    DetachEffectsFromOwnerType(-1);
    EXPECT_EQ(g_EffectPool[0].Owner, &owner);
    DetachEffectsFromOwnerType(421);
    EXPECT_EQ(g_EffectPool[0].Owner, &owner);
    DetachEffectsFromOwnerType(420);
    EXPECT_EQ(g_EffectPool[0].Owner, nullptr);
    EXPECT_EQ(g_EffectPool[1].Owner, nullptr);
    // The type compared with 420 is the owner's, but the effect's own type counts as well: the 327
    // keeps its owner.
    EXPECT_EQ(g_EffectPool[2].Owner, &owner);
    // The hero pool is left out of the detachment, even for a matching 326.
    EXPECT_EQ(g_SkillEffectMgr.GetEffect(0)->Owner, &owner);
    // Detached effects live on without an owner; they are not removed.
    EXPECT_EQ(g_EffectPool[0].Live, 1);
}

TEST_F(EffectTest, ValueInList) {
    const int32_t list[] = {4, 9, -3};
    // The second argument is the length. With 0 nothing matches, and with 2 the -3 in third place
    // is out of reach.
    EXPECT_FALSE(IsValueInList(list, 0, 4));
    EXPECT_TRUE(IsValueInList(list, 3, -3));
    EXPECT_FALSE(IsValueInList(list, 2, -3));
}

TEST_F(EffectTest, GuildRingIsRenewedOnlyInTeamBattleWorlds) {
    const int savedWorld = g_MapManager.WorldActive;
    // A position of its own, to show further down that the new ring is made where the hero stands.
    hero->Position[0] = 1234.0f;
    Put(g_EffectPool[6], 32143, 0, hero);
    Put(g_EffectPool[7], 32143, 1, hero);
    g_MapManager.WorldActive = 77;
    RefreshHeroGuildRing();  // the item rules know no team-battle world yet
    // The old ring goes even when no new one follows. Sub-type 1 belongs to something else and
    // stays through every refresh.
    EXPECT_EQ(g_EffectPool[6].Live, 0);
    EXPECT_EQ(g_EffectPool[7].Live, 1);
    EXPECT_EQ(fx::LiveEffects(), 1);

    fakes::g_iTeamBattleWorld = 77;
    RefreshHeroGuildRing();
    // The second call removes the ring of the first before making its own, so the count stays at
    // one.
    RefreshHeroGuildRing();  // never two
    int rings = 0;
    for (const OBJECT& o : g_EffectPool)
        if (IsEffectOf(o, 32143, hero, 0)) {
            ++rings;
            EXPECT_FLOAT_EQ(o.Position[0], 1234.0f);
        }
    EXPECT_EQ(rings, 1);
    // Leaving the team-battle world takes the ring away at the next refresh.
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
    // Replays the random draws of the two spawners, so it must start from the same seed and draw
    // in the same order.
    fx::Lcg lcg{kSeed};
    SpawnEnergyRibbonsToEffect(&e);
    SpawnEnergyRibbonsAt(hero, origin);
    for (int i = 0; i < 6; ++i) {
        const RibbonTrail& r = g_RibbonPool[i];
        // The first call fills ribbon slots 0 to 2 and the second 3 to 5.
        const bool toEffect = i < 3;
        const float* point = toEffect ? e.Position : origin;
        const float reach = toEffect ? 200.0f : 500.0f;
        // Two draws for each ribbon, first the tilt and then the turn. Separate statements keep
        // that order.
        vec3_t angle = {static_cast<float>(lcg.Next() % 90), 0.0f, 0.0f};
        angle[2] = static_cast<float>(lcg.Next() % 360);
        EXPECT_EQ(r.Type, 32224);
        EXPECT_EQ(r.SubType, toEffect ? 11 : 8);
        EXPECT_FLOAT_EQ(r.Width, toEffect ? 5.0f : 10.0f);
        // The ribbons sent to an effect are tied to its owner, not to the effect itself.
        EXPECT_EQ(r.Target, toEffect ? other : hero);
        EXPECT_FLOAT_EQ(r.Angle[0], angle[0]) << i;
        EXPECT_FLOAT_EQ(r.Angle[2], angle[2]) << i;
        const float dx = r.Position[0] - point[0], dy = r.Position[1] - point[1];
        // The start is raised by 120, which is taken off here before the distance is measured.
        const float dz = r.Position[2] - 120.0f - point[2];
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), reach, 0.01f) << i;
        // Not all from one side: the start lies against the turned forward axis.
        mat34_t m;
        EulerToMatrix(angle, m);
        // With both angles 0 the rotation changes nothing, so a ribbon to the effect at (500, 600,
        // 70) would start at (500, 800, 190): 200 back along y and 120 up.
        const vec3_t fwd = {0.0f, -reach, 0.0f};
        vec3_t t;
        RotateVector(fwd, m, t);
        EXPECT_NEAR(r.Position[0], point[0] - t[0], 0.01f);
    }
}

// The owner queries against a plain scan of both pools, through a long run of creations, ends,
// detachments and removals over more owners than the owner index has buckets, so that slots go from
// owner to owner and owners share buckets.
namespace scan {

// Lists the effect pool first and the hero pool after it. Removed relies on this order to tell
// from an index below MAX_EFFECTS which pool a slot is in.
std::vector<OBJECT*> Slots() {
    std::vector<OBJECT*> all;
    for (OBJECT& o : g_EffectPool) all.push_back(&o);
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) all.push_back(g_SkillEffectMgr.GetEffect(i));
    return all;
}

// What RemoveEffectsOf must end: the matches of the effect pool, else those of the hero pool.
std::vector<OBJECT*> Removed(int type, const OBJECT* owner, int subType) {
    std::vector<OBJECT*> common, heroPool;
    const std::vector<OBJECT*> all = Slots();
    for (size_t i = 0; i < all.size(); ++i)
        if (IsEffectOf(*all[i], type, owner, subType)) (i < MAX_EFFECTS ? common : heroPool).push_back(all[i]);
    return common.empty() ? heroPool : common;
}

// A fixed pseudo-random run over no owner and 150 characters, more than the index has buckets.
struct Run {
    // The same seed gives the same run, so the step number printed on a failure can be reached
    // again.
    explicit Run(uint32_t seed) : seed(seed) {
        for (int i = 0; i < 150; ++i) owners.push_back(&g_Characters[i + 10].Object);
    }
    uint32_t Next(uint32_t n) {
        // The unsigned product wraps by design. The low bits of such a generator repeat after
        // short periods, so the result is taken from bit 8 upwards.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    }
    OBJECT* Owner() { return owners[Next(static_cast<uint32_t>(owners.size()))]; }
    uint32_t seed;
    // The null entry comes first, so spawns and queries without an owner take part in the run.
    std::vector<OBJECT*> owners = {nullptr};
};

}  // namespace scan

TEST_F(EffectTest, OwnerQueriesAnswerAsAScanOfBothPools) {
    scan::Run run(12345);
    run.owners.push_back(hero);  // the hero's own skill effects go to its pool
    auto next = [&](uint32_t n) { return run.Next(n); };
    const int types[] = {292, 500, 501};
    int removed = 0, found = 0;
    for (int step = 0; step < 6000; ++step) {
        const int type = types[next(3)];
        const int subType = static_cast<int>(next(3));
        OBJECT* owner = run.Owner();
        const std::vector<OBJECT*> slots = scan::Slots();
        // May be a slot that is already free, in which case ending or detaching it changes little.
        OBJECT* some = slots[next(static_cast<uint32_t>(slots.size()))];
        switch (next(6)) {
            case 0:
            case 1: Spawn(type, subType, owner); break;
            // The fields are written directly and the owner index is not told, so the queries must
            // cope with entries that have gone stale.
            case 2: some->Live = 0; break;        // as an effect's own update ends it
            case 3: some->Owner = nullptr; break;  // as a detachment leaves it
            case 4: {
                const int sub = next(2) ? subType : -1;
                // Worked out before the call, because the scan reads the Live flags that the
                // removal clears.
                const std::vector<OBJECT*> want = scan::Removed(type, owner, sub);
                std::vector<OBJECT*> kept;
                for (OBJECT* o : slots)
                    if (o->Live && std::find(want.begin(), want.end(), o) == want.end()) kept.push_back(o);
                // The return value must say whether anything was removed. The loops below then
                // check that all the matches ended and that no other effect did.
                ASSERT_EQ(RemoveEffectsOf(type, owner, sub), !want.empty()) << step;
                for (OBJECT* o : want) ASSERT_EQ(o->Live, 0) << step;
                for (OBJECT* o : kept) ASSERT_EQ(o->Live, 1) << step;
                removed += static_cast<int>(want.size());
                break;
            }
            default: {
                bool want = false;
                for (OBJECT* o : slots) want = want || IsEffectOf(*o, type, owner, subType);
                ASSERT_EQ(HasEffect(type, owner, subType), want) << step;
                bool any = false;
                for (OBJECT* o : slots) any = any || IsEffectOf(*o, type, owner, -1);
                ASSERT_EQ(HasEffectOf(type, owner), any) << step;
                found += want ? 1 : 0;
                break;
            }
        }
    }
    // Guards against a run in which nearly every query misses and the comparisons prove little.
    EXPECT_GT(removed, 100);  // the run did reach the removals and the finds
    EXPECT_GT(found, 50);
}

TEST_F(EffectTest, RibbonQueriesAnswerAsAScanOfThePool) {
    scan::Run run(777);
    auto next = [&](uint32_t n) { return run.Next(n); };
    const int types[] = {322, 32131, 32400};
    int removed = 0, found = 0;
    for (int step = 0; step < 8000; ++step) {
        const int type = types[next(3)];
        // Sub-types 20 to 22.
        const int subType = static_cast<int>(next(3)) + 20;
        OBJECT* target = run.Owner();
        RibbonTrail& some = g_RibbonPool[next(MAX_RIBBONS)];
        switch (next(6)) {
            case 0:
            case 1: SpawnRibbon(type, origin, origin, zero, subType, target, 10.0f); break;
            case 2: some.Live = 0; break;
            case 3: some.Target = nullptr; break;
            case 4: {
                const int sub = next(2) ? subType : -1;
                // One time in four the removal names no target.
                OBJECT* which = next(4) ? target : nullptr;  // null: of any target
                std::vector<int> want, kept;
                for (int i = 0; i < MAX_RIBBONS; ++i) {
                    const RibbonTrail& r = g_RibbonPool[i];
                    if (!r.Live) continue;
                    // The rule of RemoveRibbons spelled out: -1 stands for any sub-type and null
                    // for any target.
                    const bool match = r.Type == type && (sub == -1 || r.SubType == sub) && (!which || r.Target == which);
                    (match ? want : kept).push_back(i);
                }
                RemoveRibbons(type, which, sub);
                for (int i : want) ASSERT_EQ(g_RibbonPool[i].Live, 0) << step;
                for (int i : kept) ASSERT_EQ(g_RibbonPool[i].Live, 1) << step;
                removed += static_cast<int>(want.size());
                break;
            }
            default: {
                bool want = false;
                for (const RibbonTrail& r : g_RibbonPool)
                    want = want || (r.Live && r.Type == type && r.SubType == subType && r.Target == target);
                // Here a null target is compared like any other and finds ribbons that have no
                // target, whereas for RemoveRibbons null means all targets.
                ASSERT_EQ(HasRibbon(type, target, subType), want) << step;
                found += want ? 1 : 0;
                break;
            }
        }
    }
    EXPECT_GT(removed, 100);
    EXPECT_GT(found, 20);
}

// A live effect or ribbon given a new owner after its creation answers to the new one once filed.
TEST_F(EffectTest, AnEffectGivenAnotherOwnerAnswersToItOnceFiled) {
    OBJECT* effect = SpawnHeldEffect(500, origin, zero, white, 0, other, -1, 0, 0, 0, 0.0f, -1);
    ASSERT_NE(effect, nullptr);
    OBJECT* next = &g_Characters[40].Object;
    effect->Owner = next;
    // Changing the field is not enough: the effect has to be filed again for queries by the new
    // owner to find it.
    NoteEffectOwner(effect);
    EXPECT_FALSE(HasEffect(500, other, 0));
    EXPECT_TRUE(RemoveEffectsOf(500, next, 0));
    EXPECT_EQ(effect->Live, 0);

    SpawnRibbon(322, origin, origin, zero, 4, other, 10.0f);
    RibbonTrail* ribbon = nullptr;
    // The pool was empty before the spawn, so the one live ribbon is the new one.
    for (RibbonTrail& r : g_RibbonPool)
        if (r.Live) ribbon = &r;
    ASSERT_NE(ribbon, nullptr);
    ribbon->Target = next;
    // The same rule for ribbons: a new target is filed right after it is set.
    NoteRibbonTarget(ribbon);
    EXPECT_FALSE(HasRibbon(322, other, 4));
    RemoveRibbons(322, next, 4);
    EXPECT_EQ(ribbon->Live, 0);
}

}  // namespace
