// What a released skill creates: the results at the caster and its tile, the lightning chain, the
// results on the target, the working light the hit sparks take, and the hero's release counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/skill_table.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "characters/upcalls.h"
#include "fakes/effects/characters_calls_passes.h"
#include "rigged_model.h"
#include "skill_release_fixture.h"
#include "fakes/hero/characters_calls.h"

namespace chartest {

// Puts casters and targets into the character records, releases one skill in a single tick and
// reads back what it made from a recorder, by kind letter and type: E for effects, R for ribbons,
// P for sparks. The recorder keeps adding up, so table-driven tests that count spawns clear it
// before each case. Fields that Release does not write, such as SkillTargetIndex, SkillHit or
// LastDamage, must be set before it, because the effects are made inside that call. The hero's
// aim, skill slots, attackable characters and live ribbons come from fakes, and this function
// feeds the first of them.
void AimHeroAtTargetKey(int key) { fakes::g_iAttackableTargetKey = key; }

namespace {

TEST_F(SkillRelease, Skill5BurstsAtTheTileAndOnTheTargetsGroundAndCountsForTheHero) {
    // The slot is entered in both directions, slot 4 holding skill 5 and the fake lookup answering
    // 4 for skill 5. The bursts are expected to carry the slot, 4, and not the skill number.
    m_Hero.skills[4] = 5;
    fakes::g_HeroSkillSlots[5] = 4;
    CHARACTER& hero = Player(0);
    hero.SkillTargetX = 110;
    hero.SkillTargetY = 120;
    CHARACTER& target = Monster(9, 104, 106);
    target.Object.Position[2] = 80.0f;  // standing on something: the burst stays on the ground
    Release(hero, 5, 9);
    const std::vector<Spawn> bursts = Of('E', 32077);
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0].sub, 0);
    // A tile becomes the world position of its centre: 110 * 100 + 50 = 11050, and 120 gives 12050
    // in the same way.
    EXPECT_FLOAT_EQ(bursts[0].pos[0], 11050.0f);
    EXPECT_FLOAT_EQ(bursts[0].pos[1], 12050.0f);
    EXPECT_EQ(bursts[1].sub, 5);
    EXPECT_FLOAT_EQ(bursts[1].pos[0], target.Object.Position[0]);
    EXPECT_FLOAT_EQ(bursts[1].pos[1], target.Object.Position[1]);
    EXPECT_FLOAT_EQ(bursts[1].pos[2], 0.0f);
    for (const Spawn& b : bursts) {
        EXPECT_EQ(b.who, &hero.Object);
        EXPECT_EQ(b.key, kTargetKey);
        EXPECT_EQ(b.skill, 4);
    }
    EXPECT_EQ(m_Hero.releaseCounter, 1);
    // Another caster counts nothing.
    CHARACTER& other = Player(3);
    // The target is still record 9, but the caster is now record 3, so the bursts appear again
    // while the hero's counter has to stay at 1.
    Release(other, 5, 9);
    EXPECT_EQ(m_Hero.releaseCounter, 1);
    // Nothing cleared the recorder between the two releases, so this is the sum of both: two
    // bursts from the hero and two from the other caster.
    EXPECT_EQ(Of('E', 32077).size(), 4u);
}

// Without a target the sound depends on the scene: scene 5 plays it and scene 2 does not. With a
// target it plays in both, which is why each scene appears once with -1 and once with 9.
TEST_F(SkillRelease, Skill5SoundsFromTheTileOutsideTheServerListAndFromTheTargetAlways) {
    LoadSounds({121});
    Monster(9, 104, 106);
    const struct {
        int scene, target;
        bool sounds;
    } cases[] = {{5, -1, true}, {2, -1, false}, {2, 9, true}, {5, 9, true}};
    for (const auto& k : cases) {
        g_iSceneState = k.scene;
        CHARACTER& c = Player(1);
        Release(c, 5, k.target);
        // No case clears the sounds, so the empty expectation of the second case holds only if
        // Played returns what was played since its last call.
        EXPECT_EQ(Played(), k.sounds ? std::vector<int>{121} : std::vector<int>{}) << k.scene << " " << k.target;
    }
}

