// Attack, skill, shot, hit and death actions: the choosers by mount, hands and class, the combo
// counter, the monster hooks and defaults, the sounds of a freshly started action, the death
// bursts and falls, and the monster skill table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "action_fixture.h"
#include "characters/action_inputs.h"
#include "characters/combat_actions.h"
#include "data/small_tables.h"

using chartest::ActionTest;

namespace {

using namespace chartest;

// One row of the attack table: what the player wears and the action expected from it. -1 in a
// hand, helper or wing slot leaves it empty, and draws holds the random numbers for the rows whose
// choice depends on chance.
struct Attack {
    const char* name;
    int baseClass = 0;
    int right = -1, left = -1, helper = -1, wing = -1;
    int counter = 0;
    std::vector<int> draws;
    int action;
};

// The mount outranks the weapon, and on a mount the class can outrank it too: a sword gives 39 on
// foot and 100 on 7830, but 93 on 7830 for class 4. On foot, wings raise the bow and crossbow
// actions by 2, from 50 and 51 to 52 and 53.
TEST_F(ActionTest, PlayerAttackByMountHandsClassAndCounter) {
    const Attack attacks[] = {
        {"unarmed", 0, -1, -1, -1, -1, 0, {}, 38},
        {"sword", 0, kSword, -1, -1, -1, 0, {}, 39},
        {"sword, odd counter", 0, kSword, -1, -1, -1, 1, {}, 40},
        {"two-handed sword", 0, kBigSword, -1, -1, -1, 5, {}, 45},
        {"great sword", 0, kGreatSword, -1, -1, -1, 1, {}, 145},
        {"sword on the left only", 0, -1, kSword, -1, -1, 0, {1}, 42},
        {"staff", 0, kStaff, -1, -1, -1, 0, {1}, 40},
        {"two-handed staff", 0, kBigStaff, -1, -1, -1, 0, {0}, 148},
        {"spear 2674", 0, kSpear2674, -1, -1, -1, 0, {}, 46},
        {"spear", 0, kSpear, -1, -1, -1, 7, {}, 48},
        {"bow", 0, -1, kBow, -1, -1, 0, {}, 50},
        {"bow with wings", 0, -1, kBow, -1, 7000, 0, {}, 52},
        {"crossbow", 0, kCrossbow, -1, -1, -1, 0, {}, 51},
        {"crossbow with wings", 0, kCrossbow, -1, -1, 7000, 0, {}, 53},
        {"shield only", 0, kShield, -1, -1, -1, 0, {}, 38},
        {"7830 spear 2675", 0, 2675, -1, 7830, -1, 0, {}, 99},
        {"7830 bow", 0, -1, kBow, 7830, -1, 0, {}, 101},
        {"7830 crossbow", 0, kCrossbow, -1, 7830, -1, 0, {}, 98},
        {"7830 both", 0, kSword, kShield, 7830, -1, 0, {}, 96},
        {"7830 right", 0, kSword, -1, 7830, -1, 0, {}, 100},
        {"7830 left", 0, -1, kShield, 7830, -1, 0, {}, 100},
        {"7830 left, class 6", 6, -1, kShield, 7830, -1, 0, {}, 282},
        {"7830 none", 0, -1, -1, 7830, -1, 0, {}, 90},
        {"7830 class 4", 4, kSword, -1, 7830, -1, 0, {}, 93},
        {"7797", 0, kSword, -1, 7797, -1, 0, {}, 84},
        {"7795 spear 2673", 0, 2673, -1, 7795, -1, 0, {}, 56},
        {"7795 spear", 0, kSpear, -1, 7795, -1, 0, {}, 57},
        {"7796 bow", 0, -1, kBow, 7796, -1, 0, {}, 58},
        {"7796 crossbow", 0, kCrossbow, -1, 7796, -1, 0, {}, 59},
        {"7795 right empty", 0, -1, kShield, 7795, -1, 0, {}, 54},
        {"7795 right empty, class 6", 6, -1, -1, 7795, -1, 0, {}, 257},
        {"7795 sword", 0, kSword, -1, 7795, -1, 0, {}, 54},
        {"7795 two-handed sword", 0, kBigSword, -1, 7795, -1, 0, {}, 55},
        {"7795 two-handed sword, class 6", 6, kBigSword, -1, 7795, -1, 0, {}, 258},
        {"7795 sword, class 6", 6, kSword, -1, 7795, -1, 0, {}, 257},
    };
    for (const Attack& a : attacks) {
        CHARACTER& c = Player(1, a.baseClass);
        Arm(c, a.right, a.left);
        c.Helper.Type = static_cast<int16_t>(a.helper);
        c.Wing.Type = static_cast<int16_t>(a.wing);
        c.AttackCounter = static_cast<uint8_t>(a.counter);
        // The script must be set before the chooser runs, because the choice draws from it: the
        // sword held only on the left gives 42 for draw 1.
        SetRandomScript(a.draws);
        SetCharacterAttackAction(&c);
        EXPECT_EQ(ActionOf(c), a.action) << a.name;
        // A player's attack moves the counter by exactly one whatever the mount or weapon,
        // including rows where the action does not depend on it.
        EXPECT_EQ(c.AttackCounter, a.counter + 1) << a.name;
    }
}

TEST_F(ActionTest, CombosCycleWithTheCounterAndTheAttackSpeedsAreRewritten) {
    // The hero's attack speed has to be set before the first attack, since choosing an attack also
    // writes the speeds into the player model. Action 38 is checked below although none of these
    // attacks plays it, so the rewriting is not limited to the chosen action.
    m_Hero.attackSpeed = 50;
    CHARACTER& c = Player(1);
    Arm(c, kSword, kSword);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        SetCharacterAttackAction(&c);
        seen.push_back(ActionOf(c));
    }
    // Two swords run through four actions by the counter's remainder: 0 gives 39, 1 gives 41, 2
    // gives 40, 3 gives 42, and 4 starts again at 39.
    EXPECT_EQ(seen, (std::vector<int>{39, 41, 40, 42, 39}));
    EXPECT_FLOAT_EQ(Speed(MODEL_PLAYER, 38), 0.8f);
    Arm(c, kBigSword);
    seen.clear();
    for (int i = 0; i < 4; ++i) {
        SetCharacterAttackAction(&c);
        seen.push_back(ActionOf(c));
    }
    // The two-handed sword counts in threes from 43: 5 % 3 = 2 gives 45, then 6, 7 and 8 give 43,
    // 44 and 45. Changing weapons does not reset the counter.
    EXPECT_EQ(seen, (std::vector<int>{45, 43, 44, 45}));  // the counter went on from 5

