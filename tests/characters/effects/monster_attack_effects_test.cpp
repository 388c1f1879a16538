// The attack-tick effects of monsters by type, those that link them to their target, and the one call site.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "characters/character_update.h"
#include "characters/effects/monster_attack_effects.h"
#include "fakes/fake_calls.h"
#include "fakes/world_modules/characters_calls.h"
#include "characters/spawn_recorder.h"

namespace chartest {
namespace {

constexpr int kAttacker = 3;
constexpr int kTarget = 8;
// Pose and AddBones get this count, so the valid bone indices are 0 to 63 and 64 is the first one
// past the skeleton.
constexpr int kBones = 64;

// Each case builds the monster with Attacker, runs one attack tick through Tick, and compares the
// returned map of counts with the expected one. The maps are compared whole, so an effect nobody
// expected fails a case just as a lacking one does.
class MonsterAttackEffectsTest : public SpawnTest {
protected:
    void SetUp() override {
        SpawnTest::SetUp();
        AddBones(kMonster, kBones);
        // Each of these four sounds is expected by at least one case below.
        LoadSounds({66, 80, 117, 119});
        // The target record stands in every test. A case without a target differs only in the
        // attacker's TargetIndex of -1.
        Make(kTarget, kMonster, 120, 100);
    }
    // Both hands get bones inside the 64 and different from each other, so a position can be
    // traced to one hand. AttackTime is left alone here: Tick sets it, or the test does when it
    // calls the update itself.
    CHARACTER& Attacker(int type, int skill, int action = 0, bool target = true) {
        CHARACTER& c = Make(kAttacker, kMonster);
        Pose(c.Object, kBones);
        c.MonsterType = static_cast<int16_t>(type);
        c.Skill = static_cast<uint16_t>(skill);
        c.Object.CurrentAction = static_cast<uint16_t>(action);
        c.TargetIndex = static_cast<int16_t>(target ? kTarget : -1);
        c.Weapon[0].LinkBone = 10;
        c.Weapon[1].LinkBone = 20;
        return c;
    }
    // What one tick made: "E229" -> count, "R32134" ..., "B" for a ring.
    static std::map<std::string, int> Spawned(int ringsBefore) {
        std::map<std::string, int> made;
        for (const Spawn& s : Spawns()) ++made[s.kind + std::to_string(s.type)];
        // Rings are counted by a fake whose count runs on between ticks, so only the growth since
        // ringsBefore belongs to this tick. The key is added only when that is not zero, which
        // lets an empty map stand for a tick that made nothing.
        if (const int rings = fakes::Count("SpawnRingOfBursts") - ringsBefore) made["B"] = rings;
        return made;
    }
    // The spawn list is emptied and the ring count taken before the update, so the result covers
    // this tick alone. Sounds are not cleared here; the tests read them through Played after the
    // tick.
    std::map<std::string, int> Tick(CHARACTER& c, int tick) {
        Spawns().clear();
        const int rings = fakes::Count("SpawnRingOfBursts");
        c.AttackTime = static_cast<uint8_t>(tick);
        UpdateMonsterBehaviour(&c);
        return Spawned(rings);
    }
};

using Made = std::map<std::string, int>;

TEST_F(MonsterAttackEffectsTest, MonsterRowsSpawnTheirEffectsOnTheirTicks) {
    struct Case {
        const char* name;
        int type, skill, action, tick;
        bool target;
        Made made;
        std::vector<int> sounds;
    };
    // Neighbouring rows change one condition to show what a type depends on. Type 49 makes its
    // E32090 at ticks 1 and 6, five apart, and skill 50 adds nine E32089 on the first. Type 301
    // answers to action 3 but not to action 2 at the same tick 5. Type 34 makes nothing where 35,
    // with the same skill and tick, makes 18.
    const Case cases[] = {
        {"35 first tick", 35, 50, 0, 1, false, {{"E229", 18}}, {66}},
        {"35 later tick", 35, 50, 0, 2, false, {}, {}},
        {"35 other skill", 35, 0, 0, 1, false, {}, {}},
        {"38 first tick", 38, 50, 0, 1, false, {{"E238", 1}, {"E239", 1}, {"E229", 1}}, {66, 119}},
        {"67 later tick", 67, 50, 0, 4, false, {{"E229", 1}}, {66}},
        {"42 first tick", 42, 50, 0, 1, false, {{"E229", 4}}, {66}},
        {"45 any tick", 45, 0, 0, 7, false, {{"P32214", 4}, {"P32084", 4}}, {}},
        {"49 every fifth", 49, 0, 0, 6, false, {{"E32090", 1}}, {}},
        {"49 skill first", 49, 50, 0, 1, false, {{"E32090", 1}, {"E32089", 9}}, {}},
        {"53 ring", 53, 0, 0, 1, false, {{"B", 1}}, {}},
        {"59 skill tick 14", 59, 50, 0, 14, false, {{"E3705", 18}}, {}},
        {"57 three bolts", 57, 0, 0, 1, false, {{"E273", 3}}, {}},
        {"151 as 54", 151, 0, 0, 1, false, {{"E273", 1}}, {}},
        {"61 first", 61, 0, 0, 1, false, {{"B", 1}, {"E293", 1}}, {}},
        {"63 skill first", 63, 50, 0, 1, false, {{"B", 1}, {"E293", 1}, {"E292", 1}}, {}},
        {"63 skill 14", 63, 50, 0, 14, false, {{"E292", 1}, {"E3705", 18}}, {}},
        {"66 skill first", 66, 50, 0, 1, false, {{"E293", 1}}, {}},
        {"70 with target", 70, 0, 0, 5, true, {{"E32149", 20}}, {}},
        {"70 without target", 70, 0, 0, 5, false, {}, {}},
        {"71 action 3", 71, 0, 3, 5, false, {{"B", 1}, {"E293", 1}}, {}},
        {"74 action 4", 74, 0, 4, 5, false, {{"B", 1}, {"E293", 1}}, {}},
        {"301 action 3", 301, 0, 3, 5, false, {{"B", 1}, {"E293", 1}}, {}},
        {"301 action 2", 301, 0, 2, 5, false, {}, {}},
        {"301 tick 4", 301, 0, 4, 4, false, {}, {}},
        {"72 skill 14", 72, 50, 0, 14, false, {{"R32220", 36}}, {}},
        {"73 action 3", 73, 0, 3, 11, false, {{"B", 1}, {"E293", 1}, {"E313", 5}}, {}},
        {"75 action 2", 75, 0, 2, 13, false, {{"E313", 1}}, {66}},
        {"77 skill 6", 77, 50, 0, 6, false, {{"R32220", 40}}, {}},
        {"103 skill", 103, 50, 0, 9, false, {{"E229", 1}}, {66}},
        {"152 no own row", 152, 50, 0, 1, false, {}, {}},
        {"34 below the rows", 34, 50, 0, 1, false, {}, {}},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Attacker(k.type, k.skill, k.action, k.target);
        EXPECT_EQ(Tick(c, k.tick), k.made) << k.name;
        EXPECT_EQ(Played(), k.sounds) << k.name;
    }
}

TEST_F(MonsterAttackEffectsTest, TargetRowsLinkTheHandsToTheTarget) {
    struct Case {
        const char* name;
        int type, skill, action, tick, right;
        Made made;
        std::vector<int> sounds;
    };
    // All of these have a target. Type 77 marks a tick limit: nothing at 7, four ribbons at 8.
    // Types 427 and 428 share skill, action and tick, yet only 427 makes something, and type 500
    // answers to skill 3 but not to skill 5.
    const Case cases[] = {
        {"37 skill 17 first", 37, 17, 0, 1, -1, {{"R32138", 4}, {"P32071", 4}}, {117}},
        {"46 skill 17", 46, 17, 0, 2, -1, {{"R32019", 8}}, {}},
        {"61 skill 17", 61, 17, 0, 2, -1, {{"R32134", 12}, {"R32138", 4}, {"P32071", 4}}, {}},
        {"66 skill 17 first", 66, 17, 0, 1, -1, {{"R32138", 4}, {"P32071", 4}}, {80}},
        {"69 skill 17", 69, 17, 0, 1, -1, {{"R32131", 8}}, {}},
        {"73 skill 17 action 4", 73, 17, 4, 13, -1, {{"E313", 2}, {"R32134", 1}}, {66}},
        {"87 skill 17", 87, 17, 0, 13, -1, {{"E229", 1}}, {}},
        {"89 skill 17", 89, 17, 0, 14, -1, {{"E313", 1}, {"R32134", 1}}, {}},
        {"163 volley", 163, 17, 0, 8, 3204, {{"E324", 1}}, {}},
        {"427 action 3", 427, 17, 3, 15, -1, {{"E32089", 1}}, {}},
        {"428 above the rows", 428, 17, 3, 15, -1, {}, {}},
        {"34 skill 3", 34, 3, 0, 2, -1, {{"R32134", 8}, {"P32054", 4}}, {}},
        {"48 skill 3", 48, 3, 0, 2, -1, {{"R32134", 12}}, {}},
        {"77 skill 3 early", 77, 3, 0, 7, -1, {}, {}},
        {"77 skill 3", 77, 3, 0, 8, -1, {{"R32134", 4}}, {}},
        {"95 skill 3", 95, 3, 0, 2, -1, {{"R32138", 4}, {"P32071", 4}}, {}},
        {"386 skill 3", 386, 3, 0, 2, -1, {{"R32134", 2}, {"P32054", 2}}, {}},
        {"500 skill 3", 500, 3, 0, 2, -1, {{"R32134", 2}, {"P32054", 1}}, {}},
        {"500 skill 5", 500, 5, 0, 2, -1, {}, {}},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Attacker(k.type, k.skill, k.action);
        // Attacker sets only the link bones of the weapons, so the weapon type is filled in here,
        // before the tick reads it. Only the volley row gives a type other than -1.
        c.Weapon[0].Type = static_cast<int16_t>(k.right);
        // The sparking crossbow's muzzle streaks are the volley's own (tested there): no bone for them here.
        if (k.right == 3204) c.Weapon[0].LinkBone = kBones;
        EXPECT_EQ(Tick(c, k.tick), k.made) << k.name;
        EXPECT_EQ(Played(), k.sounds) << k.name;
    }
}

TEST_F(MonsterAttackEffectsTest, TheSummonerRowsPickABurstOrTheFirstTickFlashAtRandom) {
    struct Case {
        int type, tick, coin;
        Made made;
        std::vector<int> sounds;
    };
    // A coin of 1 gives the burst with its sound, on tick 1 and on tick 3 alike. A coin of 0 gives
    // E293 on tick 1 and nothing on tick 3.
    const Case cases[] = {
        {89, 1, 1, {{"E229", 1}}, {66}}, {95, 1, 0, {{"E293", 1}}, {}},
        {143, 3, 1, {{"E229", 1}}, {66}}, {118, 3, 0, {}, {}},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Attacker(k.type, 50, 0, false);
        // The script is set just before the tick, with the coin as its first value and zeros for
        // two further draws.
        SetRandomScript({k.coin, 0, 0});
        EXPECT_EQ(Tick(c, k.tick), k.made) << k.type << " " << k.coin;
        EXPECT_EQ(Played(), k.sounds) << k.type;
    }
}

TEST_F(MonsterAttackEffectsTest, Type35CirclesInTwentyDegreeStepsOwnedByTheMonster) {
    CHARACTER& c = Attacker(35, 50);
    Tick(c, 1);
    const std::vector<Spawn> ring = Of('E', 229);
    ASSERT_EQ(ring.size(), 18u);
    for (size_t i = 0; i < ring.size(); ++i) {
        // Eighteen steps of 20 degrees close the circle: the first bolt is at 0, the last at 340,
        // and none repeats a direction. The check relies on the spawns being recorded in the order
        // they were made.
        EXPECT_FLOAT_EQ(ring[i].angle[2], 20.0f * static_cast<float>(i));
        EXPECT_EQ(ring[i].sub, 1);
        EXPECT_EQ(ring[i].who, &c.Object);
    }
}

TEST_F(MonsterAttackEffectsTest, Type73StrikePointKeepsTheLastOfItsFiveBolts) {
    CHARACTER& c = Attacker(73, 0, 3);
    Tick(c, 11);
    const std::vector<Spawn> bolts = Of('E', 313);
    // This has to stop the test on a wrong count, because bolts.back() below is undefined for an
    // empty list.
    ASSERT_EQ(bolts.size(), 5u);
    for (const Spawn& b : bolts) {
        EXPECT_LE(std::abs(b.pos[0] - c.Object.Position[0]), 500.0f);
        EXPECT_FLOAT_EQ(b.pos[2], c.Object.Position[2] + 500.0f);
        EXPECT_FLOAT_EQ(b.light[1], 0.5f);
    }
    // Each bolt overwrites the stored point, so after the tick it equals the fifth position in all
    // three coordinates, including the height 500 above the monster.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(c.Object.UserVector3[k], bolts.back().pos[k]);
}

TEST_F(MonsterAttackEffectsTest, HandBonesOutsideTheSkeletonMakeNothing) {
    struct Case {
        int type, skill, linkBone;
        int ribbons;
    };
    // A hand bone the model lacks would be read past the end of the bone matrices.
    const Case cases[] = {{500, 3, kBones - 1, 2}, {500, 3, kBones, 0}, {39, 3, 200, 0}, {37, 17, 255, 0}};
    for (const Case& k : cases) {
        CHARACTER& c = Attacker(k.type, k.skill);
        // Both hands get the same index, so a valid hand cannot add ribbons to a case that expects
        // none.
        c.Weapon[0].LinkBone = c.Weapon[1].LinkBone = static_cast<uint8_t>(k.linkBone);
        Tick(c, 2);
        int ribbons = 0;
        for (const Spawn& s : Spawns()) ribbons += s.kind == 'R';
        EXPECT_EQ(ribbons, k.ribbons) << k.type << " " << k.linkBone;
    }
}

TEST_F(MonsterAttackEffectsTest, OtherTypesAimFromTheHandBoneBelowTheGripUnlessPlayerShaped) {
    CHARACTER& c = Attacker(500, 3);
    Tick(c, 2);
    const std::vector<Spawn> ribbons = Of('R', 32134);
    ASSERT_EQ(ribbons.size(), 2u);
    float hand[3];
    // Bone 10 is the link bone Attacker gives Weapon[0], so the expected start is worked out from
    // the right skeleton position and not from the monster's own.
    BonePos(10, hand);
    EXPECT_FLOAT_EQ(ribbons[0].pos[1], hand[1] - 130.0f);
    EXPECT_FLOAT_EQ(ribbons[0].size, 50.0f);
    EXPECT_FLOAT_EQ(ribbons[1].size, 10.0f);
    // The ribbon is tied to the target's object, not the attacker's, and its far end is at the
    // target's position.
    EXPECT_EQ(ribbons[0].who, &g_Characters[kTarget].Object);
    EXPECT_FLOAT_EQ(ribbons[0].to[0], g_Characters[kTarget].Object.Position[0]);
}

TEST_F(MonsterAttackEffectsTest, AHandlingWorldSuppressesEveryRow) {
    // The flag must be set before the tick. Type 35 with skill 50 at tick 1 otherwise makes 18
    // bolts and sound 66, so the empty results come from the flag alone.
    fakes::g_bMonsterTickHandled = true;
    CHARACTER& c = Attacker(35, 50);
    EXPECT_TRUE(Tick(c, 1).empty());
    EXPECT_TRUE(Played().empty());
}

TEST_F(MonsterAttackEffectsTest, TheActionUpdateRunsTheRowsOnlyWhileAnAttackIsInProgress) {
    for (int start : {1, 0}) {
        // This test goes around Tick, so it clears the list itself; otherwise the 18 bolts from
        // the start at 1 would still be counted for the start at 0.
        Spawns().clear();
        CHARACTER& c = Attacker(35, 50);
        c.AttackTime = static_cast<uint8_t>(start);
        // Type 35 makes its circle at tick 1 and nothing at tick 2, so a count of 18 also shows
        // that the rows see AttackTime while it is still 1.
        UpdateCharacterActions(&c, &c.Object);
        EXPECT_EQ(Count('E', 229), start ? 18 : 0) << start;
    }
}

}  // namespace
}  // namespace chartest