TEST_F(SkillRelease, TheTargetedRibbonsOf68And71NeedATargetOtherThanTheCaster) {
    // Sound 680 is loaded too, although no case expects it. If one of these skills played it by
    // mistake, the comparison with 678 alone would fail.
    LoadSounds({678, 680});
    Monster(9, 104, 106);
    const struct {
        int skill, target;  // target 1: the caster itself
        size_t ribbons;
        int sub;
    } cases[] = {{68, 1, 0, 0}, {71, 1, 0, 0}, {68, -1, 0, 0}, {68, 9, 1, 0}, {71, 9, 1, 1}};
    for (const auto& k : cases) {
        Spawns().clear();
        CHARACTER& c = Player(1);
        Release(c, k.skill, k.target);
        const std::vector<Spawn> ribbons = Of('R', 32236);
        ASSERT_EQ(ribbons.size(), k.ribbons) << k.skill << " " << k.target;
        // The count over all kinds equals the ribbon count, so a release without a valid target
        // leaves nothing behind and a valid one adds nothing besides its ribbon.
        EXPECT_EQ(Spawns().size(), k.ribbons);
        EXPECT_EQ(Played(), k.ribbons ? std::vector<int>{678} : std::vector<int>{});
        if (!k.ribbons) continue;
        EXPECT_EQ(ribbons[0].sub, k.sub);
        EXPECT_EQ(ribbons[0].who, &g_Characters[9].Object);
        // The ribbon belongs to the target and starts 1200 above it, measured from the target's
        // own height and not from the ground.
        EXPECT_FLOAT_EQ(ribbons[0].pos[2], g_Characters[9].Object.Position[2] + 1200.0f);
        EXPECT_FLOAT_EQ(ribbons[0].size, 120.0f);
    }
}

TEST_F(SkillRelease, Skill70FreesTheTargetsBindingRibbonsAndNeedsATarget) {
    LoadSounds({680});
    CHARACTER& target = Monster(9, 104, 106);
    CHARACTER& c = Player(1);
    // Each entry is ribbon type, owner and sub-type. Sub-types 4 and 9 on the target are the ones
    // to be freed; sub-type 5 on the target and sub-type 4 on the caster are there to show that
    // both the sub-type and the owner are compared.
    fakes::g_LiveRibbons = {{322, &target.Object, 4}, {322, &target.Object, 9}, {322, &target.Object, 5},
                            {322, &c.Object, 4}};
    // The release without a target comes first, while all four ribbons are still alive, so it can
    // show that nothing is freed, spawned or played.
    Release(c, 70, -1);
    EXPECT_TRUE(Spawns().empty());
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(HasRibbon(322, &target.Object, 4));
    Release(c, 70, 9);
    EXPECT_FALSE(HasRibbon(322, &target.Object, 4));
    EXPECT_FALSE(HasRibbon(322, &target.Object, 9));
    EXPECT_TRUE(HasRibbon(322, &target.Object, 5));
    EXPECT_TRUE(HasRibbon(322, &c.Object, 4));
    const std::vector<Spawn> glow = Of('E', 32141);
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow[0].sub, 6);
    EXPECT_EQ(glow[0].who, &target.Object);
    EXPECT_EQ(Played(), std::vector<int>{680});
}