    // A counter at 255 wraps.
    c.AttackCounter = 255;
    // The counter is one unsigned byte, so 255 + 1 is stored as 0 and the combo goes on from its
    // first action.
    SetCharacterAttackAction(&c);
    EXPECT_EQ(c.AttackCounter, 0);
}

// A monster's attack asks the world for an action and falls back to its own cycle if none is
// picked. Some models settle their attack before the world is asked.
TEST_F(ActionTest, MonsterAttacksAskTheWorldsFirstAndOtherwiseCycle344) {
    CHARACTER& m = Make(1, kMonster);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        SetCharacterAttackAction(&m);
        seen.push_back(ActionOf(m));
        // The frame is moved off the start, as it would be in play, to show that the next choice
        // follows the counter and not how far the action has run.
        m.Object.AnimationFrame = 3.0f;
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 4, 3, 4, 4}));
    // The fallback moves the counter by two for each attack, so the six choices see 0, 2, 4, 6, 8
    // and 10. A counter divisible by 3 gives action 3 and the others give 4, hence 3, 4, 4 twice
    // over.
    EXPECT_EQ(m.AttackCounter, 12);
    EXPECT_EQ(WorldAskedCount("PickMonsterAction 1"), 6);

    // An action picked by the world is taken as it is, and the counter then moves by one only,
    // because the fallback with its own increment is not run.
    fakes::g_iPickedMonsterAction = 8;
    m.AttackCounter = 0;
    SetCharacterAttackAction(&m);
    EXPECT_EQ(ActionOf(m), 8);
    EXPECT_EQ(m.AttackCounter, 1);

    // Models with their own attack.
    CHARACTER& spitter = Make(2, 39);
    // Action 2 is set beforehand to show that model 39 keeps whatever it was doing: its attack is
    // only the effect 259, made at its own position.
    spitter.Object.CurrentAction = 2;
    SetCharacterAttackAction(&spitter);
    EXPECT_EQ(ActionOf(spitter), 2);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0].type, 259);
    EXPECT_FLOAT_EQ(Effects()[0].position[0], spitter.Object.Position[0]);
    CHARACTER& forty = Make(3, 40);
    SetCharacterAttackAction(&forty);
    EXPECT_EQ(ActionOf(forty), 1);
    CHARACTER& fifty = Make(4, 51);
    SetCharacterAttackAction(&fifty);
    EXPECT_EQ(Effects().back().type, 32072);
    // The first draw chooses the kind of attack: 0 gives 9, and 1 or 2 gives 8. The larger values
    // tried, 3 and 7, go on to a second draw, where 0 gives action 3 and 1 gives action 4.
    const struct {
        std::vector<int> draws;
        int action;
    } lizard[] = {{{3, 0}, 3}, {{7, 1}, 4}, {{2}, 8}, {{1}, 8}, {{0}, 9}};
    for (const auto& k : lizard) {
        CHARACTER& l = Make(5, 642);
        SetRandomScript(k.draws);
        SetCharacterAttackAction(&l);
        EXPECT_EQ(ActionOf(l), k.action) << k.draws[0];
    }
    // Model 642 was made under key 5, and its own choice is final, so the world got no question
    // for that key.
    EXPECT_FALSE(Asked("PickMonsterAction 5"));
}

TEST_F(ActionTest, AttackSoundsOnlyForAFreshActionAndNotInWorld73) {
    LoadActionSounds();
    g_pHero->Object.Position[0] = g_pHero->Object.Position[1] = 10050.0f;
    // Weapons with a sound of their own need no draw. The sword and the shield share a pair chosen
    // by the draw, 0 for 60 and 1 for 61, and bare hands are silent.
    struct Case {
        const char* name;
        int right, left;
        std::vector<int> draws;
        std::vector<int> sounds;
    } cases[] = {
        {"bow", -1, kBow, {}, {85}},
        {"crossbow", kCrossbow, -1, {}, {86}},
        {"3198 is a crossbow: its shot comes first", 3198, -1, {}, {86}},
        {"1147", 1147, -1, {}, {62}},
        {"2673", 2673, -1, {}, {62}},
        {"sword", kSword, -1, {1}, {61}},
        {"shield", -1, kShield, {0}, {60}},
        {"unarmed", -1, -1, {}, {}},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Player(1);
        Arm(c, k.right, k.left);
        SetRandomScript(k.draws);
        SetCharacterAttackAction(&c);
        EXPECT_EQ(Played(), k.sounds) << k.name;
    }
    // The same attack while it plays: no second sound, but the counter moves.
    CHARACTER& c = Player(1);
    Arm(c, kBigSword);
    c.AttackCounter = 0;
    SetCharacterAttackAction(&c);
    // Played() hands over the sounds made since its last call and forgets them. Calling it here
    // drops the first swing's sound, so the check below sees only the second attack.
    Played();
    // Counters 0 and 3 leave the same remainder by 3, so both attacks choose action 43. With the
    // frame at 2 the action is already under way and is not started afresh, which is what keeps it
    // silent.
    c.AttackCounter = 3;
    c.Object.AnimationFrame = 2.0f;
    SetCharacterAttackAction(&c);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(c.AttackCounter, 4);
    g_MapManager.WorldActive = 73;
    CHARACTER& d = Player(2);
    Arm(d, -1, kBow);
    SetCharacterAttackAction(&d);
    EXPECT_TRUE(Played().empty());
    g_MapManager.WorldActive = 0;

    // Monsters play their attack or pain entry; figures first 60 or 61.
    g_ModelTable[kMonster].SoundSet[2] = 7;
    // A model's own sounds are numbered from 210, so entry 7 is sound 217 and entry 8 is 218. Draw
    // 1 picks the second of the two attack entries, giving 218.
    g_ModelTable[kMonster].SoundSet[3] = 8;
    CHARACTER& m = Make(3, kMonster);
    SetRandomScript({1});
    SetCharacterAttackAction(&m);
    EXPECT_EQ(Played(), std::vector<int>{218});
    CHARACTER& f = Player(4);
    // Skin 246 turns a player model into a figure, which sounds twice: first 60 or 61 by the draw,
    // then its model's entry. Both entries are 9, so either pick gives 219.
    f.Object.Skin = 246;
    g_ModelTable[MODEL_PLAYER].SoundSet[2] = 9;
    g_ModelTable[MODEL_PLAYER].SoundSet[3] = 9;
    SetRandomScript({0, 0});
    SetCharacterAttackAction(&f);
    EXPECT_EQ(Played(), (std::vector<int>{60, 219}));
    // With -1 in the first entry the monster is silent, even though the second entry still holds
    // 8.
    g_ModelTable[kMonster].SoundSet[2] = -1;
    SetCharacterAttackAction(&m);
    EXPECT_TRUE(Played().empty());
    // Model 40 growls (16) as well as taking action 1.
    CHARACTER& forty = Make(5, 40);
    SetCharacterAttackAction(&forty);
    EXPECT_EQ(Played(), std::vector<int>{16});
}