// The skill table gives skill 76 a reach of 6 tiles. The chain walks the character records upwards
// from the lowest index and stops at ten victims, so the index decides who is struck, not the
// distance.
TEST_F(SkillRelease, TheLightningChainStrikesTheFirstTenInReachInRecordOrder) {
    LoadSounds({700});
    CHARACTER& c = Player(1);
    c.Helper.Option1 = 2;  // ribbon variant 2
    // Twelve monsters in reach, one out of reach, one dead, one lying in its death action.
    std::vector<int> inReach;
    // Records 20, 22 and so on up to 42. The first ten end at 38, so 40 and 42 are in reach but
    // left out. Records 10, 11 and 12 below have lower indices and would take the first places if
    // their checks failed.
    for (int i = 0; i < 12; ++i) inReach.push_back(20 + i * 2);
    for (int i : inReach) Monster(i, 100 + i % 5, 102);
    Monster(10, 100, 107);  // 7 tiles away
    Monster(11, 101, 101).Object.Live = 0;
    Monster(12, 101, 101).Object.CurrentAction = 6;
    Monster(60, 103, 103);  // in reach, but after the tenth
    const struct {
        int skillTarget;
        bool bolts;
    } cases[] = {{22, true}, {-1, false}, {400, false}, {401, false}};
    for (const auto& k : cases) {
        Spawns().clear();
        // The main target of the chain is read from SkillTargetIndex, which Release leaves alone;
        // the target passed to Release is -1 throughout. With -1, 400 or 401 here the sound still
        // plays, but no bolt is made, not even to the monsters in reach.
        c.SkillTargetIndex = k.skillTarget;
        Release(c, 76, -1);
        EXPECT_EQ(Played(), std::vector<int>{700}) << k.skillTarget;
        if (!k.bolts) {
            EXPECT_TRUE(Spawns().empty()) << k.skillTarget;
            continue;
        }
        std::vector<int> struck;
        for (const Spawn& s : Of('R', 390))
            if (s.sub == 6) struck.push_back(IndexOf(s.who));
        const std::vector<int> first10(inReach.begin(), inReach.begin() + 10);
        std::vector<int> twice;
        // Every victim gets two bolts of sub-type 6, one directly after the other, so the expected
        // owners run 20, 20, 22, 22 up to 38, 38. Comparing whole lists checks the order as well
        // as the choice.
        for (int i : first10) twice.insert(twice.end(), {i, i});
        EXPECT_EQ(struck, twice);
        int main = 0, mainTail = 0;
        for (const Spawn& s : Of('R', 390)) {
            // Each comparison adds 1 or 0. Record 22 is both the main target and the second of the
            // ten, so it collects bolts of sub-type 2 from both roles.
            main += s.sub == 2 && s.who == &g_Characters[22].Object;
            mainTail += s.sub == 5 && s.who == nullptr;
        }
        EXPECT_EQ(main, 2 + 2);  // its own two bolts, and two more as one of the ten
        EXPECT_EQ(mainTail, 2);
        const std::vector<Spawn> sparks = Of('R', 32230);
        EXPECT_EQ(sparks.size(), 6u);
        for (const Spawn& s : sparks) EXPECT_EQ(s.sub, 13);
    }
}

// The first case meets all conditions and each of the others breaks one of them: control not held,
// the player not attackable, or the player in action 231. A monster in record 5 serves as the main
// target, so the chain itself runs in every case.
TEST_F(SkillRelease, TheChainTakesPlayersOnlyWhileControlIsHeldAndTheHeroMayAttackThem) {
    CHARACTER& c = Player(1);
    c.SkillTargetIndex = 5;
    Monster(5, 101, 101);
    CHARACTER& p = Player(6);
    p.Object.Kind = 1;
    const struct {
        bool control, attackable;
        int action;
        bool struck;
    } cases[] = {{true, true, 0, true}, {false, true, 0, false}, {true, false, 0, false}, {true, true, 231, false}};
    for (const auto& k : cases) {
        Spawns().clear();
        ControlHeld() = k.control;
        // Fills the list with one entry, record 6, or leaves it empty, replacing what the case
        // before put there.
        fakes::g_AttackableCharacters.assign(k.attackable ? 1 : 0, &g_Characters[6]);
        p.Object.CurrentAction = static_cast<uint16_t>(k.action);
        Release(c, 76, -1);
        int onPlayer = 0;
        for (const Spawn& s : Of('R', 390)) onPlayer += s.who == &p.Object;
        // A struck record is the owner of four ribbons of type 390, two of sub-type 2 and two of
        // sub-type 6, as the monsters of the previous test show.
        EXPECT_EQ(onPlayer, k.struck ? 4 : 0) << k.control << k.attackable << k.action;
    }
}