// The magic action depends on class and mount, and a bow or crossbow has actions of its own: 130
// and 131 on foot, 2 higher with wings, and 134 and 135 on 7795 or 7796, where wings add nothing.
// On 7830 the bow action is the one used on foot.
TEST_F(ActionTest, MagicAndBowActions) {
    struct Case {
        const char* name;
        int baseClass, right, left, helper, wing;
        std::vector<int> draws;
        int magic, bow;
    } cases[] = {
        {"on foot", 0, -1, kBow, -1, -1, {1}, 147, 130},
        {"on foot, draw 0", 0, kCrossbow, -1, -1, -1, {0}, 146, 131},
        {"class 2", 2, -1, kBow, -1, 7000, {}, 150, 132},
        {"class 5 with crossbow and wings", 5, kCrossbow, -1, -1, 7000, {}, 150, 133},
        {"7795", 0, -1, kBow, 7795, -1, {}, 155, 134},
        {"7796", 0, kCrossbow, -1, 7796, 7000, {}, 155, 135},
        {"7830", 0, -1, kBow, 7830, -1, {}, 97, 130},
        {"no bow", 0, kSword, -1, -1, -1, {0}, 146, 146},
        {"7795 without a bow", 0, kSword, -1, 7795, -1, {}, 155, 155},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Player(1, k.baseClass);
        Arm(c, k.right, k.left);
        c.Helper.Type = static_cast<int16_t>(k.helper);
        c.Wing.Type = static_cast<int16_t>(k.wing);
        // Starting from 10 shows the difference between the two calls: a player's magic leaves the
        // counter alone, while the bow call moves it to 11, even when there is no bow and it falls
        // back to the magic action.
        c.AttackCounter = 10;
        SetRandomScript(k.draws);
        SetCharacterMagicAction(&c);
        EXPECT_EQ(ActionOf(c), k.magic) << k.name;
        EXPECT_EQ(c.AttackCounter, 10) << k.name;
        SetCharacterBowAction(&c);
        EXPECT_EQ(ActionOf(c), k.bow) << k.name;
        EXPECT_EQ(c.AttackCounter, 11) << k.name;
    }
    CHARACTER& m = Make(2, kMonster);
    // A monster's magic uses the cycle of its attacks, one count at a time: 2 is not divisible by
    // 3 and gives action 4, then 3 is and gives action 3.
    m.AttackCounter = 2;
    SetCharacterMagicAction(&m);
    EXPECT_EQ(ActionOf(m), 4);
    SetCharacterMagicAction(&m);
    EXPECT_EQ(ActionOf(m), 3);
    EXPECT_EQ(m.AttackCounter, 4);
    // The bow call only counts for a monster. Counter 4 would have given action 4 in the cycle,
    // yet action 3 stays and the counter becomes 5.
    SetCharacterBowAction(&m);
    EXPECT_EQ(ActionOf(m), 3);
    EXPECT_EQ(m.AttackCounter, 5);

    SetCharacterShockAction(&m);
    EXPECT_EQ(ActionOf(m), 5);
    CHARACTER& p = Player(3);
    SetCharacterShockAction(&p);
    EXPECT_EQ(ActionOf(p), 151);
}

// The mount rules of the riding cast: by the mount alone, and only while riding (outside a safe zone).
TEST_F(ActionTest, RidingCastActionsAndMountTestsBySafeZone) {
    // MountCastAction looks at the helper alone, so 7795 gives 82 in a safe zone as well, while
    // RidingCastAction drops to 80 there because the character is not riding. 7794 and 7798 lie
    // just outside the run of mounts 7795 to 7797, and 7797 counts as a mount but not as a flying
    // one.
    struct Case {
        int helper;
        bool safe;
        int mountCast, ridingCast;
        bool anyMount, flyingMount;
    } cases[] = {
        {7795, false, 82, 82, true, true},    {7796, false, 82, 82, true, true},
        {7797, false, 82, 82, true, false},   {7830, false, 92, 92, true, false},
        {7795, true, 82, 80, false, false},   {7797, true, 82, 80, false, false},
        {7830, true, 92, 80, false, false},   {7794, false, 80, 80, false, false},
        {7798, false, 80, 80, false, false},  {-1, false, 80, 80, false, false},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Player(1);
        c.Helper.Type = static_cast<int16_t>(k.helper);
        c.SafeZone = k.safe;
        const std::string name = std::to_string(k.helper) + (k.safe ? " in a safe zone" : "");
        EXPECT_EQ(MountCastAction(&c), k.mountCast) << name;
        EXPECT_EQ(RidingCastAction(&c), k.ridingCast) << name;
        EXPECT_EQ(RidesAnyMount(&c), k.anyMount) << name;
        EXPECT_EQ(RidesFlyingMount(&c), k.flyingMount) << name;
    }
}

TEST_F(ActionTest, HitsThatChangeNothing) {
    LoadActionSounds();
    // The defaults describe a hit that would be felt: no mount, action 1, damage 10 and not dying.
    // Each row changes what should stop the reaction, so a row that wrongly reacts points to one
    // condition.
    struct Case {
        const char* name;
        int helper = -1;
        bool safe = false;
        int action = 1;
        int damage = 10;
        bool dying = false;
    } cases[] = {
        {"no damage", -1, false, 1, 0},  {"negative damage", -1, false, 1, -4}, {"dying", -1, false, 1, 10, true},
        {"7795", 7795},                  {"7796 in a safe zone", 7796, true},  {"7797", 7797},
        {"66", -1, false, 66},           {"67", -1, false, 67},                 {"72", -1, false, 72},
        {"249", -1, false, 249},         {"253", -1, false, 253},               {"254", -1, false, 254},
        {"255", -1, false, 255},
    };
    for (const Case& k : cases) {
        CHARACTER& c = Player(1);
        c.Helper.Type = static_cast<int16_t>(k.helper);
        // The safe zone does not bring the reaction back: 7796 suppresses it in town too, unlike
        // the riding tests, which stop counting the mount there.
        c.SafeZone = k.safe;
        c.Dying = k.dying;
        // Moving is set because a reaction clears it, so a value still at 1 shows that the
        // character was not halted.
        c.Moving = 1;
        c.Object.CurrentAction = static_cast<uint16_t>(k.action);
        SetRandomScript({0, 0, 0});
        PlayCharacterHitReaction(&c, k.damage);
        EXPECT_EQ(ActionOf(c), k.action) << k.name;
        EXPECT_EQ(c.Moving, 1) << k.name;
        EXPECT_TRUE(Played().empty()) << k.name;
    }
}