// Buff 4 is the binding and buff 18 makes the target hidden. A caster of type 665 binds itself
// instead of the target, and then no ribbon is made, no sound is played and the target's old
// ribbon stays.
TEST_F(SkillRelease, Skill16BindsAVisibleTargetAndAHiddenOneNotAtAll) {
    LoadSounds({132});
    const struct {
        int casterType;
        bool hidden;
        bool targetBound, casterBound;
    } cases[] = {{MODEL_PLAYER, false, true, false}, {MODEL_PLAYER, true, false, false}, {665, false, false, true}};
    for (const auto& k : cases) {
        Spawns().clear();
        CHARACTER& t = Monster(9, 104, 106);
        t.Object.Buffs.ClearBuffs();
        if (k.hidden) t.Object.Buffs.RegisterBuff(18);
        CHARACTER& c = Make(1, k.casterType);
        c.Object.Buffs.ClearBuffs();
        fakes::g_LiveRibbons = {{322, &t.Object, 0}};
        Release(c, 16, 9);
        EXPECT_EQ(t.Object.Buffs.IsBuffed(4), k.targetBound) << k.casterType << k.hidden;
        EXPECT_EQ(c.Object.Buffs.IsBuffed(4), k.casterBound);
        // Binding the target first removes the ribbon of sub-type 0 it already had, so the old
        // ribbon is gone exactly when five new ones are recorded.
        EXPECT_EQ(HasRibbon(322, &t.Object, 0), !k.targetBound);
        EXPECT_EQ(Of('R', 322).size(), k.targetBound ? 5u : 0u);
        EXPECT_EQ(Spawns().size(), k.targetBound ? 5u : 0u);
        EXPECT_EQ(Played(), k.targetBound ? std::vector<int>{132} : std::vector<int>{});
    }
}

TEST_F(SkillRelease, TheTargetRowsMakeTheirEffectsWithTheirOwnersAndBuffs) {
    // "E230/0/t": effect 230, sub-type 0, owned by the target (c the caster, n nobody).
    const struct {
        int skill, casterType, monsterType;
        bool hit;  // the hit bit of the skill message
        std::vector<std::string> made;
        int buff;  // registered on the target, 0 none
    } cases[] = {
        {1, MODEL_PLAYER, 0, true, {"E230/0/n", "P32101/1/n*10"}, 55},
        {1, kMonster, 0, false, {"P32101/1/n*10"}, 0},
        {4, kMonster, 0, false, {"E229/1/t"}, 0},
        {7, kMonster, 0, true, {"E228/0/n", "E237/0/n*5"}, 56},
        {11, 628, 0, false, {"E241/0/n*3"}, 0},
        {11, kMonster, 0, false, {"E241/0/n"}, 0},
        {17, kMonster, 37, false, {}, 0},
        {17, 622, 0, false, {"E262/0/t"}, 0},
        {17, 744, 0, false, {"E258/0/t"}, 0},
        {17, 748, 0, false, {"E485/0/t"}, 0},
        {17, kMonster, 38, false, {"E32054/0/t"}, 0},
        {26, kMonster, 0, false, {"E32141/1/t"}, 0},
        {27, kMonster, 0, true, {"E32141/2/t", "R322/4/t*5"}, 2},
        {27, kMonster, 0, false, {}, 0},
        {28, kMonster, 0, true, {"E32141/3/t"}, 1},
        {45, kMonster, 0, false, {"E364/0/t", "E364/1/t", "E364/2/t"}, 0},
        {60, kMonster, 0, false, {"E327/1/n*2", "E328/0/n"}, 0},
        {74, kMonster, 0, false, {"E329/2/t"}, 0},
        {214, kMonster, 0, false, {"E220/0/c"}, 0},
        {216, kMonster, 0, false, {"E216/0/t"}, 0},
        {220, kMonster, 0, false, {"E32141/12/c", "E218/1/t", "E219/1/t"}, 0},
    };
    for (const auto& k : cases) {
        Spawns().clear();
        CHARACTER& t = Monster(9, 104, 106);
        t.Object.Buffs.ClearBuffs();
        CHARACTER& c = Make(1, k.casterType);
        c.MonsterType = static_cast<int16_t>(k.monsterType);
        // The hit bit changes the outcome of some rows: skill 1 adds effect 230 and buff 55 with
        // it, and skill 27 makes nothing at all without it.
        c.SkillHit = k.hit ? 1 : 0;
        Release(c, k.skill, 9);
        std::vector<std::string> made;
        for (const Spawn& s : Spawns()) {
            const char owner = s.who == &t.Object ? 't' : s.who == &c.Object ? 'c' : 'n';
            const std::string line =
                std::string(1, s.kind) + std::to_string(s.type) + "/" + std::to_string(s.sub) + "/" + owner;
            // Equal neighbours are folded into one entry with a count. Ten sparks go from
            // P32101/1/n to P32101/1/n*2 and end at *10; the test for equal length or a star lets
            // both the bare and the counted form match. Spawns that are equal but not adjacent
            // stay separate, so the order of creation is part of each expectation.
            if (!made.empty() && made.back().rfind(line, 0) == 0 && (made.back().size() == line.size() ||
                                                                     made.back()[line.size()] == '*')) {
                const size_t star = made.back().find('*');
                const int n = star == std::string::npos ? 1 : std::stoi(made.back().substr(star + 1));
                made.back() = line + "*" + std::to_string(n + 1);
            } else {
                made.push_back(line);
            }
        }
        EXPECT_EQ(made, k.made) << k.skill << " " << k.casterType;
        // All four buffs are checked in each row, so a row with buff 0 demands that none of them
        // is set, and any other row that no second one comes along.
        for (int b : {1, 2, 55, 56}) EXPECT_EQ(t.Object.Buffs.IsBuffed(b), b == k.buff) << k.skill << " buff " << b;
        // Skill 214 also links the two bodies: its effect belongs to the caster, and the caster's
        // Owner points to the target afterwards.
        if (k.skill == 214) { EXPECT_EQ(c.Object.Owner, &t.Object); }
    }
}