TEST_F(ActionTest, HitReactionsAndPainSounds) {
    LoadActionSounds();
    g_pHero->Object.Position[0] = g_pHero->Object.Position[1] = 10050.0f;
    // Classes 0, 2 and 5 take one draw for the cry, counted from 105 for class 0 (draw 2 gives
    // 107) and from 109 for classes 2 and 5 (draw 1 gives 110). Class 4 first draws for its own
    // cry 454, and only otherwise draws again from 105, so 4 then 1 gives 106.
    struct Case {
        const char* name;
        int baseClass;
        std::vector<int> draws;
        std::vector<int> sounds;
    } players[] = {
        {"class 0", 0, {2}, {107}},
        {"class 2", 2, {1}, {110}},
        {"class 5", 5, {0}, {109}},
        {"class 4 mostly", 4, {3}, {454}},
        {"class 4 otherwise", 4, {4, 1}, {106}},
    };
    for (const Case& k : players) {
        CHARACTER& c = Player(1, k.baseClass);
        c.Moving = 1;
        SetRandomScript(k.draws);
        PlayCharacterHitReaction(&c, 5);
        EXPECT_EQ(ActionOf(c), 230) << k.name;
        // A felt hit stops the walk as well as changing the action.
        EXPECT_EQ(c.Moving, 0) << k.name;
        EXPECT_EQ(Played(), k.sounds) << k.name;
    }
    // On 7830, in or out of town: the hand table, and one time in three its own cry.
    CHARACTER& r = Player(2);
    r.Helper.Type = 7830;
    r.SafeZone = 1;
    SetRandomScript({0, 1, 0});
    PlayCharacterHitReaction(&r, 5);
    EXPECT_EQ(ActionOf(r), 106);
    EXPECT_EQ(Played(), (std::vector<int>{105, 699}));

    // Monsters: action 5 unless attacking, and the pain entry while the action is fresh.
    g_ModelTable[kMonster].SoundSet[2] = 1;
    // The pain entries are the same two slots as the attack sounds, again numbered from 210: draw
    // 1 takes the second, 210 + 2 = 212, and draw 0 the first, 211.
    g_ModelTable[kMonster].SoundSet[3] = 2;
    CHARACTER& m = Make(3, kMonster);
    SetRandomScript({1});
    PlayCharacterHitReaction(&m, 5);
    EXPECT_EQ(ActionOf(m), 5);
    EXPECT_EQ(Played(), std::vector<int>{212});
    // The monster is already in action 5, so a second hit does not restart it, and with the frame
    // past 0 the cry is not repeated.
    m.Object.AnimationFrame = 1.0f;
    PlayCharacterHitReaction(&m, 5);
    EXPECT_TRUE(Played().empty());
    // An attack is not broken off by a hit, so action 4 stays. It has only just begun, which makes
    // it fresh, and the pain entry is still heard.
    SetAction(&m.Object, 4);
    SetRandomScript({0});
    PlayCharacterHitReaction(&m, 5);
    EXPECT_EQ(ActionOf(m), 4);
    EXPECT_EQ(Played(), std::vector<int>{211});
    CHARACTER& quiet = Make(4, 624);
    // Model 624 stays silent although it is given a pain entry here, so the silence comes from the
    // model number and not from an empty slot.
    g_ModelTable[624].SoundSet[2] = 1;
    PlayCharacterHitReaction(&quiet, 5);
    EXPECT_TRUE(Played().empty());
    CHARACTER& figure = Player(5);
    figure.Object.Skin = 244;
    PlayCharacterHitReaction(&figure, 5);
    EXPECT_EQ(Played(), std::vector<int>{123});

    // 671 sheds sparks on every hit, fresh or not: five chances of one in two.
    CHARACTER& golem = Make(6, 671);
    golem.Object.AnimationFrame = 2.0f;
    golem.Object.CurrentAction = 5;
    // Each of the five chances takes a draw. A 0 sheds a spark and takes two more draws, for x and
    // height, while a 1 sheds none. The first spark thus lies at x + 10 - 64 and height 200 + 5,
    // the second at x + 100 - 64 and height 200 + 49.
    SetRandomScript({0, 10, 5, 1, 0, 100, 49, 1, 1});
    PlayCharacterHitReaction(&golem, 5);
    ASSERT_EQ(Particles().size(), 2u);
    EXPECT_EQ(Particles()[0].type, 32102);
    EXPECT_FLOAT_EQ(Particles()[0].position[0], golem.Object.Position[0] + 10.0f - 64.0f);
    EXPECT_FLOAT_EQ(Particles()[0].position[2], golem.Object.Position[2] + 205.0f);
    EXPECT_FLOAT_EQ(Particles()[1].position[0], golem.Object.Position[0] + 100.0f - 64.0f);
    EXPECT_FLOAT_EQ(Particles()[1].position[2], golem.Object.Position[2] + 249.0f);
    EXPECT_EQ(Played(), std::vector<int>{134});
}

TEST_F(ActionTest, DeathActionsBurstsFallsAndSounds) {
    LoadActionSounds();
    g_pHero->Object.Position[0] = g_pHero->Object.Position[1] = 10050.0f;
    // The hero dies: life 0, the tray notice, 231 and the class's death cry.
    SetupCharacter(g_pHero, MODEL_PLAYER, 100, 100, 0.0f);
    g_pHero->Class = 4;
    // A life above zero is set first so that the check shows the death action itself emptying it.
    m_Hero.life = 80;
    SetCharacterDieAction(g_pHero);
    EXPECT_EQ(m_Hero.life, 0);
    EXPECT_EQ(ActionOf(*g_pHero), 231);
    EXPECT_TRUE(Asked("ShowKilledNotice"));
    EXPECT_EQ(Played(), std::vector<int>{455});
    // Called again: the frame left 0, so no second cry.
    EXPECT_FLOAT_EQ(g_pHero->Object.AnimationFrame, 0.001f);
    SetCharacterDieAction(g_pHero);
    EXPECT_TRUE(Played().empty());

    // The cry follows the class, 108 for class 0 and 110 for classes 2 and 5. Helper 7830 adds 695
    // after it, and does so although all of these characters stand in a safe zone.
    const struct {
        int baseClass, helper;
        std::vector<int> sounds;
    } players[] = {{0, -1, {108}}, {2, -1, {110}}, {5, 7830, {110, 695}}, {0, 7830, {108, 695}}};
    for (const auto& k : players) {
        CHARACTER& c = Player(1, k.baseClass);
        c.Helper.Type = static_cast<int16_t>(k.helper);
        c.SafeZone = 1;
        SetCharacterDieAction(&c);
        EXPECT_EQ(ActionOf(c), 231);
        EXPECT_EQ(Played(), k.sounds) << k.baseClass;
    }
    // Only the hero's deaths (both calls) show the notice.
    EXPECT_EQ(WorldAskedCount("ShowKilledNotice"), 2);

    // World 19 puts a sound of its own in place of the class's cry, so only 95 is heard. The world
    // is set back to 0 afterwards because the later deaths expect the ordinary sounds.
    g_MapManager.WorldActive = 19;
    CHARACTER& c = Player(1);
    SetRandomScript({1});
    SetCharacterDieAction(&c);
    EXPECT_EQ(Played(), std::vector<int>{95});
    g_MapManager.WorldActive = 0;

    // A figure bursts: one 260 and ten 261, gone, with its burst and death sounds.
    CHARACTER& f = Player(2);
    f.Object.Skin = 245;
    // The fifth slot holds the death sound, numbered from 210 like the others: 20 gives 230,
    // played after the burst's 124.
    g_ModelTable[MODEL_PLAYER].SoundSet[4] = 20;
    SetCharacterDieAction(&f);
    EXPECT_EQ(f.Object.Live, 0);
    EXPECT_EQ(std::count_if(Effects().begin(), Effects().end(), [](const EffectCall& e) { return e.type == 260; }), 1);
    EXPECT_EQ(std::count_if(Effects().begin(), Effects().end(), [](const EffectCall& e) { return e.type == 261; }), 10);
    EXPECT_EQ(Played(), (std::vector<int>{124, 230}));
    // The effects add up until they are cleared, so without this the statue's count of 16 would
    // include the figure's eleven.
    Effects().clear();
    CHARACTER& statue = Make(3, 635);
    SetCharacterDieAction(&statue);
    EXPECT_EQ(statue.Object.Live, 0);
    EXPECT_EQ(Effects().size(), 16u);
    EXPECT_EQ(Played(), std::vector<int>{124});
    CHARACTER& doll = Make(4, 640);
    SetCharacterDieAction(&doll);
    EXPECT_EQ(doll.Object.Live, 0);
    EXPECT_EQ(Played(), std::vector<int>{124});

    g_ModelTable[kMonster].SoundSet[4] = 3;
    CHARACTER& m = Make(5, kMonster);
    SetCharacterDieAction(&m);
    EXPECT_EQ(ActionOf(m), 6);
    EXPECT_EQ(Played(), std::vector<int>{213});
    CHARACTER& keeper = Make(6, 801);
    // Action 7 is set beforehand to show that model 801 keeps its action in death, where the
    // ordinary monster above goes to 6.
    keeper.Object.CurrentAction = 7;
    SetCharacterDieAction(&keeper);
    EXPECT_EQ(ActionOf(keeper), 7);
}

TEST_F(ActionTest, TheZedivezBossesFallOrKneelByTheEventState) {
    // Both bosses need world 39 to leave the ordinary death action 6. There, 720 takes action 1
    // and falls in event state 2 but not in 3, and 728 takes action 1 without falling at detail
    // state 14 but not at 13.
    struct Case {
        int type, world, event, detail, action;
        bool falls;
    } cases[] = {
        {720, 39, 2, 0, 1, true},  {720, 39, 3, 0, 6, false}, {720, 38, 2, 0, 6, false},
        {728, 39, 0, 14, 1, false}, {728, 39, 0, 13, 6, false}, {728, 10, 0, 20, 6, false},
    };
    for (const Case& k : cases) {
        g_MapManager.WorldActive = k.world;
        fakes::g_iZedivezEventState = k.event;
        fakes::g_iZedivezDetailState = k.detail;
        CHARACTER& c = Make(1, k.type);
        c.Object.Position[2] = 100.0f;
        SetCharacterDieAction(&c);
        EXPECT_EQ(ActionOf(c), k.action) << k.type << " " << k.world;
        EXPECT_EQ(c.Object.FallFlag, k.falls) << k.type;
        // Death already makes the first fall step: the speed rises from 0 to 2.5, and the height
        // drops by that much, from 100 to 97.5.
        EXPECT_FLOAT_EQ(c.Object.Position[2], k.falls ? 97.5f : 100.0f) << k.type;
    }
}