TEST_F(SkillRelease, ASkillOfNoTableReleasesOnlyTheHitSparksAndTheHitSound) {
    std::vector<int> hits;
    for (int s = 70; s <= 78; ++s) hits.push_back(s);
    LoadSounds(hits);
    CHARACTER& t = Monster(9, 104, 106);
    // The sparks depend on this damage. Tests that release at a target without setting it find no
    // particle 32084 among the spawns.
    t.LastDamage = 30;
    CHARACTER& c = Player(1);
    Release(c, 3, 9);
    EXPECT_EQ(Of('P', 32084).size(), 10u);
    EXPECT_EQ(Spawns().size(), 10u);
    const std::vector<int> played = Played();
    ASSERT_EQ(played.size(), 1u);
    // One sound out of 70 to 73 is accepted, as the choice among them is not fixed here. The
    // sounds 74 to 78 are loaded so that a wrong pick would be noticed.
    EXPECT_GE(played[0], 70);
    EXPECT_LE(played[0], 73);
}

// Three distinct colours tell the sources of light apart: the caster's own, plain white and the
// amber that skill 38 names. Skill 7 appears twice because its two effects differ, 228 being white
// and 237 taking the caster's light.
TEST_F(SkillRelease, EffectsTakeTheCastersLightUnlessTheyAreWhiteOrNameALight) {
    const float own[3] = {0.2f, 0.4f, 0.6f}, white[3] = {1, 1, 1}, amber[3] = {0.8f, 0.5f, 0.1f};
    const struct {
        int skill, target, effect;
        const float* light;
    } cases[] = {
        {10, -1, 238, own},   {40, -1, 238, own},   {63, -1, 239, own},  {236, -1, 506, own},
        {8, -1, 242, white},  {230, -1, 223, white}, {38, -1, 229, amber}, {2, 9, 229, own},
        {7, 9, 228, white},   {7, 9, 237, own},     {216, 9, 216, white}, {45, 9, 364, own},
    };
    Monster(9, 104, 106);
    for (const auto& k : cases) {
        Spawns().clear();
        CHARACTER& c = Player(1);
        for (int i = 0; i < 3; ++i) c.Object.Light[i] = own[i];
        Release(c, k.skill, k.target);
        const std::vector<Spawn> made = Of('E', k.effect);
        // Without this check a skill that made no effect would pass, since the loop over the
        // spawns would have nothing to compare.
        ASSERT_FALSE(made.empty()) << k.skill << " " << k.effect;
        for (const Spawn& e : made)
            for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(e.light[i], k.light[i]) << k.skill << " " << k.effect << " " << i;
    }
}