TEST_F(ActionTest, FallStepsAccelerateTiltAndStopAtTheirLimits) {
    CHARACTER& c = Make(1, kMonster);
    OBJECT& o = c.Object;
    // Each step adds 2.5 to the speed before moving, so -2 becomes 0.5 and the object goes down by
    // 0.5 at once, although it was rising before.
    o.FallSpeed = -2.0f;
    o.Angle[0] = 0.0f;
    o.Angle[2] = 70.0f;
    o.Motion[0] = 3.0f;
    o.Motion[1] = 1.0f;
    o.Position[2] = 500.0f;
    ApplyFallStep(&c, &o);
    EXPECT_FLOAT_EQ(o.FallSpeed, 0.5f);
    EXPECT_FLOAT_EQ(o.Angle[2], 0.0f);  // a slow fall straightens the yaw
    EXPECT_FLOAT_EQ(o.Angle[0], -4.0f);
    EXPECT_FLOAT_EQ(o.Motion[1], 4.0f);
    EXPECT_FLOAT_EQ(o.Position[2], 499.5f);
    EXPECT_EQ(o.FallFlag, 1);
    // The yaw is turned again to show that only a slow fall straightens it: this step reaches a
    // speed of 0.5 + 2.5 = 3, and 70 is kept.
    o.Angle[2] = 70.0f;
    ApplyFallStep(&c, &o);
    EXPECT_FLOAT_EQ(o.Angle[2], 70.0f);
    // Both values are placed one step short of their limits: 149 + 2.5 would be 151.5 and is held
    // at 150, and -88 - 4 would be -92 and is held at -90. The height then shows the second step's
    // 3 and this step's 150.
    o.FallSpeed = 149.0f;
    o.Angle[0] = -88.0f;
    ApplyFallStep(&c, &o);
    EXPECT_FLOAT_EQ(o.FallSpeed, 150.0f);
    EXPECT_FLOAT_EQ(o.Angle[0], -90.0f);
    EXPECT_FLOAT_EQ(o.Position[2], 499.5f - 3.0f - 150.0f);
}

TEST_F(ActionTest, MonsterSkillActionsByTheirPlaceInTheRow) {
    constexpr int kType = 50;
    // The place of a skill in the row decides the action, so the values are arbitrary apart from
    // two: 30 stands at places 2 and 8, where the first one counts and gives action 8, and 5
    // stands in the last column to show that the search reaches the end.
    const int row[MONSTER_SKILL_COLUMNS] = {10, 20, 30, 40, 50, 60, 70, 80, 30, 100, 5};
    std::copy(row, row + MONSTER_SKILL_COLUMNS, g_MonsterSkillTable[kType]);
    // The first five places give 3, 4, 8, 9 and 11 with true. Places 5 and 9 give 11 with false,
    // so the result tells them from place 4. The last column, a skill missing from the row, -1 and
    // a monster type of 2000 all end at action 3 with true.
    const struct {
        int type, skill, action;
        bool result;
    } cases[] = {
        {kType, 10, 3, true},  {kType, 20, 4, true},   {kType, 30, 8, true},  {kType, 40, 9, true},
        {kType, 50, 11, true}, {kType, 60, 11, false}, {kType, 100, 11, false}, {kType, 5, 3, true},
        {kType, 77, 3, true},  {kType, -1, 3, true},   {2000, 10, 3, true},
    };
    for (const auto& k : cases) {
        CHARACTER& c = Make(1, kMonster);
        c.MonsterType = static_cast<int16_t>(k.type);
        c.MonsterSkill = static_cast<int16_t>(k.skill);
        EXPECT_EQ(SetMonsterSkillAction(&c, &c.Object), k.result) << k.skill;
        EXPECT_EQ(ActionOf(c), k.action) << k.skill;
        // The skill is used up by the call whether or not it was found in the row, so it cannot be
        // played twice.
        EXPECT_EQ(c.MonsterSkill, -1) << k.skill;
    }
    CHARACTER& tower = Make(1, kMonster);
    tower.MonsterType = 364;
    // Type 364 does not look its skill up. The low byte of 0x0102, which is 2, goes to the event
    // as its state, and the skill is left as it was instead of becoming -1.
    tower.MonsterSkill = 0x0102;
    EXPECT_TRUE(SetMonsterSkillAction(&tower, &tower.Object));
    EXPECT_EQ(tower.MonsterSkill, 0x0102);
    EXPECT_TRUE(Asked("SetZedivez3rdState 2"));
    // The skill table is global, so the row is emptied again to keep these values out of other
    // tests.
    for (int& v : g_MonsterSkillTable[kType]) v = 0;
}

}  // namespace