// The release keeps one light that the skill may change and the sparks then read, so the sparks
// must come after the skill's own effects. Skill 0 leaves it white, skill 38 leaves its amber, and
// the red of 1.4 after skill 221 shows that values above 1 are not cut off.
TEST_F(SkillRelease, TheHitSparksTakeTheLightTheSkillLeftInTheRelease) {
    const struct {
        int skill;
        float light[3];
    } cases[] = {{0, {1.0f, 1.0f, 1.0f}}, {64, {1.0f, 0.6f, 0.3f}}, {38, {0.8f, 0.5f, 0.1f}},
                 {218, {1.0f, 0.1f, 0.2f}}, {221, {1.4f, 0.2f, 0.2f}}};
    for (const auto& k : cases) {
        Spawns().clear();
        CHARACTER& t = Monster(9, 104, 106);
        t.LastDamage = 30;
        CHARACTER& c = Player(1);
        Release(c, k.skill, 9);
        const std::vector<Spawn> sparks = Of('P', 32084);
        ASSERT_EQ(sparks.size(), 10u) << k.skill;
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(sparks[0].light[i], k.light[i]) << k.skill << " " << i;
    }
}

// The counter goes up once per release, not per effect: skill 39 makes ten effects and counts 1.
// Skills 30 and 12 count nothing, even for the hero.
TEST_F(SkillRelease, CountedSkillsCountOnlyForTheHeroAndCarryTheKeyAndSlotForEveryCaster) {
    m_Hero.skills[7] = 13;
    fakes::g_HeroSkillSlots[13] = 7;
    const struct {
        int skill, type;
        size_t count;
        int counted;
    } cases[] = {{13, 292, 2, 1}, {382, 292, 2, 1}, {38, 229, 2, 1}, {39, 315, 10, 1}, {30, 32141, 1, 0},
                 {12, 32089, 1, 0}};
    for (const auto& k : cases) {
        for (int caster : {0, 2}) {
            Spawns().clear();
            m_Hero.releaseCounter = 0;
            CHARACTER& c = Player(caster);
            Release(c, k.skill, -1);
            const std::vector<Spawn> made = Of('E', k.type);
            EXPECT_EQ(made.size(), k.count) << k.skill;
            EXPECT_EQ(m_Hero.releaseCounter, caster == 0 ? k.counted : 0) << k.skill << " " << caster;
            if (k.skill == 13 && !made.empty()) {
                EXPECT_EQ(made[0].key, kTargetKey);
                EXPECT_EQ(made[0].skill, 7);
            }
            if (k.skill == 39) {
                // The ten effects of skill 39 carry the running numbers 1 to 10 as their key
                // instead of the key of the hero's target.
                for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i].key, static_cast<int>(i) + 1);
            }
        }
    }
}

// Sub-type 0 is the flash of the right weapon and 1 that of the left, and each hand is decided on
// its own. The rig has bones 0 to 20, so link bones 21 and 250 do not exist and silence their
// hand. Items 3200, 3192, 4209 and 4720 give no flash, while 4721, right next to the last of them,
// does.
TEST_F(SkillRelease, WeaponFlashesComeFromLinkBonesTheModelHasAndSkipTheWeaponsWithoutOne) {
    LoadRiggedModel(MODEL_PLAYER);
    const struct {
        int skill, right, left, rightBone, leftBone;
        std::vector<int> subs;
    } cases[] = {{64, kSword, kBow, 3, 5, {0, 1}}, {75, 3200, kBow, 3, 5, {1}},
                 {511, kSword, 3192, 3, 5, {0}},      {64, kSword, 4209, 3, 5, {0}},
                 {64, kSword, 4720, 3, 5, {0}},       {64, kSword, 4721, 3, 5, {0, 1}},
                 {64, kSword, kBow, 3, kRiggedBones, {0}}, {75, kSword, kBow, 250, 5, {1}}};
    for (const auto& k : cases) {
        Spawns().clear();
        CHARACTER& c = Player(1);
        Arm(c, k.right, k.left);
        c.Weapon[0].LinkBone = static_cast<uint8_t>(k.rightBone);
        c.Weapon[1].LinkBone = static_cast<uint8_t>(k.leftBone);
        Release(c, k.skill, -1);
        std::vector<int> subs;
        for (const Spawn& s : Of('E', 330)) subs.push_back(s.sub);
        EXPECT_EQ(subs, k.subs) << k.skill << " " << k.right << " " << k.left << " " << k.leftBone;
    }
}

// Helpers 7796 and 7830 select actions 82 and 92, but inside a safe zone the caster falls back to
// 80, the action used without a helper.
TEST_F(SkillRelease, Skill78SpreadsThreePairsRestoresTheCasterAndPicksTheMountedAction) {
    const struct {
        int helper, safeZone, action;
    } cases[] = {{-1, 0, 80}, {7796, 0, 82}, {7796, 1, 80}, {7830, 0, 92}, {7830, 1, 80}};
    for (const auto& k : cases) {
        Spawns().clear();
        CHARACTER& c = Player(1);
        c.Helper.Type = static_cast<int16_t>(k.helper);
        c.SafeZone = static_cast<uint8_t>(k.safeZone);
        c.Object.Angle[2] = 90.0f;
        // Taken before the release, because the pairs are set out to the sides and turned by 10
        // degrees while the caster itself must end where it stood, still facing 90.
        const float x = c.Object.Position[0], y = c.Object.Position[1];
        Release(c, 78, -1);
        EXPECT_EQ(c.Object.CurrentAction, k.action) << k.helper << " " << k.safeZone;
        EXPECT_FLOAT_EQ(c.Object.Position[0], x);
        EXPECT_FLOAT_EQ(c.Object.Position[1], y);
        EXPECT_FLOAT_EQ(c.Object.Angle[2], 90.0f);
        const std::vector<Spawn> blades = Of('E', 415);
        ASSERT_EQ(blades.size(), 3u);
        EXPECT_EQ(Of('E', 416).size(), 3u);
        EXPECT_FLOAT_EQ(blades[0].angle[2], 90.0f);
        EXPECT_FLOAT_EQ(blades[1].angle[2], 100.0f);
        EXPECT_FLOAT_EQ(blades[2].angle[2], 80.0f);
        // 80 to either side along the caster's own x axis.
        const float side = std::hypot(blades[1].pos[0] - x, blades[1].pos[1] - y);
        EXPECT_NEAR(side, 80.0f, 0.01f);
        // The second and third blades lie on opposite sides at the same distance, so their x
        // values average to that of the caster.
        EXPECT_NEAR(blades[1].pos[0] + blades[2].pos[0], 2 * x, 0.01f);
    }
}

// The bow skills' target rows loose their shots through the arrow volley; the shot of 49's release
// carries the last skill an arrow was loosed with.
TEST_F(SkillRelease, BowSkillsOnATargetLooseTheirShotAndTheLastSkillRidesOn) {
    LoadSounds({685, 114});
    CHARACTER& t = Monster(9, 104, 106);
    CHARACTER& c = Player(1);
    Release(c, 46, 9);
    const std::vector<Spawn> shot = Of('E', 365);
    ASSERT_EQ(shot.size(), 1u);
    EXPECT_EQ(shot[0].who, &t.Object);
    // The shot stores its skill in a global that outlives the release, and the second half of the
    // test depends on it.
    EXPECT_EQ(g_LastAreaSkill, 46);

    Spawns().clear();
    // Skill 49 must be released after 46 here: its effect carries the stored 46 and not its own
    // number.
    Release(c, 49, -1);
    const std::vector<Spawn> storm = Of('E', 32264);
    ASSERT_EQ(storm.size(), 1u);
    EXPECT_EQ(storm[0].skill, 46);
}

}  // namespace
}  // namespace chartest
